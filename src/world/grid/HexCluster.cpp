/*
 * Joins three finished patches into one mesh and relaxes it. Gather gives each distinct vertex one
 * place, and Relax translates the patches' corner indexes to those places.
 */
#include "world/grid/HexCluster.h"

#include "utility/ListPool.h"
#include "world/grid/GridLattice.h"

namespace Isleforge::Quads::GridGeneration {
namespace {

// Patches index their vertices with a byte, which allows 256 for each of the three.
constexpr size_t mostVerts = 3 * 256;

}  // namespace

HexCluster::HexCluster() {
  vertIndexes.reserve(mostVerts);
  relaxedVerts.reserve(mostVerts);
}

void HexCluster::Reset(int2 position) {
  hexPos = position;
  relaxationSteps = patchCount = 0;
  done = false;
  vertIndexes.clear();
  relaxedVerts.clear();
}

// Must follow a Reset, since it appends to both lists.
void HexCluster::Gather(const Patches& patches) {
  PooledList<int2> distinct(mostVerts);
  for (int slot = 0; slot < 3; ++slot) {
    patchVertOffsets[slot] = static_cast<int>(vertIndexes.size());
    for (const int2& vert : patches[slot]->verts) {
      // Shared borders run through the cluster's position along lines of one equal hex coordinate,
      // so other vertices need no search.
      const bool mayBeShared = slot > 0 && glm::any(glm::equal(HexMath::GetHex3(vert), HexMath::GetHex3(hexPos)));
      const auto known = mayBeShared ? std::ranges::find(distinct, vert) : distinct.end();
      // For a new vertex this is the current size, the place it takes on the next line.
      vertIndexes.push_back(static_cast<int16_t>(known - distinct.begin()));
      if (known == distinct.end()) distinct.push_back(vert);
    }
  }
  for (const int2& vert : distinct) relaxedVerts.push_back(GridLattice::HexToPlane(vert - hexPos));
}

void HexCluster::Relax(const Patches& patches, Relaxer& relaxer, StepPredicate keepGoing) {
  PooledList<int> corners(4 * mostVerts);
  for (int slot = 0; slot < 3; ++slot) {
    for (const uint8_t vert : patches[slot]->quads) corners.push_back(vertIndexes[patchVertOffsets[slot] + vert]);
  }
  relaxer.Relax(relaxedVerts, corners, relaxationSteps, keepGoing);
}

}  // namespace Isleforge::Quads::GridGeneration
