#pragma once

#include "engine/core/Math.h"
#include "graph/ByteQube.h"
#include "utility/ByteFloat.h"
#include "utility/ExtraMath.h"

namespace Isleforge::Modules {

using int4x4 = glm::mat<4, 4, int>;

/// One of the eight ways to stand a module upright in its cell; see `ModuleMath::orientations`.
struct Orientation {
  float4x4 matrix() const { return float4x4(int4x4); }

  SbyteFloat3 MultiplyPoint(SbyteFloat3 point) const;
  SbyteFloat3 MultiplyVector(SbyteFloat3 direction) const;
  int3x2 MultiplyBounds(const int3x2& bounds) const;

  /// The face onto which `face` is carried. Both throw `std::out_of_range` outside 0 to 5.
  uint8_t GetSideTransform0(int face) const;
  /// The face that is carried onto `face`.
  uint8_t GetSideTransform1(int face) const;

  Modules::int4x4 int4x4{1};
  ByteQube cornerTransform0;  ///< For each corner, the corner that is carried onto it.
  ByteQube cornerTransform1;  ///< For each corner, the corner onto which it is carried.
  ByteQube sideTransform;
  bool inverted = false;  ///< Mirrored.
};

}  // namespace Isleforge::Modules
