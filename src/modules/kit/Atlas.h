#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "world/Isleforge.h"

/// The layout of the colour atlas, which the kit, the props, the shaders and the exported model share.
///
/// The atlas has 4 × 4 cells: one for each palette colour, counted along the rows from the bottom left, and stone last.
/// Meshes are authored in the coordinates of one cell, 256 units each way. Its lower three rows hold 4 × 3 patches, one
/// for each `Surface`; its top quarter holds 16 × 4 flat swatches, the "swatches" of palette.json, alike in every cell.
namespace Isleforge::Atlas {

/// "Own" colours are the cell's; the others are the "surfaces" of palette.json.
enum class Surface : uint8_t {
  Wall,     ///< Own wall colour: plaster, or brick courses where the palette says so.
  Roof,     ///< Own roof tint: rows of tiles.
  Ridge,    ///< Own roof tint, a little lighter: ridge and hip caps, tile edges.
  Soffit,   ///< Own wall colour, paler and plain: vaults and ceilings.
  Trim,     ///< Painted cornices, bargeboards and frames.
  Stone,    ///< The palette's stone: the big dressed blocks of quay walls and plinths.
  Coping,   ///< Long pale stones, jointed across only: copings, kerbs, steps.
  Paving,   ///< Setts.
  Grass,    ///< Lawn.
  Wood,     ///< Posts and beams.
  Terrace,  ///< Square floor tiles.
  Hedge,    ///< Clipped leaves.
};

inline constexpr int cellSize = 256;
inline constexpr int patchSize = 64;
inline constexpr int swatchSize = 16;
/// The swatches that the kit uses, by their place in palette.json.
inline constexpr int ironSwatch = 2, lampSwatch = 8;

/// Where pattern coordinates 0 and 1 lie in a patch. The pattern goes on into the margins.
inline constexpr int patternOrigin = 18;
inline constexpr int patternSpan = 40;

/// The cell coordinates, from 0 to 1, of a point of a surface's pattern.
///
/// A pattern unit is half a block. x runs level along a wall or a roof, from 0 at a module's centre to 1 at its side,
/// and is mirrored at both: a pattern must be symmetric about x = 0 and x = 1. y runs up a wall or a roof, from 0 to 1
/// in each half storey. On a floor it is a second x.
inline float2 PatternUv(Surface surface, float2 pattern) {
  const int index = static_cast<int>(surface);
  const float2 inPatch = float(patternOrigin) + pattern * float(patternSpan);
  return (float2(index % 4, index / 4) * float(patchSize) + glm::clamp(inPatch, 2.f, patchSize - 2.f)) /
         float(cellSize);
}

/// The cell coordinates of the middle of a swatch.
inline float2 SwatchUv(int index) {
  return (float2(0, 3 * patchSize) + (float2(index % 16, index / 16) + 0.5f) * float(swatchSize)) / float(cellSize);
}

}  // namespace Isleforge::Atlas
