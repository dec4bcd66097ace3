#include "persistence/files/Thumbnail.h"

#include "engine/codecs/Image.h"
#include "persistence/SaveCamera.h"

namespace Isleforge {
namespace {

constexpr int maxSide = 2 * SaveCamera::saveTexSize;
constexpr Image::Pixel openSea{122, 178, 184, 255};

}  // namespace

Texture DecodeThumbnail(const SaveData& town) {
  const Image image = DecodeJpeg(town.bigJpg, maxSide).value_or(Image(1, 1, openSea));
  Texture texture({image.width, image.height}, TextureFormat::Rgba8, Filter::Trilinear);
  texture.SetBytes({image.data(), image.pixels.size() * sizeof(Image::Pixel)});
  return texture;
}

}  // namespace Isleforge
