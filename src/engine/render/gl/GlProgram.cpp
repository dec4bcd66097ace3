/*
 * Compiles and links one variant of a shader and keeps a list of its uniforms. The constructor
 * attaches both stages, links and lists in that order and stops at the first failure, which is
 * logged and leaves `valid` false. Afterwards Send sets the uniforms that are not samplers, while
 * samplers keep the texture unit that ListUniforms gave them.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr int maxLogLength = 2048;
constexpr int maxNameLength = 128;

}  // namespace

GlProgram::GlProgram(const Shader& shader, const std::vector<std::string>& keywords) : keywords(keywords) {
  valid = Attach(shader, ShaderStage::Vertex) && Attach(shader, ShaderStage::Fragment) && Link(shader);
  if (valid) ListUniforms();
}

bool GlProgram::Attach(const Shader& shader, ShaderStage stage) {
  const std::string source = shader.Source(stage, keywords);
  const char* text = source.c_str();
  const GLuint object = glCreateShader(stage == ShaderStage::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
  glShaderSource(object, 1, &text, nullptr);
  glCompileShader(object);
  glAttachShader(name, object);

  GLint compiled = 0;
  glGetShaderiv(object, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char log[maxLogLength] = "";
    glGetShaderInfoLog(object, maxLogLength, nullptr, log);
    Log::Error("The shader {} does not compile: {}", shader.name(), log);
  }
  // An attached shader is only marked here; GL frees it together with the program.
  glDeleteShader(object);
  return compiled;
}

bool GlProgram::Link(const Shader& shader) {
  glLinkProgram(name);
  GLint linked = 0;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[maxLogLength] = "";
    glGetProgramInfoLog(name, maxLogLength, nullptr, log);
    Log::Error("The shader {} does not link: {}", shader.name(), log);
  }
  return linked;
}

void GlProgram::ListUniforms() {
  GLint count = 0;
  glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
  glUseProgram(name);
  int nextUnit = 0;
  for (int i = 0; i < count; ++i) {
    char uniformName[maxNameLength] = "";
    GLint arrayLength = 0;
    GLenum type = 0;
    glGetActiveUniform(name, i, maxNameLength, nullptr, &arrayLength, &type, uniformName);
    Uniform uniform{uniformName, glGetUniformLocation(name, uniformName), type};
    // Units are dealt out in GL's order, 0, 1, 2; other types keep -1, which is how isSampler
    // tells them apart.
    if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) glUniform1i(uniform.location, uniform.unit = nextUnit++);
    uniforms.push_back(uniform);
  }
}

void GlProgram::Uniform::Send(const PropertyValue* value) {
  const PropertyValue zero = type == GL_FLOAT_MAT4 ? PropertyValue(float4x4(0)) : PropertyValue(float4(0));
  // `zero` also shows which kind the type needs, so a missing value or one of the wrong kind is
  // sent as zero.
  if (!value || value->index() != zero.index()) value = &zero;
  // Uniforms keep their values in the program while others are used, so `sent` holds as long as
  // nothing else writes them.
  if (sent == *value) return;
  sent = *value;

  const float4* vector = std::get_if<float4>(value);
  switch (type) {
    case GL_FLOAT: glUniform1fv(location, 1, &vector->x); break;
    case GL_FLOAT_VEC2: glUniform2fv(location, 1, &vector->x); break;
    case GL_FLOAT_VEC3: glUniform3fv(location, 1, &vector->x); break;
    case GL_FLOAT_VEC4: glUniform4fv(location, 1, &vector->x); break;
    case GL_FLOAT_MAT4: glUniformMatrix4fv(location, 1, GL_FALSE, &std::get<float4x4>(*value)[0].x); break;
  }
}

}  // namespace Engine
