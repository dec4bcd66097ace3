#pragma once

#include <string_view>

#include "modules/kit/Atlas.h"

namespace Isleforge::PropArt {

/// A swatch of palette.json, or else one plain spot of a surface of the atlas.
struct Paint {
  bool operator==(const Paint&) const = default;
  /// It changes with the colour of the block that the prop stands on.
  bool own() const { return swatch.empty() && surface <= Atlas::Surface::Soffit; }

  std::string_view swatch;
  Atlas::Surface surface = Atlas::Surface::Wall;
};

namespace Paints {

inline constexpr Paint wall{.surface = Atlas::Surface::Wall}, paleWall{.surface = Atlas::Surface::Soffit};
inline constexpr Paint roof{.surface = Atlas::Surface::Ridge}, trim{.surface = Atlas::Surface::Trim};
inline constexpr Paint stone{.surface = Atlas::Surface::Coping}, wood{.surface = Atlas::Surface::Wood};
inline constexpr Paint darkLeaf{.surface = Atlas::Surface::Hedge}, leaf{.surface = Atlas::Surface::Grass};

inline constexpr Paint iron{"iron"}, white{"white"}, soil{"soil"}, glass{"glass"}, lamp{"lamp"};
inline constexpr Paint brass{"brass"}, copper{"copper"}, clay{"clay"}, brick{"brick"}, plank{"plank"}, rope{"rope"};
inline constexpr Paint green{"bottle green"}, navy{"navy"}, wine{"wine"}, sky{"sky"};
inline constexpr Paint poppy{"poppy"}, rose{"rose"}, butter{"butter"}, lilac{"lilac"}, blossom{"blossom"};
inline constexpr Paint foliage{"foliage"}, youngLeaf{"young leaf"};

}  // namespace Paints
}  // namespace Isleforge::PropArt
