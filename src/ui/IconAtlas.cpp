/*
 * Packs the icon fields into one texture of ten columns and keeps a sprite under each name for
 * `Get` to find. Names and fields are matched by their order alone. The sprites point to the
 * texture that the atlas owns, so they are of use only while it lives.
 */
#include "ui/IconAtlas.h"

#include <iterator>
#include <sstream>

#include "engine/host/Assets.h"
#include "engine/render/Texture.h"

namespace Isleforge::Ui {

IconAtlas::IconAtlas(Runtime&) {
  constexpr int columns = 10;
  std::istringstream list(Assets::ReadText(nameAsset));
  const std::vector<std::string> names(std::istream_iterator<std::string>(list), {});
  const std::vector<uint8_t> fields = Assets::ReadBytes(fieldAsset);
  // One icon takes 78 * 78 = 6084 bytes. The check also keeps the copies below within `fields`.
  if (fields.size() != names.size() * cellSize * cellSize) throw AssetError(fieldAsset, "it does not match the names");

  const int count = static_cast<int>(names.size());
  // 23 icons get 3 rows. 20 also get 3, the last one empty, and an empty list still gets one.
  texture = std::make_unique<Texture>(int2(columns, count / columns + 1) * cellSize, TextureFormat::R8);
  uint8_t* pixels = texture->EditBytes().data();
  for (int index = 0; index < count; ++index) {
    const int2 corner = int2(index % columns, index / columns) * cellSize;
    for (int row = 0; row < cellSize; ++row) {
      // Icon 12 has its corner at (156, 78). Its rows lie 78 bytes apart in the file but a whole
      // texture width apart here.
      std::copy_n(&fields[(index * cellSize + row) * cellSize], cellSize,
                  pixels + (corner.y + row) * texture->width() + corner.x);
    }
    sprites[names[index]] = {.texture = texture.get(),
                             .textureSize = texture->size(),
                             .textureRect = Rect::FromSize(corner, float2(cellSize)),
                             .shading = Shading::DistanceField,
                             .name = names[index]};
  }
}

IconAtlas::~IconAtlas() = default;

const Sprite& IconAtlas::Get(std::string_view name) const {
  const auto found = sprites.find(name);
  if (found == sprites.end()) throw AssetError(nameAsset, "there is no icon " + std::string(name));
  return found->second;
}

}  // namespace Isleforge::Ui
