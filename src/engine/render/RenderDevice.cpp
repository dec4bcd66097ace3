/*
 * Counts passes and draws, and settles a draw's index range and shader before the device's own
 * `Submit` sees it.
 */
#include "engine/render/RenderDevice.h"

namespace Engine {

void RenderDevice::BeginPass(const RenderPass& pass) {
  ++stats.passes;
  StartPass(pass);
}

void RenderDevice::Draw(DrawCall call) {
  // With 6 indices and `firstIndex` 3, 3 remain, so counts of -1 and 10 both become 3. A start
  // past the end gives a negative count, and the draw is dropped uncounted.
  const int remaining = static_cast<int>(call.mesh->triangles().size()) - call.firstIndex;
  call.indexCount = call.indexCount < 0 ? remaining : std::min(call.indexCount, remaining);
  if (call.indexCount <= 0 || call.mesh->vertexCount() == 0) return;
  if (!call.shader) call.shader = &call.material->shader();

  ++stats.drawCalls;
  if (call.mesh->topology() == Topology::Triangles) stats.triangles += call.indexCount / 3;
  Submit(call);
}

}  // namespace Engine
