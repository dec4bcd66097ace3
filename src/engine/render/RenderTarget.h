#pragma once

#include <optional>

#include "engine/render/Texture.h"

namespace Engine {

/// A rectangle of pixels, counted from the bottom left.
struct PixelRect {
  int2 min{0};
  int2 size{0};

  bool operator==(const PixelRect&) const = default;
};

struct TargetDescription {
  int2 size{1};
  TextureFormat format = TextureFormat::Rgba8;  ///< `Depth24` makes a target that has no colour.
  bool depth = true;
  int samples = 1;  ///< The device clamps it to what it offers, and resolves the samples when they are read.
  Filter filter = Filter::Bilinear;

  bool operator==(const TargetDescription&) const = default;
};

/// A texture that is drawn into. It takes no memory until it is first used; its content is then transparent black.
class RenderTarget : public Texture {
 public:
  explicit RenderTarget(const TargetDescription& description);
  RenderTarget(RenderTarget&&) = delete;

  const TargetDescription& description() const { return described; }
  PixelRect rect() const { return {{0, 0}, size()}; }
  /// The depth buffer for shaders to read, or null when there is none.
  const Texture* depthTexture() const;

  /// The target that `texture` belongs to, or null.
  static const RenderTarget* Of(const Texture& texture) { return texture.owner; }

  mutable DeviceSlot framebufferSlot;

 private:
  TargetDescription described;
  std::optional<Texture> depthBuffer;
};

}  // namespace Engine
