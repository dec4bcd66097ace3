/*
 * Finds the patches, clusters and centroids that belong to a hex position by arithmetic alone,
 * without any state. The usual way is to enter the dual lattice with `ToDual`, round there and
 * come back with `FromDual`. Where a point lies equally near to several patches, the order of
 * repair decides, so `HexToPatchHexes` tries all three orders to find each of them.
 */
#include "world/grid/GridLattice.h"

#include "utility/HexOnionIterator.h"

namespace Isleforge::Quads::GridGeneration {
namespace {

constexpr int radius = GridConstants::hexDistance;
constexpr int3 firstCentroid{0, 2160, -2160};

// Patch centres are the whole points of the dual lattice. Going there and back multiplies by three.
template <class T>
glm::vec<3, T> ToDual(glm::vec<3, T> p) {
  return {p.x - p.z, p.y - p.x, p.z - p.y};
}

// For example (1, 0, −1) becomes (1, 1, −2), which `ToDual` turns into (3, 0, −3).
int3 FromDual(int3 d) { return {d.x - d.y, d.y - d.z, d.z - d.x}; }

/// A point of the dual lattice with each component rounded on its own, so that they need not sum to zero.
struct RoundedDual {
  RoundedDual(int3 hex, int spacing) : tripled(ToDual(hex)) {
    for (int axis = 0; axis < 3; ++axis) {
      const int exact = tripled[axis] / 3;
      // Rounds halves away from zero: with a spacing of 12, 5 gives 0, 6 gives 12 and −6 gives
      // −12.
      rounded[axis] = (exact + (tripled[axis] > 2 ? spacing : -spacing) / 2) / spacing * spacing;
      error[axis] = std::abs(exact - rounded[axis]);
    }
  }

  /// Rebuilds the component that was rounded farthest. Of equals, it takes the last in the order that starts at `a`.
  int3 Repaired(int a) const {
    const int b = (a + 1) % 3, c = (a + 2) % 3;
    int3 cube = rounded;
    // Subtracting the sum brings it back to zero: (6, −3, −3) rounds to (12, 0, 0) at a spacing of
    // 12, and x, with the largest error, loses 12.
    cube[error[a] > error[b] && error[a] > error[c] ? a : error[b] > error[c] ? b : c] -= cube.x + cube.y + cube.z;
    return cube;
  }

  int3 tripled, rounded, error;
};

}  // namespace

float GridLattice::Angle(float2 a, float2 b) {
  const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
  // In degrees and without sign; 0 if either vector is zero. The clamp keeps float error from
  // pushing the cosine past 1, where `acos` yields NaN.
  return lengths < 1e-15f ? 0 : std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)) * 57.29578f;
}

int2 GridLattice::GetClusterOffset(int corner) {
  constexpr std::array<int2, 6> directions{{{1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 0}}};
  // `corner` may run past 5 but must not be negative.
  return directions[corner % 6] * radius;
}

int2 GridLattice::GetStartingHex(int onionIndex) { return HexOnionIterator::GetAt(onionIndex).dualPos2() * radius; }

int3 GridLattice::HexToPatchHex(float3 hex) {
  return FromDual(HexMath::HexRound(ToDual(hex) / (3.f * radius))) * radius;
}

int2 GridLattice::HexToPatchHex(int2 hex) { return HexMath::GetHex2(HexToPatchHex(float3(HexMath::GetHex3(hex)))); }

void GridLattice::HexToPatchHexes(int3 hexPos, Triplet<int3>& patchPositions, uint8_t& mask) {
  const RoundedDual dual(hexPos, radius);
  Triplet<int3> slots{dual.Repaired(0), dual.Repaired(1), dual.Repaired(2)};

  // In the middle of an edge the three repairs can agree although two patches meet there.
  const auto halfway = [&](int axis) { return dual.error[axis] == radius / 2 && dual.error[(axis + 1) % 3] == 0; };
  // With r as the radius, (r/2, 0, −r/2) rounds to (r, 0, −r). Its sum is already zero, so no
  // repair changes it, and the step leads to the other patch, (0, 0, 0).
  const auto across = [&](int axis) {
    int3 step(0);
    step[axis] = dual.tripled[axis] < 3 ? radius : -radius;
    step[(axis + 2) % 3] = -step[axis];
    return slots[axis] + step;
  };
  for (int axis = 0; axis < 3; ++axis) {
    if (!halfway(axis)) continue;
    slots[(axis + 1) % 3] = across(axis);
    break;
  }

  patchPositions = {FromDual(slots.v0), FromDual(slots.v1), FromDual(slots.v2)};
  // A bit is set if its slot holds a patch that no earlier slot has: 1 inside a patch, 7 where
  // three meet.
  mask = 1 | (slots.v1 != slots.v0) << 1 | (slots.v2 != slots.v0 && slots.v2 != slots.v1) << 2;
}

bool GridLattice::IsBorder(int2 hexPos) {
  const int3 cube = HexMath::GetHex3(hexPos);
  const int3 dual = HexMath::GetHex3(int2(2 * cube.x - 2 * cube.y, 2 * cube.x + 4 * cube.y) / 3);
  int3 distance;
  for (int axis = 0; axis < 3; ++axis) {
    const int half = dual[axis] > 0 ? radius : -radius;
    // The distance to the nearest multiple of twice the radius. With a radius of 12, 20 gives 32 %
    // 24 − 12 = −4, so 4.
    distance[axis] = std::abs((dual[axis] + half) % (2 * radius) - half);
  }
  // The 1 keeps a patch's centre, where the distances are 0, from passing as border.
  const int farthest = std::max({distance.x, distance.y, distance.z, 1});
  for (int axis = 0; axis < 3; ++axis) {
    if (distance[axis] == farthest && cube[axis] % radius == 0) return true;
  }
  return false;
}

int2 GridLattice::GetPatchOffset(int2 clusterPos) {
  const float3 dual = float3(ToDual(HexMath::GetHex3(clusterPos))) / (3.f * radius);
  // Two components suffice, as the three sum to zero. For the cluster (r, −r) they are −2/3 and
  // 1/3, which round to −1 and 0: the patch is (2r, −r) and the offset (r, 0).
  const int c1 = RoundToInt(dual.y), c2 = RoundToInt(dual.z);
  return int2(-(2 * c1 + c2), c1 - c2) * radius - clusterPos;
}

std::array<int2, 3> GridLattice::GetClusterPatches(int2 clusterPos) {
  const int2 offset = GetPatchOffset(clusterPos);
  // `GridBit::Compose` works out a patch's slot from the corner number, so this order must stay.
  return {clusterPos + offset, clusterPos + HexMath::RotateCW2(offset), clusterPos + HexMath::RotateCCW2(offset)};
}

int3 GridLattice::GetClosestClusterPos(int3 hex) {
  constexpr int spacing = 3 * radius;
  int3 middle = FromDual(hex);
  for (int axis = 0; axis < 3; ++axis) {
    // Moves each component to the middle of its cell: with a spacing of 36, 40 gives 54 and −5
    // gives −18. Zero counts as negative.
    middle[axis] = middle[axis] / spacing * spacing + (middle[axis] > 0 ? spacing : -spacing) / 2;
  }
  return (HexMath::RotateCW(middle) + middle) / 3;
}

int3 GridLattice::HexToGridCentroid(int3 hex) {
  // Rounds relative to `firstCentroid`, so that this point maps to itself.
  return FromDual(RoundedDual(hex - firstCentroid, GridConstants::centroidScale * radius).Repaired(0)) + firstCentroid;
}

}  // namespace Isleforge::Quads::GridGeneration
