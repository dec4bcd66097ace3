/*
 * Compiles the shaders of the asset folder in two ways: by drawing with them in the engine, first
 * without and then with their keywords, and by feeding both stages to glslangValidator. The
 * keywords come from the shader's own source, so a new shader or macro is covered without a change
 * here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>

#include "engine/render/Renderer.h"
#include "support/TestEngine.h"

namespace Isleforge {
namespace {

std::vector<std::string> ShaderNames() {
  const std::filesystem::path folder = BuildPath("assets/shaders");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).replace_extension().string();
    if (entry.path().extension() == ".glsl" && !name.starts_with("include/")) names.push_back(name);
  }
  return names;
}

/// The macros that a shader asks about and does not define itself.
std::vector<std::string> KeywordsOf(const Shader& shader) {
  const std::string source = shader.Source(ShaderStage::Vertex);
  static const std::regex question(R"(#ifn?def (\w+))");
  std::set<std::string> keywords;
  // The iterator points into both the string and the regex, so both need names that outlive the
  // loop.
  for (std::sregex_iterator match(source.begin(), source.end(), question), end; match != end; ++match) {
    const std::string word = (*match)[1];
    if (word != "FRAGMENT" && source.find("#define " + word) == std::string::npos) keywords.insert(word);
  }
  return {keywords.begin(), keywords.end()};
}

bool ReferenceCompilerAccepts(const std::string& source, ShaderStage stage) {
  FILE* compiler = popen(
      stage == ShaderStage::Vertex ? "glslangValidator --stdin -S vert" : "glslangValidator --stdin -S frag", "w");
  // popen succeeds even if the tool is not installed; the shell then exits with 127, and the
  // comparison with zero below gives false.
  if (!compiler) return false;
  fputs(source.c_str(), compiler);
  return pclose(compiler) == 0;
}

TEST(Shaders, AllCompileWithAndWithoutTheirKeywords) {
  TestEngine engine(Graphics::Gl, {16, 16});
  const std::vector<std::string> names = ShaderNames();
  // A wrong or empty folder would let the loop below pass without testing anything.
  ASSERT_THAT(names, testing::Contains("world/Sea"));

  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Material material(name);
    // Drawing makes the engine compile the shader; errors on the way are caught by the check of
    // the log at the end.
    engine.runtime.Service<Renderer>().Blit(nullptr, nullptr, &material);
    for (const std::string& keyword : KeywordsOf(material.shader())) material.SetKeyword(keyword, true);
    engine.runtime.Service<Renderer>().Blit(nullptr, nullptr, &material);

    for (const ShaderStage stage : {ShaderStage::Vertex, ShaderStage::Fragment}) {
      EXPECT_TRUE(ReferenceCompilerAccepts(material.shader().Source(stage, material.keywords()), stage));
    }
  }
  EXPECT_THAT(engine.log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace Isleforge
