#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/core/Math.h"
#include "world/Isleforge.h"

namespace Isleforge::Modules {

/// A vertex's outline direction, each component −1, 0 or 1, in two bits each. The builder adds 2 × `b` to the
/// vertex's v.
struct OutlineUv {
  int x() const { return Read(0); }
  int y() const { return Read(2); }
  /// These throw `std::out_of_range` for any other value.
  void SetX(int value) { Write(0, value); }
  void SetY(int value) { Write(2, value); }

  float2 uv() const { return {x(), y()}; }
  bool border() const { return b & 0x0F; }
  bool operator==(const OutlineUv&) const = default;

  uint8_t b = 0;

 private:
  static constexpr int minusCode = 1, plusCode = 2;

  int Read(int shift) const {
    const int code = b >> shift & 3;
    return (code == plusCode) - (code == minusCode);
  }

  void Write(int shift, int value) {
    if (value < -1 || value > 1) throw std::out_of_range("An outline direction is -1, 0 or 1");
    const int code = value > 0 ? plusCode : value < 0 ? minusCode : 0;
    b = (b & ~(3 << shift)) | code << shift;
  }
};

}  // namespace Isleforge::Modules
