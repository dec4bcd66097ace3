#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "world/Isleforge.h"

namespace Isleforge {

/// The colour of a voxel, and the value of a cell's corner. Saved towns hold these numbers.
enum class VoxelType : int8_t {
  Red,
  Green,
  Blue,
  Yellow,
  Color4,
  Color5,
  Color6,
  Color7,
  Color8,
  Color9,
  Color10,
  Color11,
  Color12,
  Color13,
  Color14,
  Ground,  ///< A voxel at height 0, whatever colour it was stored with.
  Any,     ///< The wildcard of module patterns; never in a town.
  Water,   ///< Under every cell of level 0.
  Empty,
};

constexpr int voxelColorCount = 15;

/// The type as cells and save records hold it.
constexpr uint8_t ToByte(VoxelType type) { return static_cast<uint8_t>(type); }

/// What a voxel of that type counts as at that height.
constexpr VoxelType TypeAtHeight(VoxelType type, int height) { return height == 0 ? VoxelType::Ground : type; }

constexpr std::string_view ToString(VoxelType type) {
  constexpr std::array<std::string_view, 19> names = {
      "Red",     "Green",   "Blue",    "Yellow",  "Color4",  "Color5", "Color6", "Color7", "Color8", "Color9",
      "Color10", "Color11", "Color12", "Color13", "Color14", "Ground", "Any",    "Water",  "Empty"};
  return names.at(ToByte(type));
}

}  // namespace Isleforge
