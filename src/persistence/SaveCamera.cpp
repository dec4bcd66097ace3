/*
 * Takes the town's thumbnail for a save. The camera is first placed so that the whole town fits at
 * the saved yaw, then it renders into an oversized target, which is scaled down, read back and
 * stored as a JPEG in the save data.
 */
#include "persistence/SaveCamera.h"

#include "engine/codecs/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "graph/Graph.h"
#include "world/ShaderIds.h"
#include "world/WorldMaster.h"
#include "world/grid/GridLattice.h"

namespace Isleforge {
namespace {

constexpr float pitch = 15;
constexpr float fieldOfView = 16;
/// The distance at which one unit fills half of that field of view.
constexpr float distancePerUnit = 6.974829f;
constexpr float headroom = 1.1f;
// Applies to both dimensions, so four pixels are rendered for each one kept.
constexpr int supersampling = 2;

}  // namespace

void SaveCamera::Save(SaveData& saveData) {
  Runtime::Guard([&] { saveData.bigJpg = GetImage(saveData); });
}

Bytes SaveCamera::GetImage(const SaveData& saveData) {
  // The yaw is stored as a byte: 0 is 0 degrees, 51 is 72 and 255 is a full turn.
  FrameTown(saveData.cam.y / 255.f * 360);

  const RenderTarget large({.size = int2(saveTexSize * supersampling)});
  const RenderTarget small({.size = int2(saveTexSize), .depth = false});
  const ScopedGlobalVector lineWidth(ShaderIds::aaLineBoth, {2, 0.5f, 1, 4});
  const ScopedGlobalVector fullShading(ShaderIds::shadingTexLightStack, {1, 1, 0, 0});
  const ScopedGlobalVector noDim(ShaderIds::dim, {0, 1, 0, 0});
  cam->target = &large;
  cam->Render();
  // `large` is local, so the camera must not keep pointing to it.
  cam->target = nullptr;

  Renderer& renderer = runtime().Service<Renderer>();
  renderer.Blit(&large, &small);
  return EncodeJpeg(renderer.ReadImage(&small), jpgQuality);
}

void SaveCamera::FrameTown(float yaw) {
  const Graph& graph = *master->graph;
  const Quaternion rotation = Euler(pitch, yaw, 0);
  const float2 middle = GridLattice::HexToPlane(float3(graph.bounds.c0 + graph.bounds.c1) * 0.5f);
  const float3 start = ExtraMath::GetXYZfromXZ(middle, graph.boundsHeight * 0.5f);

  // The box round the town, in the camera's space.
  float3 low(0), high(0);
  for (const Corner& corner : graph.corners()) {
    if (corner.voxels().empty()) continue;
    // The first and last voxel stand for the whole corner.
    for (const Voxel* end : {&corner.voxels()[0], &corner.voxels().back()}) {
      const float3 point = glm::inverse(rotation) * (end->object().position() - start);
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }

  const float3 extent = (high - low) * 0.5f;
  // The larger need decides: extents of 5 across and 3 up give max(6, 4.4) = 6, a distance of
  // about 41.8. An empty town has no extent and gives 1.1.
  const float halfView = std::max(extent.x + 1, (extent.y + 1) * headroom);
  cam->fieldOfView = fieldOfView;
  cam->object().SetRotation(rotation);
  // `low + extent` is the middle of the box; the camera backs away from it along its own view
  // direction.
  cam->object().SetPosition(start + rotation * (low + extent - Axis::forward * distancePerUnit * halfView));
}

}  // namespace Isleforge
