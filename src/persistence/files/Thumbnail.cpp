/*
 * Decodes a town's JPEG and shrinks it by repeated halving before it becomes a texture, with one
 * sea-coloured pixel as the fallback.
 */
#include "persistence/files/Thumbnail.h"

#include "engine/codecs/Image.h"

namespace Isleforge {
namespace {

constexpr int maxSide = 2 * SaveCamera::saveTexSize;
constexpr Image::Pixel openSea{122, 178, 184, 255};

// Averages blocks of 2 by 2 pixels, the added 2 rounding to nearest. An odd last row or column is
// dropped, and both sides must be at least 2.
Image Halved(const Image& large) {
  Image small(large.width / 2, large.height / 2);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      const Image::Pixel *lower = &large.at(2 * x, 2 * y), *upper = &large.at(2 * x, 2 * y + 1);
      for (int c = 0; c < 4; ++c) small.at(x, y)[c] = (lower[0][c] + lower[1][c] + upper[0][c] + upper[1][c] + 2) / 4;
    }
  }
  return small;
}

Texture ToTexture(const Image& image) {
  Texture texture({image.width, image.height});
  texture.SetBytes({image.data(), image.pixels.size() * sizeof(Image::Pixel)});
  return texture;
}

}  // namespace

Texture BlankThumbnail() { return ToTexture(Image(1, 1, openSea)); }

// With a maxWidth of 300, a width of 1024 goes to 512 and then 256.
Texture DecodeThumbnail(const SaveData& town, int maxWidth) {
  std::optional<Image> image = DecodeJpeg(town.bigJpg, maxSide);
  if (!image) return BlankThumbnail();
  while (image->width > std::max(maxWidth, 1) && image->height > 1) image = Halved(*image);
  return ToTexture(*image);
}

}  // namespace Isleforge
