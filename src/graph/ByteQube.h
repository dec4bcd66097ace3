#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "world/Isleforge.h"

namespace Isleforge::Graphs {

/// One byte for each corner of a cell: 0 to 3 the bottom ring, corner k + 4 above corner k. The bytes are voxel values,
/// or, read as a permutation, the corner whose value goes to each place.
struct ByteQube {
  static constexpr int uniqueOrientationCount = 48;
  static constexpr int uprightOrientationCount = 8;

  static const ByteQube identity, rotateForward, rotateBackward, mirror, tipForward, tipBackward, upsideDown;

  struct Optimal;

  constexpr ByteQube() = default;
  constexpr explicit ByteQube(uint8_t all) : ByteQube(all, all, all, all, all, all, all, all) {}
  constexpr ByteQube(uint8_t v0, uint8_t v1, uint8_t v2, uint8_t v3, uint8_t v4, uint8_t v5, uint8_t v6, uint8_t v7)
      : v0(v0), v1(v1), v2(v2), v3(v3), v4(v4), v5(v5), v6(v6), v7(v7) {}

  /// Throws `std::out_of_range` for a corner outside 0 to 7.
  constexpr uint8_t& operator[](int corner) { return this->*Field(corner); }
  constexpr uint8_t operator[](int corner) const { return this->*Field(corner); }
  bool operator==(const ByteQube&) const = default;

  static constexpr int GetWrappedIndex(int corner, int height) { return (corner + 4) % 4 + 4 * height; }

  /// The bytes read as a base-127 number, which orders the orientations of a cell.
  int32_t cost() const;
  int32_t GetHashCode() const { return cost(); }
  std::string ToString() const;

  /// Byte i of the result is this cube's byte `permutation[i]`.
  constexpr ByteQube GetOriented(const ByteQube& permutation) const {
    ByteQube result;
    for (int i = 0; i < 8; i++) result[i] = (*this)[permutation[i]];
    return result;
  }

  /// The cube in one of its 48 orientations: index = turns + 4 × mirrors + 8 × tips + 24 × flips.
  ByteQube GetOrientedForward(uint8_t orientation) const;
  ByteQube GetOrientedBackward(uint8_t orientation) const;
  /// The first of the 48 orientations with the lowest `cost`.
  Optimal GetOptimalOrientation() const;

  uint8_t v0 = 0, v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0, v6 = 0, v7 = 0;

 private:
  using Member = uint8_t ByteQube::*;

  static constexpr std::array<Member, 8> fields{&ByteQube::v0, &ByteQube::v1, &ByteQube::v2, &ByteQube::v3,
                                                &ByteQube::v4, &ByteQube::v5, &ByteQube::v6, &ByteQube::v7};

  static constexpr Member Field(int corner) { return fields.at(corner); }
};

struct ByteQube::Optimal {
  ByteQube byteQube;
  uint8_t orientation = 0;
};

inline constexpr ByteQube ByteQube::identity{0, 1, 2, 3, 4, 5, 6, 7};
inline constexpr ByteQube ByteQube::rotateForward{3, 0, 1, 2, 7, 4, 5, 6};
inline constexpr ByteQube ByteQube::rotateBackward{1, 2, 3, 0, 5, 6, 7, 4};
inline constexpr ByteQube ByteQube::mirror{3, 2, 1, 0, 7, 6, 5, 4};
inline constexpr ByteQube ByteQube::tipForward{2, 1, 5, 6, 3, 0, 4, 7};
inline constexpr ByteQube ByteQube::tipBackward{7, 4, 0, 3, 6, 5, 1, 2};
inline constexpr ByteQube ByteQube::upsideDown{4, 5, 6, 7, 0, 1, 2, 3};

struct ByteQubeHash {
  size_t operator()(const ByteQube& byteQube) const { return static_cast<uint32_t>(byteQube.GetHashCode()); }
};

}  // namespace Isleforge::Graphs
