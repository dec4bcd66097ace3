/*
 * Turns an `Image` into a PNG in memory and back through libpng's simplified API. Both ways share
 * `PngImage`, whose destructor frees libpng's state on each return or throw, and its negative
 * stride, since `Image` keeps the bottom row first. Encoding throws on failure, while decoding
 * returns nothing.
 */
#include <png.h>

#include "engine/codecs/Image.h"

namespace Engine {
namespace {

struct PngImage : png_image {
  PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
  ~PngImage() { png_image_free(this); }

  /// A negative stride says that the bottom row comes first.
  int bottomUpStride() const { return -static_cast<int>(PNG_IMAGE_ROW_STRIDE(*this)); }
};

Bytes WithoutAlpha(const Image& image) {
  Bytes rgb;
  rgb.reserve(image.pixels.size() * 3);
  for (const Image::Pixel& pixel : image.pixels) rgb.insert(rgb.end(), pixel.begin(), pixel.begin() + 3);
  return rgb;
}

}  // namespace

Bytes EncodePng(const Image& image, Alpha alpha) {
  if (image.empty()) throw FormatError("An empty image cannot be encoded");
  PngImage png;
  png.width = image.width;
  png.height = image.height;
  png.format = alpha == Alpha::Keep ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  const Bytes rgb = alpha == Alpha::Keep ? Bytes() : WithoutAlpha(image);
  const uint8_t* rows = alpha == Alpha::Keep ? image.data() : rgb.data();

  // An upper bound for the buffer; the write replaces `size` with the length used, to which the
  // file is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  Bytes file(size);
  if (!png_image_write_to_memory(&png, file.data(), &size, 0, rows, png.bottomUpStride(), nullptr)) {
    throw FormatError(png.message);
  }
  file.resize(size);
  file.shrink_to_fit();
  return file;
}

std::optional<Image> DecodePng(ByteView file, int maxSide) {
  PngImage png;
  if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) return std::nullopt;
  // The header already gives the size, so too large an image is refused before its pixels are
  // allocated.
  if (std::max(png.width, png.height) > static_cast<uint32_t>(maxSide)) return std::nullopt;
  png.format = PNG_FORMAT_RGBA;
  Image image(png.width, png.height);
  if (!png_image_finish_read(&png, nullptr, image.data(), png.bottomUpStride(), nullptr)) return std::nullopt;
  return image;
}

}  // namespace Engine
