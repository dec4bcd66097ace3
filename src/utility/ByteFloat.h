/*
 * Packs fractions into bytes by scaling, rounding and casting, and unpacks them by dividing again,
 * so a number in range comes back as the nearest step. ByteFloat does this for one unsigned
 * component and lends its two conversions to ByteFloat2 and ByteFloat3, while SbyteFloat3 has a
 * signed scale of its own. ByteFloat2 and SbyteFloat3 can also be made from integer vectors, which
 * are taken as raw bytes. Equality and hashes work on the stored bytes.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "utility/ExtraMath.h"

// Values in one byte a component: how the module library stores its geometry. Values out of range wrap.
namespace Brenn::Utils {

/// 0 to 255/256, in steps of 1/256.
struct ByteFloat {
  static constexpr uint8_t max = 255;
  static constexpr int factor = 256;
  static constexpr uint8_t half = 127;

  static constexpr float ByteToFloat(uint8_t byte) { return byte * (1.f / factor); }
  // The cap is for the top end: 1.0 scales to 256, which the cast would turn into 0, so it is
  // stored as 255 and read back as about 0.996. The bottom end has no cap, and -1/256 becomes 255.
  static uint8_t FloatToByte(float f) {
    return static_cast<uint8_t>(std::min<int>(Engine::RoundToInt(f * factor), max));
  }

  ByteFloat() = default;
  ByteFloat(float f) : value(FloatToByte(f)) {}

  float f() const { return ByteToFloat(value); }
  void SetF(float f) { value = FloatToByte(f); }
  explicit operator float() const { return f(); }

  int GetHashCode() const { return value; }
  // The constructor from float is implicit, so a float on the other side is encoded first:
  // ByteFloat(0.5f) equals 0.501f, as both become 128.
  bool operator==(const ByteFloat&) const = default;

  uint8_t value = 0;
};

struct ByteFloat2 {
  ByteFloat2() = default;
  ByteFloat2(float fx, float fy) : x(ByteFloat::FloatToByte(fx)), y(ByteFloat::FloatToByte(fy)) {}
  ByteFloat2(float2 v) : ByteFloat2(v.x, v.y) {}
  /// From the raw bytes.
  explicit ByteFloat2(int2 raw) : x(static_cast<uint8_t>(raw.x)), y(static_cast<uint8_t>(raw.y)) {}

  float fx() const { return ByteFloat::ByteToFloat(x); }
  float fy() const { return ByteFloat::ByteToFloat(y); }
  void SetFx(float f) { x = ByteFloat::FloatToByte(f); }
  void SetFy(float f) { y = ByteFloat::FloatToByte(f); }
  float2 f() const { return {fx(), fy()}; }
  int2 raw() const { return {x, y}; }
  operator float2() const { return f(); }

  int GetHashCode() const { return x * 257 + y * 521 + 17; }
  bool operator==(const ByteFloat2&) const = default;

  uint8_t x = 0, y = 0;
};

/// The component of a three-byte vector at an index from 0 to 2.
template <class Vector>
auto& ByteAt(Vector& vector, int index) {
  // The result refers into the vector itself, so writing through it changes the component.
  if (index < 0 || index > 2) throw std::out_of_range("A vector has three components");
  return index == 0 ? vector.x : index == 1 ? vector.y : vector.z;
}

struct ByteFloat3 {
  ByteFloat3() = default;
  ByteFloat3(float fx, float fy, float fz)
      : x(ByteFloat::FloatToByte(fx)), y(ByteFloat::FloatToByte(fy)), z(ByteFloat::FloatToByte(fz)) {}
  ByteFloat3(float3 v) : ByteFloat3(v.x, v.y, v.z) {}

  float fx() const { return ByteFloat::ByteToFloat(x); }
  float fy() const { return ByteFloat::ByteToFloat(y); }
  float fz() const { return ByteFloat::ByteToFloat(z); }
  void SetFx(float f) { x = ByteFloat::FloatToByte(f); }
  void SetFy(float f) { y = ByteFloat::FloatToByte(f); }
  void SetFz(float f) { z = ByteFloat::FloatToByte(f); }
  float3 f() const { return {fx(), fy(), fz()}; }
  operator float3() const { return f(); }
  /// Read as a direction, from -1 to 1.
  float3 normal() const { return f() * 2.f - 1.f; }

  uint8_t& operator[](int index) { return ByteAt(*this, index); }
  uint8_t operator[](int index) const { return ByteAt(*this, index); }
  // Different vectors can share a hash, such as the raw (255, 0, 0) and (0, 1, 0), which both give
  // 255, so equality has to decide.
  int GetHashCode() const { return x + y * 255 + z * 65025; }
  bool operator==(const ByteFloat3&) const = default;

  uint8_t x = 0, y = 0, z = 0;
};

/// -0.5 to 0.5, in steps of 1/254.
struct SbyteFloat3 {
  // This scale puts 0.5 on 127 and -0.5 on -127, with zero exact between them; the raw byte -128
  // decodes to slightly less than -0.5.
  static constexpr int max = 254;
  static constexpr float maxf = 254;

  SbyteFloat3() = default;
  /// From the raw bytes.
  constexpr SbyteFloat3(int x, int y, int z)
      : x(static_cast<int8_t>(x)), y(static_cast<int8_t>(y)), z(static_cast<int8_t>(z)) {}
  explicit constexpr SbyteFloat3(int3 raw) : SbyteFloat3(raw.x, raw.y, raw.z) {}
  // The argument types pick the overload: SbyteFloat3(1, 0, 0) stores the raw byte 1, but
  // SbyteFloat3(0.5f, 0.f, 0.f) stores 127.
  SbyteFloat3(float fx, float fy, float fz) : x(Encode(fx)), y(Encode(fy)), z(Encode(fz)) {}
  SbyteFloat3(float3 v) : SbyteFloat3(v.x, v.y, v.z) {}

  float fx() const { return x / maxf; }
  float fy() const { return y / maxf; }
  float fz() const { return z / maxf; }
  void SetFx(float f) { x = Encode(f); }
  void SetFy(float f) { y = Encode(f); }
  void SetFz(float f) { z = Encode(f); }
  float3 f() const { return {fx(), fy(), fz()}; }
  int3 raw() const { return {x, y, z}; }
  operator float3() const { return f(); }
  /// Read as a direction, which is stored at half length.
  float3 normal() const { return f() * 2.f; }

  /// Each component of the result is the raw vector's dot product with one column.
  SbyteFloat3 operator*(const glm::mat<3, 3, int>& columns) const { return SbyteFloat3(raw() * columns); }

  int8_t& operator[](int index) { return ByteAt(*this, index); }
  int8_t operator[](int index) const { return ByteAt(*this, index); }
  int GetHashCode() const { return x * 3217 + y * 3221 + z * 3229; }
  bool operator==(const SbyteFloat3&) const = default;
  std::string ToString() const;

  int8_t x = 0, y = 0, z = 0;

 private:
  // Nothing is clamped, so a unit direction has to be halved before it is stored: 1.0 would scale
  // to 254 and wrap to -2.
  static int8_t Encode(float f) { return static_cast<int8_t>(Engine::RoundToInt(f * maxf)); }
};

}  // namespace Brenn::Utils
