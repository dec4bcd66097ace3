#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "utility/Xorshift.h"
#include "world/Isleforge.h"

namespace Isleforge::Quads::GridGeneration {

/// A hand-made patch before merging and subdivision. Its faces run clockwise and cover the hexagon once.
struct CustomGridPatch {
  std::vector<int2> verts;     ///< From the patch's centre.
  std::vector<uint8_t> quads;  ///< `quadTriCutoff` corners of triangles, then corners of quads.
  uint16_t quadTriCutoff = 0;
  uint8_t subdivisions = 0;
};

/// The hand-made patches, and the lists from which the generator draws them. Frozen: saved towns stand on them.
struct CustomGridLibrary {
  /// In a list, leaves the patch to the procedural generator.
  static constexpr uint8_t procedural = 255;

  /// Throws `AssetError` if the asset is damaged.
  static CustomGridLibrary Load(std::string_view asset);

  /// Null for `procedural`.
  const CustomGridPatch* GetRandom(const std::vector<uint8_t>& list, Xorshift& random) const;

  std::vector<CustomGridPatch> allCustomPatches;
  std::vector<uint8_t> genericPatches{procedural};        ///< Here and there, far from the origin.
  std::vector<uint8_t> straightPatches{procedural};       ///< Along the three lines through a centroid.
  std::vector<uint8_t> centroidPatches{procedural};       ///< On a centroid.
  std::vector<uint8_t> centroidCurvePatches{procedural};  ///< Round it.
};

}  // namespace Isleforge::Quads::GridGeneration
