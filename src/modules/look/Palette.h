#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Isleforge {

/// The town's colours, as palette.json gives them.
class Palette : public Component {
 public:
  static constexpr int entryCount = 32;

  /// What a swatch does at night.
  enum class Glow { None, Window, Lamp };

  struct Swatch {
    std::string name;
    Color32 color;
    Glow glow = Glow::None;
  };

  /// Throws `AssetError` if the file is missing or damaged.
  void Load();
  /// One of the file's "surfaces"; throws `AssetError` if it has none of that name.
  Color32 SurfaceColor(std::string_view name) const;

  // By voxel type; only the first 15 entries are used.
  std::array<Color32, entryCount> voxelColors{};
  std::array<Color32, entryCount> roofColors{};
  std::array<bool, entryCount> brickWalls{};

  Color32 stoneColor{0};
  std::vector<Swatch> surfaces;
  std::vector<Swatch> swatches;
};

}  // namespace Isleforge
