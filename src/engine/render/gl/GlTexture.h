#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/render/gl/GlCopy.h"

namespace Engine {

class GlTexture : public GlCopy {
 public:
  GlTexture(const GlContextRef& context, const Texture& texture);
  ~GlTexture() override;

  /// Binds it to the active unit, with its pixels, mipmaps and sampling up to date.
  static GlTexture& Bind(const Texture& texture, const GlContextRef& context);

  GLuint name = 0;

 private:
  std::optional<std::pair<Filter, Wrap>> sampling;
};

/// The framebuffer of a render target, with a second one in front of it when the target is multisampled.
class GlFramebuffer : public GlCopy {
 public:
  GlFramebuffer(const GlContextRef& context, const RenderTarget& target);
  ~GlFramebuffer() override;

  static GlFramebuffer& Of(const RenderTarget& target, const GlContextRef& context);

  GLuint drawn() const { return multisampled ? multisampled : resolved; }
  /// Brings the textures up to date with the samples. True if that changed which framebuffers are bound.
  bool Resolve();

  GLuint resolved = 0;
  bool hasNewSamples = false;

 private:
  void Attach(const Texture& texture, GLenum attachment, int samples, const GlContextRef& context);

  int2 size;
  GLuint multisampled = 0;
  std::vector<GLuint> renderbuffers;
};

}  // namespace Engine
