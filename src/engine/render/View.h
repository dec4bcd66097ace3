#pragma once

#include "engine/render/RenderDevice.h"

namespace Engine {

/// A pass, and which of the scene's meshes it draws.
struct View {
  RenderPass pass;
  uint32_t cullingMask = ~0u;  ///< One bit a layer.

  bool sortOpaqueByDistance = true;
  std::string_view tag;                 ///< When not empty, only meshes whose shader has this tag are drawn.
  const Shader* replacement = nullptr;  ///< Draws in place of each material's shader.
};

}  // namespace Engine
