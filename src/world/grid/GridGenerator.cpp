/*
 * Counts how often each bit, patch and cluster is wanted, and builds the wanted ones in small
 * steps. `Focus` moves the counts to a new area; `IterateGenerateCenter` and `IterateBits` then
 * push bits through their states, and a bit pulls its patch and clusters along. An entry that
 * nobody wants may go to another position, so each want needs exactly one release, and only wanted
 * entries should be looked up with `At`.
 */
#include "world/grid/GridGenerator.h"

#include "graph/Graph.h"
#include "utility/HexOnionIterator.h"
#include "utility/ListPool.h"
#include "utility/SceneFunctions.h"
#include "utility/ScopedProfiler.h"
#include "world/WorldMaster.h"

namespace Isleforge::Quads::GridGeneration {

bool GridGenerator::IterateFocus() {
  if (!std::exchange(focusUpdated, false)) return false;
  Focus(master->graph->genBounds);
  return true;
}

// The new bits are wanted before the old are let go, so that those in both sets keep everything.
void GridGenerator::Focus(const int3x2& bounds) {
  hexOrigo = HexMath::GetHex2(HexToPatchHex(float3(ExtraMath::Center(bounds))));

  PooledList<GridBit*> wantedBefore;
  for (GridBit* bit : bits) {
    if (bit->motivations.count > 0) wantedBefore.push_back(bit);
  }

  const int3x2 reach{bounds.c0 - GridConstants::bitExtent, bounds.c1 + GridConstants::bitExtent};
  // Each hit lets the walk go one ring further, so it ends after a ring without any. Hits in ring
  // 3 open ring 4; if that has none, ring 5 is not walked.
  uint32_t lastRing = 1;
  for (HexOnionIterator cell; cell.layerIndex() <= lastRing; cell.Increment()) {
    const int2 position = hexOrigo + cell.dualPos2() * GridConstants::hexDistance;
    if (!ExtraMath::Contains(reach, HexMath::GetHex3(position))) continue;
    MotivateBit(position);
    lastRing = cell.layerIndex() + 1;
  }

  for (GridBit* bit : wantedBefore) UnmotivateBit(*bit);
  bitProcessIndex = 0;
}

bool GridGenerator::IterateGenerateCenter() {
  GridBit* wanted = FindWantedBit(hexOrigo);
  // Wants the centre only if nothing else does, so that it is not counted twice. The next `Focus`
  // lets go of this want with the others.
  GridBit& bit = wanted ? *wanted : MotivateBit(hexOrigo);
  IterateBit(bit, [this] { return master->KeepGoing(); });
  return !bit.ready();
}

// One call either steps past a bit that needs nothing or gives it one piece of work, so false
// means that the whole table has been passed since the last `Focus`.
bool GridGenerator::IterateBits(StepPredicate keepGoing) {
  if (bitProcessIndex >= bits.size()) return false;
  GridBit& bit = bits[bitProcessIndex];
  if (bit.ready() || bit.motivations.count == 0) {
    ++bitProcessIndex;
  } else {
    IterateBit(bit, keepGoing);
  }
  return true;
}

GridBit& GridGenerator::MotivateBit(int2 position) {
  GridBit& bit = bits.Claim(position, [this] {
    return &SceneFunctions::GetNewObject<GridBit>("Bit " + std::to_string(bits.size()), *bitContainer);
  });
  if (bit.motivations.AddMotivation() > 1) return bit;

  // A finished bit keeps its line meshes when it is wanted again and waits only for its patch.
  if (!bit.done()) ReturnLineMeshes(bit);
  MotivatePatch(position);
  bit.object().SetActive(false);
  bit.patchDone = false;
  // Once composed, a bit holds no clusters. Wanting them here would add counts that
  // `UnmotivateBit` does not take back.
  if (!bit.needsClusters()) return bit;

  for (uint8_t corner = 0; corner < 6; ++corner) {
    // A cluster that the bit had counted as finished may have gone to another position meanwhile.
    if (MotivateCluster(position + GetClusterOffset(corner)).done || corner >= bit.clusterCount) continue;
    // With four corners counted and the cluster of corner 2 no longer done, the count drops to 2
    // and `Compose` falls back to `Clusters`. `MotivateCluster` stands first in the condition so
    // that it runs for all six corners.
    bit.clusterCount = corner;
    bit.state = std::min(bit.state, GridBit::State::Clusters);
  }
  return bit;
}

void GridGenerator::MotivatePatch(int2 position) {
  patches.Claim(position, [this] { return &patchStore.emplace_back(); }).motivations.AddMotivation();
}

HexCluster& GridGenerator::MotivateCluster(int2 position) {
  HexCluster& cluster = clusters.Claim(position, [this] { return &clusterStore.emplace_back(); });
  if (cluster.motivations.AddMotivation() == 1 && !cluster.done) {
    // Patches counted earlier may have gone elsewhere since, so they are checked again even if the
    // vertices are already gathered.
    cluster.patchCount = 0;
    for (const int2& patch : GetClusterPatches(position)) MotivatePatch(patch);
  }
  return cluster;
}

void GridGenerator::UnmotivateBit(GridBit& bit) {
  if (bit.motivations.RemoveMotivation() > 0) return;
  bit.object().SetActive(false);
  if (bit.needsClusters()) UnmotivateBitChildren(bit);
  UnmotivatePatch(bit.hexPos);
}

void GridGenerator::UnmotivateBitChildren(const GridBit& bit) {
  for (int corner = 0; corner < 6; ++corner) UnmotivateCluster(CornerCluster(bit, corner));
}

void GridGenerator::UnmotivatePatch(int2 position) { patches.At(position).motivations.RemoveMotivation(); }

void GridGenerator::UnmotivateCluster(HexCluster& cluster) {
  // A done cluster has already let go of its patches.
  if (cluster.motivations.RemoveMotivation() == 0 && !cluster.done) UnmotivateClusterChildren(cluster);
}

void GridGenerator::UnmotivateClusterChildren(const HexCluster& cluster) {
  for (const int2& patch : GetClusterPatches(cluster.hexPos)) UnmotivatePatch(patch);
}

void GridGenerator::IterateBit(GridBit& bit, StepPredicate keepGoing) {
  const ScopedProfiler profiler("Bit", &bit);
  HexPatch& patch = patches.At(bit.hexPos);
  // The patch comes first in every state, since even a finished bit may have to wait until its
  // patch is made again.
  patch.IteratePatch(customGridLibrary);
  if (!patch.done()) return;
  bit.patchDone = true;

  // A `break` moves on to the next state; a `return` leaves the state as it is.
  switch (bit.state) {
    case GridBit::State::Verts: bit.PlaceVerts(patch); break;
    case GridBit::State::Relax:
      if (bit.relaxationSteps < GridConstants::relaxIterations) return bit.Relax(patch, relaxer, keepGoing);
      break;
    case GridBit::State::Clusters: {
      if (bit.clusterCount == 6) break;
      HexCluster& cluster = CornerCluster(bit, bit.clusterCount);
      if (!cluster.done) return IterateCluster(cluster, keepGoing);
      ++bit.clusterCount;
      return;
    }
    case GridBit::State::Compose: {
      std::array<const HexCluster*, 6> corners;
      for (int corner = 0; corner < 6; ++corner) corners[corner] = &CornerCluster(bit, corner);
      bit.Compose(patch, corners);
      // Only after composing, which reads the clusters. The state moves past `Compose` in the same
      // call, so `UnmotivateBit` will not release them a second time.
      UnmotivateBitChildren(bit);
      break;
    }
    case GridBit::State::Mesh:
      BuildLineMeshes(bit, patch);
      bit.state = GridBit::State::Done;
      [[fallthrough]];
    // Returns before the increment, which would lead past `Done`. A finished bit that is wanted
    // again comes straight here to be shown.
    case GridBit::State::Done: return bit.object().SetActive(true);
  }
  bit.state = GridBit::State(static_cast<int>(bit.state) + 1);
}

// There is no state field: progress shows in `patchCount`, `vertIndexes` and `relaxationSteps`.
// The three patches must be done before anything is gathered from them.
void GridGenerator::IterateCluster(HexCluster& cluster, StepPredicate keepGoing) {
  const std::array<int2, 3> slots = GetClusterPatches(cluster.hexPos);
  if (cluster.patchCount < 3) {
    const ScopedProfiler profiler("Cluster.Patch");
    HexPatch& patch = patches.At(slots[cluster.patchCount]);
    if (!patch.done()) return patch.IteratePatch(customGridLibrary);
    ++cluster.patchCount;
    return;
  }

  const HexCluster::Patches finished{&patches.At(slots[0]), &patches.At(slots[1]), &patches.At(slots[2])};
  if (cluster.vertIndexes.empty()) {
    const ScopedProfiler profiler("Cluster.Gather");
    cluster.Gather(finished);
  } else if (cluster.relaxationSteps < GridConstants::relaxIterations) {
    cluster.Relax(finished, relaxer, keepGoing);
  } else {
    // Release and mark belong together, because `UnmotivateCluster` goes by `done` to tell whether
    // the patches are still held.
    UnmotivateClusterChildren(cluster);
    cluster.done = true;
  }
}

HexCluster& GridGenerator::CornerCluster(const GridBit& bit, int corner) const {
  return clusters.At(bit.hexPos + GetClusterOffset(corner));
}

GridBit* GridGenerator::FindWantedBit(int2 position) const {
  GridBit* bit = bits.Find(position);
  return bit && bit->motivations.count > 0 ? bit : nullptr;
}

// Null also for a finished bit whose patch has not been seen finished since the bit was last
// wanted.
const GridBit* GridGenerator::FindReadyBit(int2 position) const {
  const GridBit* bit = FindWantedBit(position);
  return bit && bit->ready() ? bit : nullptr;
}

}  // namespace Isleforge::Quads::GridGeneration
