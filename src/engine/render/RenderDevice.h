#pragma once

namespace Engine {

/// What the renderer draws with.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
};

}  // namespace Engine
