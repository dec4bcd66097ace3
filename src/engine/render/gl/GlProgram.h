#pragma once

#include <GLES3/gl3.h>

#include <optional>

#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"

namespace Engine {

/// A shader linked for one set of keywords. One that does not compile logs why, once, and is not `valid`.
class GlProgram {
 public:
  struct Uniform {
    /// Hands GL a number, a vector or a matrix unless it has that value already. Null is zero. The program is in use.
    void Send(const PropertyValue* value);
    bool isSampler() const { return unit >= 0; }

    PropertyId id;
    GLint location;
    GLenum type;
    int unit = -1;
    std::optional<PropertyValue> sent{};
  };

  GlProgram(const Shader& shader, const std::vector<std::string>& keywords);
  ~GlProgram() { glDeleteProgram(name); }
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint name = glCreateProgram();
  bool valid = false;
  std::vector<std::string> keywords;
  std::vector<Uniform> uniforms;

 private:
  bool Attach(const Shader& shader, ShaderStage stage);
  bool Link(const Shader& shader);
  void ListUniforms();
};

}  // namespace Engine
