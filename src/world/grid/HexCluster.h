#pragma once

#include "world/grid/HexPatch.h"
#include "world/grid/Relaxer.h"

namespace Isleforge::Quads::GridGeneration {

/// The three patches round one patch corner, joined and relaxed as one mesh.
class HexCluster {
 public:
  /// Finished, and in slot order.
  using Patches = std::array<const HexPatch*, 3>;

  HexCluster();

  /// Forgets everything, to be built anew at `position`.
  void Reset(int2 position);
  /// Joins the patches' vertices, merging those on the borders between them.
  void Gather(const Patches& patches);
  void Relax(const Patches& patches, Relaxer& relaxer, StepPredicate keepGoing);

  /// Where a vertex of the patch in `slot` has come to lie, from the cluster's position.
  float2 RelaxedVert(int slot, int vert) const { return relaxedVerts[vertIndexes[patchVertOffsets[slot] + vert]]; }

  int2 hexPos{0};
  MotivationCounter motivations;
  uint8_t relaxationSteps = 0;
  uint8_t patchCount = 0;  ///< Slots whose patch is known to be finished.
  bool done = false;
  int3 patchVertOffsets{0};          ///< Where each slot starts in `vertIndexes`.
  std::vector<int16_t> vertIndexes;  ///< For each vertex of each slot, its place in `relaxedVerts`.
  std::vector<float2> relaxedVerts;
};

}  // namespace Isleforge::Quads::GridGeneration
