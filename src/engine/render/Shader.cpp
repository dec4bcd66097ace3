#include "engine/render/Shader.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/host/Assets.h"

namespace Engine {
namespace {

template <class T>
bool Choose(const std::string& word, T& choice, std::initializer_list<std::pair<std::string_view, T>> options) {
  for (const auto& option : options) {
    if (option.first != word) continue;
    choice = option.second;
    return true;
  }
  return false;
}

}  // namespace

const Shader& Shader::Named(std::string_view name) {
  // A map's nodes never move, so the references handed out stay good as more shaders are added.
  static std::map<std::string, Shader, std::less<>> shaders;
  const auto found = shaders.find(name);
  return found != shaders.end() ? found->second : shaders.emplace(name, Shader(name)).first->second;
}

bool Shader::HasTag(std::string_view tag) const {
  const std::vector<std::string>& tags = content().tags;
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

std::string Shader::Source(ShaderStage stage, const std::vector<std::string>& keywords) const {
  std::string source = "#version 300 es\n";
  source += stage == ShaderStage::Vertex ? "#define VERTEX\n" : "#define FRAGMENT\n";
  for (const std::string& keyword : keywords) source += "#define " + keyword + "\n";
  return source + content().text;
}

const Shader::Content& Shader::content() const {
  // Reads into a local first: if Append throws, `loaded` stays empty and the next call tries
  // again.
  if (!loaded) {
    Content read;
    read.Append("shaders/include/Prelude.glsl");
    read.Append("shaders/" + fileName + ".glsl");
    loaded = std::move(read);
  }
  return *loaded;
}

void Shader::Content::Append(const std::string& file) {
  if (std::ranges::find(files, file) != files.end()) return;
  // Noted before its lines are read, so that files which include each other come to an end.
  files.push_back(file);

  constexpr std::string_view include = "#include \"";
  std::istringstream lines(Assets::ReadText(file));
  int lineNumber = 1;
  const auto markLine = [&] { text += "#line " + std::to_string(lineNumber) + "\n"; };
  markLine();
  for (std::string line; std::getline(lines, line);) {
    ++lineNumber;
    if (line.starts_with(include)) {
      Append("shaders/include/" + line.substr(include.size(), line.rfind('"') - include.size()));
      markLine();
    } else if (line.starts_with("#pragma ")) {
      if (!ApplyPragma(line)) throw AssetError(file, "cannot understand " + line);
      text += "\n";
    } else {
      text += line + "\n";
    }
  }
}

bool Shader::Content::ApplyPragma(const std::string& line) {
  std::istringstream words(line);
  std::string pragma, key, value;
  words >> pragma >> key;
  if (key == "offset") return static_cast<bool>(words >> state.depthOffset);

  words >> value;
  if (key == "tag") return !tags.emplace_back(value).empty();
  const auto onOrOff = [&](bool& flag) { return Choose(value, flag, {{"on", true}, {"off", false}}); };
  if (key == "ztest") return onOrOff(state.depthTest);
  if (key == "zwrite") return onOrOff(state.depthWrite);
  if (key == "points") return onOrOff(state.points);
  if (key == "cull") {
    return Choose(value, state.cull, {{"back", CullMode::Back}, {"front", CullMode::Front}, {"off", CullMode::Off}});
  }
  if (key == "blend") {
    using enum BlendMode;
    return Choose(value, state.blend,
                  {{"off", Off},
                   {"alpha", Alpha},
                   {"premultiplied", Premultiplied},
                   {"add", Add},
                   {"multiply", Multiply},
                   {"under", Under},
                   {"max", Max}});
  }
  using namespace RenderQueue;
  const bool isQueue =
      key == "queue" &&
      Choose(value, queue,
             {{"background", background}, {"opaque", opaque}, {"transparent", transparent}, {"overlay", overlay}});
  if (int shift = 0; words >> shift) queue += shift;
  return isQueue;
}

}  // namespace Engine
