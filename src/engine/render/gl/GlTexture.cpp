/*
 * Keeps the GL side of textures and render targets. GlTexture::Bind makes, uploads and binds a
 * texture on demand. A GlFramebuffer has a `resolved` framebuffer on top of such textures and,
 * with more than one sample, a `multisampled` one on renderbuffers, which Resolve copies into the
 * first. Several functions here leave another framebuffer bound or the scissor off, so callers set
 * those again.
 */
#include "engine/render/gl/GlTexture.h"

#include <fmt/core.h>

#include <bit>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

GLenum StorageOf(TextureFormat format) {
  switch (format) {
    case TextureFormat::R8: return GL_R8;
    case TextureFormat::Depth24: return GL_DEPTH_COMPONENT24;
    default: return GL_RGBA8;
  }
}

void SetSampling(Filter filter, Wrap wrap) {
  const GLint magnify = filter == Filter::Point ? GL_NEAREST : GL_LINEAR;
  const GLint edge = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  filter == Filter::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE,
                  filter == Filter::Compare ? GL_COMPARE_REF_TO_TEXTURE : GL_NONE);
}

void ClearBoundFramebuffer() {
  // glClear is limited by both the scissor and the depth mask.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

GlTexture::GlTexture(const GlContextRef& context, const Texture& texture) : GlCopy(context) {
  const auto longerSide = static_cast<unsigned>(std::max(texture.width(), texture.height()));
  // Storage from glTexStorage2D cannot grow later, while `filter` can change. So a texture with
  // pixels of its own gets all levels at once; one that the device draws gets them only if it
  // starts as Trilinear.
  const bool mayNeedMipmaps = texture.filter == Filter::Trilinear || !texture.drawnByDevice();
  // 300 pixels need bit_width(300) = 9 levels: 300, 150, 75, 37, 18, 9, 4, 2, 1.
  const int levels = mayNeedMipmaps ? static_cast<int>(std::bit_width(longerSide)) : 1;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexStorage2D(GL_TEXTURE_2D, levels, StorageOf(texture.format()), texture.width(), texture.height());
}

GlTexture::~GlTexture() {
  // Names from a dead context may by now belong to the objects of another one.
  if (contextAlive()) glDeleteTextures(1, &name);
}

GlTexture& GlTexture::Bind(const Texture& texture, const GlContextRef& context) {
  GlTexture& copy = In<GlTexture>(texture.deviceSlot, context, texture);
  glBindTexture(GL_TEXTURE_2D, copy.name);

  const bool newPixels = std::exchange(texture.deviceSlot.stale, false);
  // A texture drawn by the device has no bytes to send; its stale mark only leads to new mipmaps
  // below.
  if (newPixels && !texture.drawnByDevice()) {
    const GLenum layout = texture.format() == TextureFormat::R8 ? GL_RED : GL_RGBA;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), layout, GL_UNSIGNED_BYTE,
                    texture.bytes().data());
  }
  const std::pair wanted(texture.filter, texture.wrap);
  const bool newSampling = std::exchange(copy.sampling, wanted) != wanted;
  if (newSampling) SetSampling(texture.filter, texture.wrap);
  // New sampling counts too: while another filter was set, the smaller levels were not kept up to
  // date.
  if ((newPixels || newSampling) && texture.filter == Filter::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
  return copy;
}

GlFramebuffer::GlFramebuffer(const GlContextRef& context, const RenderTarget& target)
    : GlCopy(context), size(target.size()) {
  const int samples = std::min(target.description().samples, context->maxSamples);
  glGenFramebuffers(1, &resolved);
  if (samples > 1) glGenFramebuffers(1, &multisampled);
  if (target.format() != TextureFormat::Depth24) Attach(target, GL_COLOR_ATTACHMENT0, samples, context);
  if (target.depthTexture()) Attach(*target.depthTexture(), GL_DEPTH_ATTACHMENT, samples, context);

  for (const GLuint framebuffer : {resolved, multisampled}) {
    if (!framebuffer) continue;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      throw std::runtime_error(fmt::format("Cannot make a render target of {} x {} pixels", size.x, size.y));
    }
    // New storage holds undefined pixels until it is cleared.
    ClearBoundFramebuffer();
  }
}

GlFramebuffer::~GlFramebuffer() {
  if (!contextAlive()) return;
  glDeleteFramebuffers(1, &resolved);
  glDeleteFramebuffers(1, &multisampled);
  glDeleteRenderbuffers(static_cast<GLsizei>(renderbuffers.size()), renderbuffers.data());
}

GlFramebuffer& GlFramebuffer::Of(const RenderTarget& target, const GlContextRef& context) {
  return In<GlFramebuffer>(target.framebufferSlot, context, target);
}

bool GlFramebuffer::Resolve() {
  // The flag is cleared even without multisampling. True tells the caller that the framebuffer
  // bindings have changed.
  if (!std::exchange(hasNewSamples, false) || !multisampled) return false;
  // A blit obeys the scissor, which could cut off part of the copy.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  return true;
}

void GlFramebuffer::Attach(const Texture& texture, GLenum attachment, int samples, const GlContextRef& context) {
  glBindFramebuffer(GL_FRAMEBUFFER, resolved);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, GlTexture::Bind(texture, context).name, 0);
  if (!multisampled) return;

  // ES 3.0 has no multisampled textures, so the samples live in a renderbuffer, of the texture's
  // format because a resolve needs both to match.
  GLuint& renderbuffer = renderbuffers.emplace_back();
  glGenRenderbuffers(1, &renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, StorageOf(texture.format()), size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace Engine
