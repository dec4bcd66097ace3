#pragma once

#include <span>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/DeviceCopy.h"

namespace Engine {

class RenderTarget;

enum class TextureFormat {
  Rgba8,
  R8,       ///< Shaders read it from the red channel.
  Depth24,  ///< Only for render targets.
};

enum class Filter {
  Point,
  Bilinear,
  Trilinear,  ///< With mipmaps, which the device keeps up to date.
  Compare,    ///< For a depth texture that shaders read as a `sampler2DShadow`.
};

enum class Wrap { Clamp, Repeat };

/// An image that shaders can read. Row 0 is the bottom one, at v = 0. A device uploads it when it is next drawn with.
class Texture {
 public:
  /// All zero.
  explicit Texture(int2 size, TextureFormat format = TextureFormat::Rgba8, Filter filter = Filter::Bilinear,
                   Wrap wrap = Wrap::Clamp);

  int2 size() const { return pixelSize; }
  int width() const { return pixelSize.x; }
  int height() const { return pixelSize.y; }
  float2 texelSize() const { return 1.f / float2(pixelSize); }
  TextureFormat format() const { return pixelFormat; }
  /// Whether only the device has its pixels, as with the textures of a render target.
  bool drawnByDevice() const { return data.empty(); }

  /// Row after row, four bytes a pixel or one.
  std::span<const uint8_t> bytes() const { return data; }
  /// The same, to be changed before the next draw.
  std::span<uint8_t> EditBytes();
  /// These throw `std::invalid_argument` unless the values fill the texture exactly.
  void SetBytes(std::span<const uint8_t> values);
  void SetPixels(std::span<const Color32> values);

  /// For `Rgba8` textures.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);

  Filter filter;
  Wrap wrap;
  mutable DeviceSlot deviceSlot;

 private:
  friend class RenderTarget;
  struct WithoutPixels {};
  Texture(WithoutPixels, int2 size, TextureFormat format, Filter filter);

  size_t OffsetOf(int x, int y) const;

  const RenderTarget* owner = nullptr;
  int2 pixelSize;
  TextureFormat pixelFormat;
  std::vector<uint8_t> data;
};

}  // namespace Engine
