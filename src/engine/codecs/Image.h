#pragma once

#include <array>
#include <optional>

#include "engine/codecs/Bytes.h"

namespace Engine {

/// A picture in memory: 8-bit RGBA, not premultiplied. Row 0 is the bottom one, as in a texture and on the screen.
struct Image {
  using Pixel = std::array<uint8_t, 4>;

  Image() = default;
  Image(int width, int height, Pixel fill = {0, 0, 0, 0})
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  uint8_t* data() { return reinterpret_cast<uint8_t*>(pixels.data()); }
  const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(pixels.data()); }
  bool empty() const { return pixels.empty(); }
  bool operator==(const Image&) const = default;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

enum class Alpha : bool { Drop, Keep };

/// The decoders refuse a wider or higher picture before they allocate anything for it.
inline constexpr int defaultMaxImageSide = 4096;

// The encoders throw `FormatError` for an empty image; the decoders give nothing for damaged data. Any thread.

Bytes EncodePng(const Image& image, Alpha alpha = Alpha::Keep);
std::optional<Image> DecodePng(ByteView file, int maxSide = defaultMaxImageSide);

/// `quality` runs from 1 to 100.
Bytes EncodeJpeg(const Image& image, int quality);
std::optional<Image> DecodeJpeg(ByteView file, int maxSide = defaultMaxImageSide);

}  // namespace Engine
