/*
 * Draws render passes with OpenGL ES. StartPass binds and perhaps clears the target and stores the
 * pass's matrices in `builtIns`; each Submit then picks a program, binds the mesh, fills the
 * uniforms and textures, sets the fixed state and draws. State carries what outlives one call,
 * such as the programs, the fallback textures and the framebuffer of the current pass. Binding a
 * texture can change the framebuffer, scissor and depth mask, so BindTexture restores the first
 * and Submit sets the others afterwards.
 */
#include "engine/render/gl/GlDevice.h"

#include <cstring>
#include <map>

#include "engine/core/Log.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTexture.h"

namespace Engine {
namespace {

const PropertyId objectToWorldId("_ObjectToWorld");
const PropertyId worldToViewId("_WorldToView");
const PropertyId viewToClipId("_ViewToClip");
const PropertyId worldToClipId("_WorldToClip");
const PropertyId cameraPosId("_CameraPos");
const PropertyId viewportId("_Viewport");
const PropertyId timeId("_Time");

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

// A negative determinant means an odd number of flipped axes: scale (-1, 1, 1) gives -1, while
// (-1, -1, 1) gives 1 and is only a turn.
bool Mirrors(const float4x4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

bool IsSoftwareRasteriser() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}

void SetScissor(const std::optional<PixelRect>& rect) {
  Switch(GL_SCISSOR_TEST, rect.has_value());
  // GL refuses a negative size and would keep the rectangle before it; clamped to 0, the scissor
  // lets nothing through.
  if (rect) glScissor(rect->min.x, rect->min.y, std::max(rect->size.x, 0), std::max(rect->size.y, 0));
}

void SetBlend(BlendMode blend) {
  Switch(GL_BLEND, blend != BlendMode::Off);
  glBlendEquation(blend == BlendMode::Max ? GL_MAX : GL_FUNC_ADD);
  switch (blend) {
    case BlendMode::Off:
    case BlendMode::Max: break;
    case BlendMode::Alpha:
      // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 stores 0.5 + 0.5 * 0.5 =
      // 0.75, where GL_SRC_ALPHA would give 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Add: glBlendFunc(GL_ONE, GL_ONE); break;
    case BlendMode::Under: glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE); break;
    case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
  }
}

// Space is left-handed and projections keep it so: front faces are clockwise, unless something mirrors them.
void SetState(const RenderState& state, bool mirrored) {
  SetBlend(state.blend);
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  Switch(GL_CULL_FACE, state.cull != CullMode::Off);
  glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  // GL writes no depth while the depth test is off, so a state that only writes keeps it on with
  // GL_ALWAYS.
  Switch(GL_DEPTH_TEST, state.depthTest || state.depthWrite);
  glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(state.depthWrite);
  Switch(GL_POLYGON_OFFSET_FILL, state.depthOffset != 0);
  glPolygonOffset(state.depthOffset, state.depthOffset);
}

}  // namespace

struct GlDevice::State {
  GlProgram& ProgramFor(const DrawCall& call);
  const PropertyValue* Find(PropertyId id, const DrawCall& call) const;
  void BindTexture(const GlProgram::Uniform& sampler, const PropertyValue* value);
  void BindPassTarget();

  // Declared first and so destroyed last: the GL copies of the fallback textures below still find
  // it alive and delete their names.
  std::shared_ptr<GlContext> context = std::make_shared<GlContext>();
  std::multimap<const Shader*, GlProgram> programs;
  Texture white{{1, 1}};
  // Stands in where a shadow sampler has no texture. Its depth is cleared to GL's default of 1, so
  // the default comparison, less or equal, passes everywhere.
  RenderTarget farDepth{{.format = TextureFormat::Depth24, .filter = Filter::Compare}};
  PropertyBlock builtIns;
  GLuint passFramebuffer = 0;
  bool passMirrors = false;
};

GlProgram& GlDevice::State::ProgramFor(const DrawCall& call) {
  const std::vector<std::string>& keywords = call.material->keywords();
  const auto [first, last] = programs.equal_range(call.shader);
  const auto found = std::find_if(first, last, [&](const auto& entry) { return entry.second.keywords == keywords; });
  if (found != last) return found->second;
  return programs.emplace(std::piecewise_construct, std::tuple(call.shader), std::tie(*call.shader, keywords))->second;
}

const PropertyValue* GlDevice::State::Find(PropertyId id, const DrawCall& call) const {
  // The first block that has the id wins, so neither a draw call nor a material can replace a
  // built-in value.
  const PropertyBlock* blocks[] = {&builtIns, call.properties, call.material, &ShaderGlobals()};
  for (const PropertyBlock* block : blocks) {
    if (const PropertyValue* value = block ? block->Find(id) : nullptr) return value;
  }
  return nullptr;
}

void GlDevice::State::BindTexture(const GlProgram::Uniform& sampler, const PropertyValue* value) {
  const Texture* const* given = std::get_if<const Texture*>(value);
  const Texture& fallback = sampler.type == GL_SAMPLER_2D_SHADOW ? farDepth : white;
  const Texture& texture = given && *given ? **given : fallback;

  // The unit comes first because the texture bindings below, even that of a texture made on the
  // way, go to the active one.
  glActiveTexture(GL_TEXTURE0 + sampler.unit);
  if (const RenderTarget* target = RenderTarget::Of(texture)) {
    // Asked before Of, which may make the framebuffer and clear the stale mark on the way. Both
    // that and a resolve leave another framebuffer bound, so the pass's own goes back.
    const bool isNew = !texture.deviceSlot.copy || texture.deviceSlot.stale;
    if (GlFramebuffer::Of(*target, context).Resolve() || isNew) BindPassTarget();
  }
  GlTexture::Bind(texture, context);
}

void GlDevice::State::BindPassTarget() { glBindFramebuffer(GL_FRAMEBUFFER, passFramebuffer); }

GlDevice::GlDevice() : state(std::make_unique<State>()) {
  glGetIntegerv(GL_MAX_SAMPLES, &state->context->maxSamples);
  for (const GLenum limit : {GL_MAX_TEXTURE_SIZE, GL_MAX_RENDERBUFFER_SIZE}) {
    GLint side = 0;
    glGetIntegerv(limit, &side);
    maxTargetSide = std::min(maxTargetSide, side);
  }
  software = IsSoftwareRasteriser();
  // Rows of one-byte pixels are packed: with GL's default of 4, a row 3 wide would be read as 4
  // bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
  // What a shader reads when a mesh lacks the stream and GlMesh disables its array.
  glVertexAttrib4f(Mesh::Tangents, 0, 0, 0, 0);
  glVertexAttrib4f(Mesh::Colors, 1, 1, 1, 1);
  state->white.SetPixel(0, 0, Color32(255));
}

GlDevice::~GlDevice() = default;

std::vector<Color32> GlDevice::ReadPixels(const RenderTarget* target, PixelRect rect) {
  GLuint source = 0;
  if (target) {
    GlFramebuffer& framebuffer = GlFramebuffer::Of(*target, state->context);
    framebuffer.Resolve();
    source = framebuffer.resolved;
  }
  std::vector<Color32> pixels(static_cast<size_t>(rect.size.x) * rect.size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, source);
  glReadPixels(rect.min.x, rect.min.y, rect.size.x, rect.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void GlDevice::StartPass(const RenderPass& pass) {
  state->passFramebuffer = 0;
  if (pass.target) {
    GlFramebuffer& framebuffer = GlFramebuffer::Of(*pass.target, state->context);
    // Makes the next read of the target resolve its samples and, with the stale mark, rebuild its
    // mipmaps.
    framebuffer.hasNewSamples = true;
    pass.target->deviceSlot.stale = true;
    state->passFramebuffer = framebuffer.drawn();
  }
  state->BindPassTarget();
  glViewport(pass.viewport.min.x, pass.viewport.min.y, pass.viewport.size.x, pass.viewport.size.y);

  if (pass.clearColor || pass.clearDepth) {
    const Color color = pass.clearColor.value_or(Color(0));
    // glClear ignores the viewport but obeys the scissor and the depth mask, which the last draw
    // may have left off.
    SetScissor(pass.viewport);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear((pass.clearColor ? GL_COLOR_BUFFER_BIT : 0) | (pass.clearDepth ? GL_DEPTH_BUFFER_BIT : 0));
  }

  PropertyBlock& builtIns = state->builtIns;
  builtIns.SetMatrix(worldToViewId, pass.worldToView);
  builtIns.SetMatrix(viewToClipId, pass.viewToClip);
  builtIns.SetMatrix(worldToClipId, pass.viewToClip * pass.worldToView);
  // The last column of the inverse is where the view's origin lies in the world.
  builtIns.SetVector(cameraPosId, glm::inverse(pass.worldToView)[3]);
  builtIns.SetVector(viewportId, {pass.viewport.min, pass.viewport.size});
  builtIns.SetFloat(timeId, pass.time);
  state->passMirrors = Mirrors(pass.worldToView);
}

void GlDevice::Submit(const DrawCall& call) {
  GlProgram& program = state->ProgramFor(call);
  if (!program.valid) return;
  if (!GlMesh::Bind(*call.mesh, state->context)) {
    Log::Error("A mesh drawn with {} has an index beyond its vertices", call.shader->name());
    return;
  }

  glUseProgram(program.name);
  state->builtIns.SetMatrix(objectToWorldId, call.objectToWorld);
  for (GlProgram::Uniform& uniform : program.uniforms) {
    const PropertyValue* value = state->Find(uniform.id, call);
    if (uniform.isSampler()) {
      state->BindTexture(uniform, value);
    } else {
      uniform.Send(value);
    }
  }
  // Two mirrors cancel out, so the winding flips only when exactly one of view and object mirrors.
  SetState(call.shader->state(), state->passMirrors != Mirrors(call.objectToWorld));
  SetScissor(call.scissor);

  if (call.shader->state().points) return glDrawArrays(GL_POINTS, 0, call.mesh->vertexCount());
  const GLenum mode = call.mesh->topology() == Topology::Lines ? GL_LINES : GL_TRIANGLES;
  glDrawElements(mode, call.indexCount, GL_UNSIGNED_INT, reinterpret_cast<const void*>(call.firstIndex * sizeof(int)));
}

}  // namespace Engine
