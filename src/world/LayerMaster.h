#pragma once

#include <cstdint>

namespace Isleforge {

/// The game's layer table. A layer is an index; a mask has one bit for each layer in it.
struct LayerMaster {
  static constexpr int defaultLayer = 0;
  static constexpr int voxelLayer = 1;
  static constexpr int groundLayer = 2;
  static constexpr int gridLayer = 3;
  static constexpr int aoLayer = 4;
  static constexpr int aoStackLayer = 5;
  static constexpr int onlyShadowsLayer = 6;
  static constexpr int noShadowsLayer = 7;
  static constexpr int lastClickLayer = 8;
  static constexpr int propLayer = 9;

  static constexpr uint32_t clickMask = 1u << voxelLayer | 1u << lastClickLayer;
  static constexpr uint32_t propMask = 1u << propLayer;
  static constexpr uint32_t gridMask = 1u << gridLayer;
  static constexpr uint32_t voxelMask = 1u << voxelLayer;
  static constexpr uint32_t onlyShadowsMask = 1u << onlyShadowsLayer;
  static constexpr uint32_t noShadowsMask = 1u << noShadowsLayer;
};

}  // namespace Isleforge
