/*
 * Applies an orientation to points, directions, bounds and faces, by passing its matrix to
 * ModuleMath or by looking the face up in `sideTransform`.
 */
#include "modules/kit/Orientation.h"

#include "modules/kit/ModuleMath.h"

namespace Isleforge::Modules {
namespace {

// `offset` picks the half of the table: 0 for where a side goes, 4 for where it came from. Upright
// orientations leave the bottom and top in place, so faces 4 and 5 bypass the table, where offset
// 0 would read the wrong half.
uint8_t TransformSide(const ByteQube& sideTransform, int offset, int face) {
  if (face < 0 || face > 5) throw std::out_of_range("A cell has faces 0 to 5");
  return face < 4 ? sideTransform[offset + face] : face;
}

}  // namespace

SbyteFloat3 Orientation::MultiplyPoint(SbyteFloat3 point) const { return ModuleMath::MultiplyPoint(int4x4, point); }

SbyteFloat3 Orientation::MultiplyVector(SbyteFloat3 direction) const {
  return ModuleMath::MultiplyVector(int4x4, direction);
}

int3x2 Orientation::MultiplyBounds(const int3x2& bounds) const { return ModuleMath::MultiplyBounds(int4x4, bounds); }

uint8_t Orientation::GetSideTransform0(int face) const { return TransformSide(sideTransform, 0, face); }

uint8_t Orientation::GetSideTransform1(int face) const { return TransformSide(sideTransform, 4, face); }

}  // namespace Isleforge::Modules
