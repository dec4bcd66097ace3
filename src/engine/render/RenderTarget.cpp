/*
 * Builds a target as a texture, with a second one for depth if that is asked for and the target is
 * not itself depth.
 */
#include "engine/render/RenderTarget.h"

namespace Engine {

RenderTarget::RenderTarget(const TargetDescription& description)
    : Texture(WithoutPixels{}, description.size, description.format, description.filter), described(description) {
  // Both textures point back here for `Of`, so the target's address must not change.
  owner = this;
  if (description.depth && format() != TextureFormat::Depth24) {
    depthBuffer = Texture(WithoutPixels{}, size(), TextureFormat::Depth24, Filter::Point);
    depthBuffer->owner = this;
  }
}

const Texture* RenderTarget::depthTexture() const {
  if (format() == TextureFormat::Depth24) return this;
  return depthBuffer ? &*depthBuffer : nullptr;
}

}  // namespace Engine
