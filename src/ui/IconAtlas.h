#pragma once

#include <map>
#include <memory>

#include "engine/canvas/Graphic.h"
#include "world/Isleforge.h"

namespace Isleforge::Ui {

/// The service that holds the drawn icons, which art/icons makes: square distance fields, one above the other in a
/// single file of bytes, and a list of their names.
class IconAtlas {
 public:
  static constexpr const char* fieldAsset = "ui/icons.fields";
  static constexpr const char* nameAsset = "ui/icons.names";
  static constexpr int cellSize = 78;

  explicit IconAtlas(Runtime&);
  ~IconAtlas();

  /// Throws `AssetError` if there is no such icon.
  const Sprite& Get(std::string_view name) const;

 private:
  std::unique_ptr<Texture> texture;
  std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace Isleforge::Ui
