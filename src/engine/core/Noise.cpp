/*
 * Computes repeatable gradient noise. PerlinNoise finds the grid cell of a point, Slope hashes a
 * corner to a direction and projects the offset on it, and the four results are blended with Fade.
 */
#include "engine/core/Noise.h"

#include <array>

#include "engine/core/Math.h"

namespace Engine {
namespace {

// Written out here, not taken from a library, so that no upgrade can move the grid.
float Slope(uint32_t cellX, uint32_t cellY, float2 offset) {
  constexpr float d = 0.70710677f;
  constexpr std::array<float2, 8> gradients{{{1, 0}, {d, d}, {0, 1}, {-d, d}, {-1, 0}, {-d, -d}, {0, -1}, {d, -d}}};
  uint32_t hash = cellX * 0x9E3779B1u + cellY * 0x85EBCA77u;
  hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
  hash = (hash ^ hash >> 12) * 0x297A2D39u;
  // The top three bits give an index from 0 to 7, one for each gradient.
  const float2 gradient = gradients[hash >> 29];
  return gradient.x * offset.x + gradient.y * offset.y;
}

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float PerlinNoise(float x, float y) {
  const float2 cell(std::floor(x), std::floor(y));
  const float2 p = float2(x, y) - cell;
  // Negative cells wrap round, so cell -1 plus 1 is 0 and neighbours agree on shared corners.
  const auto cellX = static_cast<uint32_t>(std::llrint(cell.x));
  const auto cellY = static_cast<uint32_t>(std::llrint(cell.y));
  const auto row = [&](uint32_t dy) {
    return LerpUnclamped(Slope(cellX, cellY + dy, p - float2(0, dy)), Slope(cellX + 1, cellY + dy, p - float2(1, dy)),
                         Fade(p.x));
  };
  return 0.5f + 0.70710677f * LerpUnclamped(row(0), row(1), Fade(p.y));
}

}  // namespace Engine
