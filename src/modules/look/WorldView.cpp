#include "modules/look/WorldView.h"

#include "engine/render/Renderer.h"
#include "graph/Graph.h"
#include "world/LayerMaster.h"
#include "world/ShaderIds.h"
#include "world/WorldMaster.h"

namespace Isleforge {
namespace {

const PropertyId reflectionTexId("_ReflectionTex");
const PropertyId depthTexId("_DepthTex");
const PropertyId glowTexId("_GlowTex");
const PropertyId blurTexId("_BlurTex");
const PropertyId blurStepId("_BlurStep");
const PropertyId focusId("_Focus");
const PropertyId lampId("_Lamp");

constexpr uint32_t worldLayers = 1u << LayerMaster::defaultLayer | 1u << LayerMaster::groundLayer |
                                 LayerMaster::gridMask | LayerMaster::noShadowsMask | LayerMaster::propMask;

constexpr int sceneSamples = 4;
constexpr int reflectionDivisor = 2;
constexpr int blurHeight = 180;  // Blurs are made at about this many rows, so that they look alike at every size.
constexpr float birdMargin = 4;
constexpr float farthestNearPlane = 10;

/// The same perspective with another near plane.
float4x4 WithNearPlane(float4x4 viewToClip, float nearPlane) {
  const float farPlane = viewToClip[3][2] / (1 - viewToClip[2][2]);
  viewToClip[2][2] = (farPlane + nearPlane) / (farPlane - nearPlane);
  viewToClip[3][2] = -2 * farPlane * nearPlane / (farPlane - nearPlane);
  return viewToClip;
}

/// The same perspective, cut off behind a plane in view space.
float4x4 ClippedBy(const float4x4& viewToClip, float4 plane) {
  const float4 farCorner = glm::inverse(viewToClip) * float4(glm::sign(float2(plane)), 1, 1);
  float4x4 rows = glm::transpose(viewToClip);
  rows[2] = plane * (2 / glm::dot(plane, farCorner)) - rows[3];
  return glm::transpose(rows);
}

/// Draws the world in stages, each into a target of its own: the reflection, the scene, its outlines, and the blurs.
class WorldPipeline : public CameraPipeline {
 public:
  WorldPipeline(const Camera& cam, const WorldMaster& master) : cam(cam), master(master) {}

  void Render(Renderer& renderer, const View& view) override {
    // A picture that is drawn larger than it is shown needs no other smoothing.
    const bool supersampled = ShaderGlobals().GetVector(ShaderIds::aaLineBoth).x > 1;
    const bool smooth = (renderer.quality.smoothEdges || view.pass.target) && !supersampled;
    Prepare(view.pass.viewport.size, smooth);

    View scene = SceneView(view);
    DrawReflection(renderer, scene);
    renderer.Draw(scene);
    ShaderGlobals().SetTexture(reflectionTexId, nullptr);
    DrawOutlines(renderer, scene.pass);
    Finish(renderer, view.pass, smooth);

    // Pictures are taken rarely and can be very large.
    if (view.pass.target) targets.reset();
  }

 private:
  struct Targets {
    Targets(int2 size, int samples)
        : reflection({.size = size / reflectionDivisor}),
          scene({.size = size, .samples = samples}),
          outlined({.size = size, .depth = false}),
          blurred({.size = size / std::max(size.y / blurHeight, 1), .depth = false}),
          halfBlurred(blurred.description()),
          glow(blurred.description()) {}

    RenderTarget reflection, scene, outlined, blurred, halfBlurred, glow;
  };

  void Prepare(int2 size, bool smooth) {
    const int samples = smooth ? sceneSamples : 1;
    if (targets && targets->scene.description().size == size && targets->scene.description().samples == samples) return;
    targets.emplace(size, samples);
  }

  /// Also tells the shaders where the town is, which the haze is measured from.
  View SceneView(View view) const {
    const float3 eye = cam.object().position();
    const Bounds town = master.graph ? master.graph->shadowMeshBounds : Bounds{};
    ShaderGlobals().SetVector(focusId, {town.center(), glm::distance(eye, town.center())});

    // Outlines are found in the depth buffer, which is the more exact the farther off the near plane lies.
    const float toTown = glm::distance(eye, glm::clamp(eye, town.min - birdMargin, town.max + birdMargin));
    const float nearPlane = std::min({toTown / 2, eye.y / 2, farthestNearPlane});
    view.pass.viewToClip = WithNearPlane(view.pass.viewToClip, std::max(nearPlane, cam.nearClipPlane));
    view.pass.target = &targets->scene;
    view.pass.viewport = targets->scene.rect();
    view.pass.clearColor = Color(0);
    view.pass.clearDepth = true;
    return view;
  }

  void DrawReflection(Renderer& renderer, View view) const {
    view.pass.target = &targets->reflection;
    view.pass.viewport = targets->reflection.rect();
    view.pass.worldToView *= Trs(float3(0), noRotation, {1, -1, 1});
    const float4 aboveWater = glm::transpose(glm::inverse(view.pass.worldToView)) * float4(0, 1, 0, 0);
    view.pass.viewToClip = ClippedBy(view.pass.viewToClip, aboveWater);
    view.tag = "Reflected";
    if (aboveWater.w >= 0) view.cullingMask = 0;
    renderer.Draw(view);
    ShaderGlobals().SetTexture(reflectionTexId, &targets->reflection);
  }

  void DrawOutlines(Renderer& renderer, RenderPass pass) {
    pass.target = &targets->outlined;
    pass.clearColor.reset();
    pass.clearDepth = false;
    outline.SetTexture(depthTexId, targets->scene.depthTexture());
    renderer.Blit(&targets->scene, pass, &outline);
  }

  void Finish(Renderer& renderer, const RenderPass& output, bool smooth) {
    const bool lampsLit = ShaderGlobals().GetVector(lampId).x > 0;
    const bool dimmed = ShaderGlobals().GetVector(ShaderIds::dim).x > 0;
    if (lampsLit) Blur(renderer, gatherLights, targets->glow);
    if (dimmed) Blur(renderer, shrink, targets->blurred);

    finish.SetKeyword("SMOOTH", smooth);
    finish.SetKeyword("GLOW", lampsLit);
    finish.SetKeyword("DIM", dimmed);
    finish.SetTexture(glowTexId, &targets->glow);
    finish.SetTexture(blurTexId, &targets->blurred);
    renderer.Blit(&targets->outlined, output, &finish);
  }

  void Blur(Renderer& renderer, Material& gather, const RenderTarget& result) {
    gather.SetVector(blurStepId, {result.texelSize(), 0, 0});
    renderer.Blit(&targets->outlined, &result, &gather);
    blur.SetVector(blurStepId, {result.texelSize().x, 0, 0, 0});
    renderer.Blit(&result, &targets->halfBlurred, &blur);
    blur.SetVector(blurStepId, {0, result.texelSize().y, 0, 0});
    renderer.Blit(&targets->halfBlurred, &result, &blur);
  }

  static Material WithKeyword(std::string_view shaderName, const std::string& keyword) {
    Material material(shaderName);
    material.SetKeyword(keyword, true);
    return material;
  }

  const Camera& cam;
  const WorldMaster& master;
  std::optional<Targets> targets;
  Material outline{"post/Outline"};
  Material shrink{"post/Shrink"};
  Material gatherLights = WithKeyword("post/Shrink", "LIGHTS");
  Material blur{"post/Blur"};
  Material finish{"post/Finish"};
};

}  // namespace

void DressWorldCamera(Camera& cam, const WorldMaster& master) {
  cam.cullingMask = worldLayers;
  cam.clearMode = ClearMode::Nothing;
  cam.pipeline = std::make_unique<WorldPipeline>(cam, master);
}

void DressSkyCamera(Camera& cam) {
  cam.cullingMask = 1u << LayerMaster::defaultLayer;
  cam.SetReplacementShader(nullptr, "Sky");
  cam.SetEnabled(false);
}

}  // namespace Isleforge
