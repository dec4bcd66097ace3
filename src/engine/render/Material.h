#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"

namespace Engine {

/// A shader with values for its uniforms. Renderers borrow it, so it must outlive them.
class Material : public PropertyBlock {
 public:
  explicit Material(const Shader& shader) : usedShader(&shader) {}
  explicit Material(std::string_view shaderName) : Material(Shader::Named(shaderName)) {}

  const Shader& shader() const { return *usedShader; }

  /// A keyword is a macro that the shader is compiled with.
  void SetKeyword(const std::string& keyword, bool on) {
    std::erase(enabledKeywords, keyword);
    if (on) enabledKeywords.insert(std::ranges::upper_bound(enabledKeywords, keyword), keyword);
  }
  const std::vector<std::string>& keywords() const { return enabledKeywords; }

 private:
  const Shader* usedShader;
  std::vector<std::string> enabledKeywords;
};

}  // namespace Engine
