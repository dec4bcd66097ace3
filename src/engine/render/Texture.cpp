/*
 * Holds an image's bytes in memory and marks the device's copy stale when they may change:
 * SetPixels goes through SetBytes, and that and SetPixel go through EditBytes, which sets the
 * mark.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

namespace Engine {

Texture::Texture(int2 size, TextureFormat format, Filter filter, Wrap wrap)
    : Texture(WithoutPixels{}, size, format, filter) {
  // The private constructor always clamps, so the wanted mode is set after it.
  this->wrap = wrap;
  data.resize(static_cast<size_t>(width()) * height() * (format == TextureFormat::R8 ? 1 : 4));
}

Texture::Texture(WithoutPixels, int2 size, TextureFormat format, Filter filter)
    : filter(filter), wrap(Wrap::Clamp), pixelSize(glm::max(size, 1)), pixelFormat(format) {}

std::span<uint8_t> Texture::EditBytes() {
  // Marked before the caller writes, so a span kept past the next draw changes bytes without a new
  // upload.
  deviceSlot.stale = true;
  return data;
}

void Texture::SetBytes(std::span<const uint8_t> values) {
  if (values.size() != data.size()) throw std::invalid_argument("The pixels do not fit the texture");
  std::ranges::copy(values, EditBytes().begin());
}

void Texture::SetPixels(std::span<const Color32> values) {
  SetBytes({reinterpret_cast<const uint8_t*>(values.data()), values.size_bytes()});
}

Color32 Texture::GetPixel(int x, int y) const {
  const uint8_t* pixel = &data[OffsetOf(x, y)];
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Texture::SetPixel(int x, int y, Color32 color) {
  uint8_t* pixel = &EditBytes()[OffsetOf(x, y)];
  for (int channel = 0; channel < 4; ++channel) pixel[channel] = color[channel];
}

size_t Texture::OffsetOf(int x, int y) const {
  const bool inside = x >= 0 && y >= 0 && x < width() && y < height();
  if (!inside || pixelFormat != TextureFormat::Rgba8 || drawnByDevice()) throw std::out_of_range("No such pixel");
  // Pixel (1, 2) of a texture 4 wide starts at byte (2 * 4 + 1) * 4 = 36.
  return (static_cast<size_t>(y) * width() + x) * 4;
}

}  // namespace Engine
