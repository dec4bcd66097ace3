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
const PropertyId hollowsTexId("_HollowsTex");
const PropertyId glowTexId("_GlowTex");
const PropertyId spillTexId("_SpillTex");
const PropertyId blurTexId("_BlurTex");
const PropertyId blurStepId("_BlurStep");
const PropertyId sceneScaleId("_SceneScale");
const PropertyId focusId("_Focus");
const PropertyId lampId("_Lamp");

constexpr uint32_t worldLayers = 1u << LayerMaster::defaultLayer | 1u << LayerMaster::groundLayer |
                                 LayerMaster::gridMask | LayerMaster::noShadowsMask | LayerMaster::propMask;

constexpr float mostSupersampledPixels = 2560 * 1440;
constexpr float mostSoftwarePixels = 1920 * 1200;
constexpr int reflectionHeight = 360;
constexpr int blurHeight = 180;    // Blurs are made at about this many rows, so that they look alike at every size.
constexpr float glowGain = 1.35f;  // Keeps a small light from being lost in eight bits as it is spread.
constexpr float birdMargin = 4;
constexpr float lowestEye = 0.25f;
constexpr float nearestNearPlane = 0.5f, farthestNearPlane = 10;

/// How much larger the scene is drawn than shown. Outlines are drawn pixel by pixel, so multisampling would not smooth
/// them; and the finer a screen is, the less it needs this.
float SupersamplingFor(int2 size) { return std::clamp(std::sqrt(mostSupersampledPixels / size.x / size.y), 1.f, 2.f); }

/// How much smaller a software rasteriser draws it, on a screen that is too fine for one.
float SoftwareScaleFor(int2 size) { return std::min(std::sqrt(mostSoftwarePixels / size.x / size.y), 1.f); }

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
    // A picture is taken rarely, so it gets the best; one that is drawn larger than it is shown needs no smoothing.
    const bool isPicture = view.pass.target != nullptr;
    const bool supersampled = ShaderGlobals().GetVector(ShaderIds::aaLineBoth).x > 1;
    const bool lavish = renderer.quality.lavish || isPicture;
    const bool smooth = (renderer.quality.smoothEdges || isPicture) && !supersampled;
    const int2 size = view.pass.viewport.size;
    const float scale = !lavish ? SoftwareScaleFor(size) : smooth ? SupersamplingFor(size) : 1;
    Prepare(int2(float2(size) * scale));

    View scene = SceneView(view);
    DrawReflection(renderer, scene);
    if (!renderer.quality.lavish) DrawDepthFirst(renderer, scene);
    renderer.Draw(scene);
    ShaderGlobals().SetTexture(reflectionTexId, nullptr);
    outline.SetFloat(sceneScaleId, scale);
    DrawOutlines(renderer, scene.pass);
    Finish(renderer, view.pass, smooth);
    if (isPicture) targets.reset();
  }

 private:
  struct Spread {
    float texels;  ///< From one tap to the next.
    float gain;
  };

  struct Targets {
    explicit Targets(int2 size)
        : reflection({.size = size / std::max(size.y / reflectionHeight, 2)}),
          hollows({.size = (size + 1) / 2, .format = TextureFormat::R8, .depth = false}),
          scene({.size = size}),
          outlined({.size = size, .depth = false}),
          blurred({.size = size / std::max(size.y / blurHeight, 1), .depth = false}),
          halfBlurred(blurred.description()),
          glow(blurred.description()),
          spill(blurred.description()) {}

    RenderTarget reflection, hollows, scene, outlined, blurred, halfBlurred, glow, spill;
  };

  void Prepare(int2 size) {
    if (!targets || targets->scene.size() != size) targets.emplace(size);
  }

  /// Also tells the shaders where the town is, which the haze is measured from.
  View SceneView(View view) const {
    // The camera may go right down to the water, from where the sea would have no surface.
    const float3 lift = Axis::up * std::max(lowestEye - cam.object().position().y, 0.f);
    const float3 eye = cam.object().position() + lift;
    view.pass.worldToView *= Trs(-lift, noRotation, float3(1));

    const Bounds town = master.graph ? master.graph->shadowMeshBounds : Bounds{};
    ShaderGlobals().SetVector(focusId, {town.center(), glm::distance(eye, town.center())});

    // Outlines are found in the depth buffer, which is the more exact the farther off the near plane lies.
    const float toTown = glm::distance(eye, glm::clamp(eye, town.min - birdMargin, town.max + birdMargin));
    const float nearPlane = std::min({toTown / 2, eye.y / 2, farthestNearPlane});
    view.pass.viewToClip = WithNearPlane(view.pass.viewToClip, std::max(nearPlane, nearestNearPlane));
    view.pass.target = &targets->scene;
    view.pass.viewport = targets->scene.rect();
    view.pass.clearColor = Color(0);
    view.pass.clearDepth = true;
    return view;
  }

  void DrawReflection(Renderer& renderer, View view) {
    view.pass.target = &targets->reflection;
    view.pass.viewport = targets->reflection.rect();
    view.pass.worldToView *= Trs(float3(0), noRotation, {1, -1, 1});
    const float4 aboveWater = glm::transpose(glm::inverse(view.pass.worldToView)) * float4(0, 1, 0, 0);
    view.pass.viewToClip = ClippedBy(view.pass.viewToClip, aboveWater);
    view.tag = "Reflected";
    view.replacement = &Shader::Named("world/Reflection");
    renderer.Draw(view);
    Blur(renderer, targets->reflection, targets->blurred, {0.15f, 1});
    ShaderGlobals().SetTexture(reflectionTexId, &targets->blurred);
  }

  /// A software rasteriser pays more for a shaded pixel than for a triangle. Leaves `scene` to draw over that depth.
  static void DrawDepthFirst(Renderer& renderer, View& scene) {
    View buildings = scene;
    buildings.tag = "Reflected";
    buildings.replacement = &Shader::Named("world/DepthOnly");
    renderer.Draw(buildings);
    scene.pass.clearColor.reset();
    scene.pass.clearDepth = false;
  }

  void DrawOutlines(Renderer& renderer, RenderPass pass) {
    pass.clearColor.reset();
    pass.clearDepth = false;
    const auto draw = [&](Material& material, const RenderTarget& result) {
      pass.target = &result;
      pass.viewport = result.rect();
      material.SetTexture(depthTexId, targets->scene.depthTexture());
      renderer.Blit(&targets->scene, pass, &material);
    };
    draw(hollows, targets->hollows);

    outline.SetTexture(hollowsTexId, &targets->hollows);
    draw(outline, targets->outlined);
  }

  void Finish(Renderer& renderer, const RenderPass& output, bool smooth) {
    const bool lampsLit = ShaderGlobals().GetVector(lampId).x > 0;
    const bool dimmed = ShaderGlobals().GetVector(ShaderIds::dim).x > 0;
    if (lampsLit) {
      Shrink(renderer, gatherLights, targets->glow);
      Blur(renderer, targets->glow, targets->glow, {0.6f, glowGain});
      Blur(renderer, targets->glow, targets->spill, {2, glowGain});
    }
    if (dimmed) {
      Shrink(renderer, shrink, targets->blurred);
      Blur(renderer, targets->blurred, targets->blurred, {1, 1});
    }

    finish.SetKeyword("SMOOTH", smooth);
    finish.SetKeyword("GLOW", lampsLit);
    finish.SetKeyword("DIM", dimmed);
    finish.SetTexture(glowTexId, &targets->glow);
    finish.SetTexture(spillTexId, &targets->spill);
    finish.SetTexture(blurTexId, &targets->blurred);
    renderer.Blit(&targets->outlined, output, &finish);
  }

  void Shrink(Renderer& renderer, Material& material, const RenderTarget& result) {
    material.SetVector(blurStepId, {result.texelSize(), 0, 0});
    renderer.Blit(&targets->outlined, &result, &material);
  }

  void Blur(Renderer& renderer, const RenderTarget& source, const RenderTarget& result, Spread spread) {
    const float2 step = result.texelSize() * spread.texels;
    blur.SetVector(blurStepId, {step.x, 0, spread.gain, 0});
    renderer.Blit(&source, &targets->halfBlurred, &blur);
    blur.SetVector(blurStepId, {0, step.y, spread.gain, 0});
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
  Material hollows{"post/Hollows"};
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
