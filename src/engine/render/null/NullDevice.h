#pragma once

#include "engine/render/RenderDevice.h"

namespace Engine {

/// Draws nothing, and only counts. Whatever is read back is one opaque colour.
class NullDevice : public RenderDevice {
 public:
  static constexpr Color32 readBackColor{112, 160, 168, 255};

  std::vector<Color32> ReadPixels(const RenderTarget*, PixelRect rect) override {
    return std::vector<Color32>(static_cast<size_t>(rect.size.x) * rect.size.y, readBackColor);
  }

 protected:
  void StartPass(const RenderPass&) override {}
  void Submit(const DrawCall&) override {}
};

}  // namespace Engine
