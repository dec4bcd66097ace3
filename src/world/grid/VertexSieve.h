#pragma once

#include <unordered_map>

#include "utility/ExtraMath.h"
#include "world/grid/HexPatch.h"

namespace Isleforge::Quads::GridGeneration {

/// Tells the grid's vertices from other hex positions, wherever the grid itself may be. It builds only the topology of
/// the patches that it is asked about.
class VertexSieve {
 public:
  explicit VertexSieve(const CustomGridLibrary& library) : library(library) {}

  bool IsVertex(int2 hexPos);

 private:
  const HexPatch& PatchAt(int2 centre);

  const CustomGridLibrary& library;
  std::unordered_map<int2, HexPatch, IntVectorHash> patches;
};

}  // namespace Isleforge::Quads::GridGeneration
