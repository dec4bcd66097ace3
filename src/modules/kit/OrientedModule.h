#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "modules/kit/SideProfile.h"

namespace Isleforge::Modules {

/// A module, a decoration or a mesh of the library (the context says which) in one of the eight upright orientations.
struct OrientedModule {
  static constexpr uint8_t orientationBits = 0x07;
  static constexpr uint8_t decorBit = 0x10;
  static constexpr uint8_t emptyBit = 0x20;

  static const OrientedModule empty;

  int orientation() const { return flags & orientationBits; }
  void SetOrientation(int orientation) { flags = (flags & ~orientationBits) | (orientation & orientationBits); }
  bool isDecor() const { return flags & decorBit; }
  void SetIsDecor(bool value) { flags = value ? flags | decorBit : flags & ~decorBit; }
  bool isEmpty() const { return flags & emptyBit; }
  void SetIsEmpty(bool value) { flags = value ? flags | emptyBit : flags & ~emptyBit; }

  int32_t GetHashCode() const { return moduleIndex * 263 + flags * 3329; }
  std::string ToString() const;
  bool operator==(const OrientedModule&) const = default;

  uint16_t moduleIndex = 0;
  uint8_t flags = 0;
};

inline constexpr OrientedModule OrientedModule::empty{0, emptyBit};

/// One candidate of a cell. Candidates are ordered by cost alone, a NaN first.
struct OrientedModuleSides {
  int CompareTo(const OrientedModuleSides& other) const {
    if (std::isnan(cost) || std::isnan(other.cost)) return std::isnan(other.cost) - std::isnan(cost);
    return (cost > other.cost) - (cost < other.cost);
  }
  bool operator<(const OrientedModuleSides& other) const { return CompareTo(other) < 0; }

  SideProfile sides;
  OrientedModule orientedModule;
  float cost = 0;  ///< The module's cost plus position noise.
};

}  // namespace Isleforge::Modules
