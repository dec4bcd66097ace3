/*
 * Keeps waiting cells in a binary heap whose front is the cell to decide next. Push copies the
 * ranking values out of the cell, because a heap breaks if its keys change while they are in it; a
 * cell whose cost changes later keeps its old rank.
 */
#include "modules/solver/CollapseQueue.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/SceneObject.h"
#include "graph/Qube.h"
#include "modules/kit/ModuleMath.h"

namespace Isleforge::Modules {

// The greatest is decided first, so the keys for which less is better change sides.
bool CollapseQueue::Ranked::operator<(const Ranked& other) const {
  // With round and height equal, a cell of cost 5 compares other.cost 2 with its own 5, finds 2 <
  // 5 and ranks below the cheaper one.
  return std::tie(entry.propagationIndex, height, other.cost, voxelCount, other.colorCount, wave, x) <
         std::tie(other.entry.propagationIndex, other.height, cost, other.voxelCount, colorCount, other.wave, other.x);
}

void CollapseQueue::Push(const Propagation& entry) {
  const Qube& qube = *entry.qube;
  const float3 position = qube.object().position();
  heap.push_back({.entry = entry,
                  .height = position.y,
                  .cost = qube.cost,
                  .voxelCount = qube.voxelCount,
                  .colorCount = static_cast<uint8_t>(ModuleMath::GetMaterialCount(qube.cornerValues)),
                  .wave = static_cast<float>(std::sin(static_cast<double>(position.x + position.z))),
                  .x = position.x});
  std::push_heap(heap.begin(), heap.end());
}

Propagation CollapseQueue::Pop() {
  // This moves the greatest to the back, where it can be removed cheaply. The queue must not be
  // empty.
  std::pop_heap(heap.begin(), heap.end());
  const Propagation entry = heap.back().entry;
  heap.pop_back();
  return entry;
}

}  // namespace Isleforge::Modules
