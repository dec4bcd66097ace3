/*
 * Draws each frame: the cameras in turn, then an overlay on the screen. For a view, `Gather` lists
 * the meshes that pass its layer, tag and frustum tests, and `Draw` sorts that list and hands it
 * to the device. Meshes come from enabled renderers, which stay listed, and from `DrawMesh`, whose
 * submissions last for one frame. The `visible` and `order` lists are shared by all views and
 * refilled for each, so one `Draw` must end before another begins.
 */
#include "engine/render/Renderer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/codecs/Image.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

// Shader time starts again after this many seconds, before a float gets too coarse to animate by.
constexpr double shaderTimePeriod = 3600;

const PropertyId mainTexId("_MainTex");
const PropertyId mainTexelSizeId("_MainTex_TexelSize");

bool RendersBefore(const Camera* a, const Camera* b) {
  // False sorts before true, so cameras with a target come before those on the screen, which can
  // then show what was drawn into it. Within each group the lower depth goes first.
  return std::pair(a->target == nullptr, a->depth) < std::pair(b->target == nullptr, b->depth);
}

}  // namespace

Renderer::Renderer(Runtime& runtime) : device(runtime.device), runtime(runtime) {
  quality.lavish = !device.software;
  MakeUnitQuad(unitQuad);
  runtime.On(Phase::Draw).Add([this] { DrawFrame(); });
}

void Renderer::DrawMesh(const Mesh& mesh, const float4x4& objectToWorld, const Material& material, int layer,
                        const PropertyBlock* properties) {
  submissions.push_back({{&mesh, &material, objectToWorld, properties}, layer});
}

void Renderer::Blit(const Texture* source, const RenderTarget* destination, const Material* material) {
  Blit(source, PassInto(destination), material);
}

void Renderer::Blit(const Texture* source, const RenderPass& pass, const Material* material) {
  // Without a source, `_MainTex` must not keep the texture of an earlier blit; it then falls to
  // the material or the globals.
  blitProperties.Clear();
  if (source) {
    blitProperties.SetTexture(mainTexId, source);
    blitProperties.SetVector(mainTexelSizeId, {source->texelSize(), source->size()});
  }
  device.BeginPass(pass);
  device.Draw({&unitQuad, material ? material : &copyMaterial, float4x4(1), &blitProperties});
}

std::vector<Color32> Renderer::ReadPixels(const RenderTarget* source, PixelRect rect) {
  return device.ReadPixels(source, {rect.min, glm::max(rect.size, 0)});
}

Image Renderer::ReadImage(const RenderTarget* source, PixelRect rect) {
  Image image(rect.size.x, rect.size.y);
  std::ranges::transform(ReadPixels(source, rect), image.pixels.begin(), [](Color32 color) {
    return Image::Pixel{color.r, color.g, color.b, color.a};
  });
  return image;
}

Image Renderer::ReadImage(const RenderTarget* source) { return ReadImage(source, RectOf(source)); }

void Renderer::Draw(const View& view) {
  Gather(view);
  // The index is the last part of the key, so draws with equal queue and rank keep the order in
  // which they were gathered.
  std::ranges::sort(order, std::less<>());
  device.BeginPass(view.pass);
  for (const SortKey& key : order) device.Draw(visible[key.index]);
}

void Renderer::Gather(const View& view) {
  const Frustum frustum(view.pass.viewToClip * view.pass.worldToView);
  visible.clear();
  order.clear();

  const auto consider = [&](DrawCall call) {
    const Shader& shader = call.material->shader();
    // Tested before the bounds, which may have to walk all the vertices.
    if (call.mesh->triangles().empty()) return;
    if (!view.tag.empty() && !shader.HasTag(view.tag)) return;
    const Bounds box = call.mesh->bounds().Transformed(call.objectToWorld);
    if (!frustum.MayShow(box)) return;

    float distance = TransformPoint(view.pass.worldToView, box.center()).z;
    // A NaN would break the ordering that the sort relies on.
    if (!std::isfinite(distance)) distance = 0;
    // Blended meshes go from far to near, so that each covers what lies behind it: distances 10
    // and 3 give ranks -10 and -3, and the farther is drawn first. Opaque ones go near to far if
    // the view asks, else as gathered.
    const float rank = shader.state().blend != BlendMode::Off ? -distance : view.sortOpaqueByDistance ? distance : 0;
    // The tag, queue and blending were still those of the material's shader. If this is null,
    // `RenderDevice::Draw` fills in the material's.
    call.shader = view.replacement;
    order.push_back({shader.queue(), rank, visible.size()});
    visible.push_back(call);
  };
  // Layer 3 is seen when bit 3 of the mask is set. The layer must be a valid bit number for the
  // mask.
  const auto sees = [&](int layer) { return (view.cullingMask >> layer & 1) != 0; };

  for (const MeshRenderer* renderer : meshRenderers) {
    const SceneObject& object = renderer->object();
    if (!sees(object.layer) || !renderer->mesh() || !renderer->sharedMaterial) continue;
    consider({renderer->mesh(), renderer->sharedMaterial, object.localToWorld(), &renderer->properties});
  }
  for (const Submission& submission : submissions) {
    if (sees(submission.layer)) consider(submission.call);
  }
}

PixelRect Renderer::RectOf(const RenderTarget* target) const {
  return target ? target->rect() : PixelRect{{0, 0}, runtime.host.display.size};
}

RenderPass Renderer::PassInto(const RenderTarget* target) const {
  RenderPass pass;
  pass.target = target;
  pass.viewport = RectOf(target);
  pass.time = static_cast<float>(std::fmod(Time::time(), shaderTimePeriod));
  return pass;
}

Camera* Renderer::mainCamera() const {
  Camera* last = nullptr;
  for (Camera* camera : cameras) {
    // Among equal depths the later camera wins, to agree with the order in `DrawCameras`.
    if (!camera->target && (!last || camera->depth >= last->depth)) last = camera;
  }
  return last;
}

void Renderer::Add(Camera& camera) { cameras.push_back(&camera); }

void Renderer::Remove(Camera& camera) { std::erase(cameras, &camera); }

void Renderer::Add(MeshRenderer& renderer) {
  renderer.listSlot = meshRenderers.size();
  meshRenderers.push_back(&renderer);
}

// Takes constant time: the last renderer moves into the freed slot and learns its new place. The
// renderer must be in the list, or its slot would name another's entry. It may itself be the last.
void Renderer::Remove(MeshRenderer& renderer) {
  meshRenderers.back()->listSlot = renderer.listSlot;
  meshRenderers[renderer.listSlot] = meshRenderers.back();
  meshRenderers.pop_back();
}

void Renderer::DrawFrame() {
  if (runtime.drawing) {
    DrawCameras();
    Runtime::Guard([this] { DrawOverlay(); });
  }
  // Cleared even when nothing was drawn, since submissions count for this frame only and the
  // meshes they borrow may be gone by the next.
  submissions.clear();
  worldSketch.Clear();
  screenSketch.Clear();
}

void Renderer::DrawCameras() {
  // Cameras switch themselves and each other off as they render, so walk a copy of the list.
  dueCameras.clear();
  // Inserting after equals keeps cameras of the same depth in the order in which they were added.
  for (Camera* camera : cameras) dueCameras.insert(std::ranges::upper_bound(dueCameras, camera, RendersBefore), camera);
  for (Camera* camera : dueCameras) {
    // Asked just before rendering, as an earlier camera in this loop may have switched this one
    // off.
    if (camera->live()) Runtime::Guard([&] { camera->Render(); });
  }
}

void Renderer::DrawOverlay() {
  RenderPass pass = PassInto(nullptr);
  const Camera* camera = mainCamera();
  // With a camera, the screen keeps what the cameras drew, and the overlay goes on top.
  if (!camera) pass.clearColor = Color(0, 0, 0, 1);

  if (camera && !worldSketch.empty()) {
    // A copy with the camera's matrices, so that the overlay's own pass below stays in pixels.
    RenderPass inWorld = pass;
    inWorld.worldToView = camera->worldToView();
    inWorld.viewToClip = camera->viewToClip();
    device.BeginPass(inWorld);
    worldSketch.Draw(device);
  }

  const float2 size = pass.viewport.size;
  // Maps pixels to clip space: at a width of 800, x of 0, 400 and 800 become -1, 0 and 1.
  pass.viewToClip = glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -1e4f, 1e4f);
  device.BeginPass(pass);
  onOverlay(device);
  screenSketch.Draw(device);
}

}  // namespace Engine
