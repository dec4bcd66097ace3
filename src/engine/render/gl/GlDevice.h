#pragma once

#include <memory>

#include "engine/render/RenderDevice.h"

namespace Engine {

/// Draws with OpenGL ES 3.0. One context must be current for all of its life; the screen is framebuffer 0.
class GlDevice : public RenderDevice {
 public:
  GlDevice();
  ~GlDevice() override;

  std::vector<Color32> ReadPixels(const RenderTarget* target, PixelRect rect) override;

 protected:
  void StartPass(const RenderPass& pass) override;
  void Submit(const DrawCall& call) override;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace Engine
