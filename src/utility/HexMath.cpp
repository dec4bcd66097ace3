/*
 * Rounds and clamps cube positions while keeping x + y + z at 0, by making one or two axes absorb
 * what another gains or loses.
 */
#include "utility/HexMath.h"

namespace Brenn::Hex::HexMath {

using Engine::RoundToInt;

int3 HexRound(float3 cube) {
  int3 cell(RoundToInt(cube.x), RoundToInt(cube.y), RoundToInt(cube.z));
  const float3 error = glm::abs(float3(cell) - cube);
  const int worst = error.x > error.y && error.x > error.z ? 0 : error.y > error.z ? 1 : 2;
  // The axis with the largest error takes up the sum: (0.4, 0.4, -0.8) rounds to (0, 0, -1), and y
  // becomes 1.
  cell[worst] -= cell.x + cell.y + cell.z;
  return cell;
}

int3 HexRoundX(float3 cube) {
  const int y = RoundToInt(cube.y), z = RoundToInt(cube.z);
  return {-y - z, y, z};
}

float3 HexClamp(float3 cube, float3 min, float3 max) {
  const auto outside = [&](int axis) { return cube[axis] < min[axis] || cube[axis] > max[axis]; };
  const auto bound = [&](int axis) { return cube[axis] < min[axis] ? min[axis] : max[axis]; };
  for (int first = 0; first < 3; ++first) {
    if (!outside(first)) continue;
    // Half the excess goes to each other axis: with x at most 2, (3, -1, -2) becomes (2, -0.5,
    // -1.5).
    float3 clamped = cube + (cube[first] - bound(first)) / 2;
    clamped[first] = bound(first);
    for (int second = first + 1; second < 3; ++second) {
      if (!outside(second)) continue;
      clamped[second] = bound(second);
      // With two axes fixed at their bounds, the remaining one, whose index is 3 - first - second,
      // follows from the zero sum.
      clamped[3 - first - second] = -clamped[first] - clamped[second];
      break;
    }
    return clamped;
  }
  return cube;
}

}  // namespace Brenn::Hex::HexMath
