/*
 * Builds the tables of a cell's geometry and offers the functions that turn, key and hash its
 * contents. The corner and side maps of an orientation are found by moving each corner or side
 * centre and seeing where it lands; the product and inverse tables are found by searching the
 * eight orientations. The geometry is in whole numbers, so these searches can compare for exact
 * equality.
 */
#include "modules/kit/ModuleMath.h"

#include <algorithm>
#include <bit>

namespace Isleforge::Modules::ModuleMath {
namespace {

constexpr int edge = 127;

int4x4 Affine(int3 x, int3 y, int3 z, int3 translation = int3(0)) {
  return {int4(x, 0), int4(y, 0), int4(z, 0), int4(translation, 1)};
}

int3 CornerPosition(int corner) {
  const int ring = corner % 4;
  return {ring == 1 || ring == 2 ? edge : -edge, corner >= 4 ? edge : -edge, ring >= 2 ? edge : -edge};
}

// Corner s below and the next corner above lie diagonally across the side, so their mean is its
// centre: side 0 gives (0, 0, -127).
int3 SideCenter(int side) { return (CornerPosition(side) + CornerPosition(4 + (side + 1) % 4)) / 2; }

// `inverted` is the sign of the determinant of the x and z part. The first four entries of
// `sideTransform` say where a side goes, the last four where it came from. A translation plays no
// part.
Orientation MakeOrientation(const int4x4& matrix) {
  Orientation result{.int4x4 = matrix, .inverted = matrix[0].x * matrix[2].z - matrix[2].x * matrix[0].z < 0};
  for (int from = 0; from < 8; from++) {
    for (int to = 0; to < 8; to++) {
      if (MultiplyVector(matrix, CornerPosition(from)) == CornerPosition(to)) {
        result.cornerTransform0[to] = from;
        result.cornerTransform1[from] = to;
      }
      if (from < 4 && to < 4 && MultiplyVector(matrix, SideCenter(from)) == SideCenter(to)) {
        result.sideTransform[from] = to;
        result.sideTransform[4 + to] = from;
      }
    }
  }
  return result;
}

std::array<Orientation, 8> MakeOrientations() {
  const int4x4 quarterTurn = Affine({0, 0, 1}, {0, 1, 0}, {-1, 0, 0});
  const int4x4 flip = Affine({1, 0, 0}, {0, 1, 0}, {0, 0, -1});
  std::array<Orientation, 8> result;
  int4x4 matrix(1);
  for (int i = 0; i < 8; i++) {
    result[i] = MakeOrientation(matrix);
    matrix = matrix * quarterTurn;
    // Four quarter turns are the identity again, so entry 4 is the bare mirror, and entries 5 to 7
    // turn first and then mirror.
    if (i == 3) matrix = matrix * flip;
  }
  return result;
}

template <class Entry>
auto Tabulate(Entry entry) {
  std::array<decltype(entry(0)), 8> table;
  for (int i = 0; i < 8; i++) table[i] = entry(i);
  return table;
}

// The right factor acts first, so order matters: (4, 1) gives 5 but (1, 4) gives 7. The eight are
// closed under multiplication, so the search finds a match.
uint8_t FindProduct(int a, int b) {
  const int4x4 product = orientations[a].int4x4 * orientations[b].int4x4;
  return std::ranges::find(orientations, product, &Orientation::int4x4) - orientations.begin();
}

// The inverse carries corners forward the way `i` carries them back: 1 gives 3, and a mirrored
// orientation gives itself.
uint8_t FindInverse(int i) {
  const auto inverse =
      std::ranges::find(orientations, orientations[i].cornerTransform0, &Orientation::cornerTransform1);
  return inverse - orientations.begin();
}

/// Pairs are counted (0, 1) to (0, 7), then (1, 2) to (1, 7), and so on.
int NumberPair(int a, int b) {
  // The first term counts the pairs in the rows before `low`: (1, 2) gives 1 * 14 / 2 + 0 = 7, and
  // (6, 7) gives 27, the last.
  const int low = std::min(a, b), high = std::max(a, b);
  return a == b ? 0 : low * (15 - low) / 2 + high - low - 1;
}

}  // namespace

const std::array<SbyteFloat3, 8> corners = Tabulate([](int corner) { return SbyteFloat3(CornerPosition(corner)); });

const std::array<int4x4, 6> sideMatrices{
    Affine({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, edge}),   Affine({0, 0, -1}, {0, 1, 0}, {1, 0, 0}, {0, 0, edge}),
    Affine({-1, 0, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, edge}), Affine({0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, {0, 0, edge}),
    Affine({1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {0, 0, edge}),  Affine({1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {0, 0, -edge})};

// Must stay above the product and inverse tables, which read it while they are built: these
// statics are initialised in order of definition.
const std::array<Orientation, 8> orientations = MakeOrientations();

const std::array<std::array<uint8_t, 8>, 8> orientationMulLookup =
    Tabulate([](int a) { return Tabulate([a](int b) { return FindProduct(a, b); }); });

const std::array<uint8_t, 8> orientationInverseLookup = Tabulate(FindInverse);

const std::array<std::array<int, 8>, 8> cornerLinkLookup =
    Tabulate([](int a) { return Tabulate([a](int b) { return NumberPair(a, b); }); });

Orientation Mul(const Orientation& parent, const Orientation& child) {
  return MakeOrientation(parent.int4x4 * child.int4x4);
}

ByteQube MarkHiddenCornersAmbigous(const ByteQube& byteQube) {
  const auto filled = [&](int corner) { return byteQube[corner] != emptyByte; };
  ByteQube result = byteQube;
  for (int k = 0; k < 8; k++) {
    if (filled(k) && filled(qubeForward[k]) && filled(qubeBackward[k]) && filled(qubeUpsideDown[k])) {
      result[k] = anyByte;
    }
  }
  return result;
}

// Values from 15 up stay as they are: 7, 18, 7, 3 becomes 0, 18, 0, 1. GetCornerKey marks hidden
// corners first, so their colours use up no number.
ByteQube GetIndexedMaterials(const ByteQube& materials) {
  std::array<int8_t, voxelMaterialCount> numbers;
  numbers.fill(-1);
  int8_t next = 0;
  ByteQube result = materials;
  for (int k = 0; k < 8; k++) {
    if (materials[k] >= voxelMaterialCount) continue;
    int8_t& number = numbers[materials[k]];
    if (number < 0) number = next++;
    result[k] = number;
  }
  return result;
}

int GetMaterialCount(const ByteQube& materials) {
  unsigned seen = 0;
  for (int k = 0; k < 8; k++) {
    if (materials[k] < voxelMaterialCount) seen |= 1u << materials[k];
  }
  return std::popcount(seen);
}

// A turn or mirror can swap the ends of an axis, hence the min and max. Two opposite corners are
// enough only while the matrix maps axes onto axes.
int3x2 MultiplyBounds(const int4x4& m, const int3x2& bounds) {
  const int3 a = MultiplyPoint(m, bounds.c0), b = MultiplyPoint(m, bounds.c1);
  return {glm::min(a, b), glm::max(a, b)};
}

int32_t GetBidirectionalHash(OrientedModule orientedModule0, OrientedModule orientedModule1) {
  return orientedModule0.GetHashCode() < orientedModule1.GetHashCode()
             ? GetDoubleHash(orientedModule0, orientedModule1)
             : GetDoubleHash(orientedModule1, orientedModule0);
}

// The unequal factors make the order count, and unsigned arithmetic wraps where signed overflow
// would be undefined.
int32_t GetDoubleHash(OrientedModule orientedModule0, OrientedModule orientedModule1) {
  const uint32_t h0 = orientedModule0.GetHashCode(), h1 = orientedModule1.GetHashCode();
  return static_cast<int32_t>(h0 * 6221 + h1 * 6217);
}

}  // namespace Isleforge::Modules::ModuleMath
