/*
 * Answers whether a hex position is a vertex by looking it up in the patches that may hold it.
 * Patches are built on first need and kept, so later questions cost only the search.
 */
#include "world/grid/VertexSieve.h"

#include "world/grid/GridLattice.h"

namespace Isleforge::Quads::GridGeneration {

bool VertexSieve::IsVertex(int2 hexPos) {
  Triplet<int3> centres;
  uint8_t mask = 0;
  GridLattice::HexToPatchHexes(HexMath::GetHex3(hexPos), centres, mask);
  for (int slot = 0; slot < 3; ++slot) {
    // A clear bit in the mask rules its centre out.
    if (mask >> slot & 1 && std::ranges::count(PatchAt(HexMath::GetHex2(centres[slot])).verts, hexPos) > 0) return true;
  }
  return false;
}

const HexPatch& VertexSieve::PatchAt(int2 centre) {
  const auto [entry, isNew] = patches.try_emplace(centre);
  HexPatch& patch = entry->second;
  if (isNew) patch.Reset(centre);
  while (!patch.done()) patch.IteratePatch(library);
  return patch;
}

}  // namespace Isleforge::Quads::GridGeneration
