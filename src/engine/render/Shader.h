#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Meshes are drawn in ascending order of queue; within one, those that blend are drawn the farthest first.
namespace RenderQueue {
inline constexpr int background = 1000;
inline constexpr int opaque = 2000;
inline constexpr int transparent = 3000;
inline constexpr int overlay = 4000;
}  // namespace RenderQueue

enum class BlendMode { Off, Alpha, Premultiplied, Add, Multiply, Under, Max };
enum class CullMode { Back, Front, Off };

struct RenderState {
  BlendMode blend = BlendMode::Off;
  CullMode cull = CullMode::Back;
  bool depthTest = true;
  bool depthWrite = true;
  bool points = false;    ///< Draws each vertex as a point, and no triangles.
  float depthOffset = 0;  ///< Negative pulls a surface in front of one that it lies on.

  bool operator==(const RenderState&) const = default;
};

enum class ShaderStage { Vertex, Fragment };

/// One file of assets/shaders, read when it is first needed. assets/shaders/include/Prelude.glsl describes the format.
class Shader {
 public:
  /// "ui/Text" is shaders/ui/Text.glsl. There is one shader of each name, and it lasts as long as the process.
  static const Shader& Named(std::string_view name);

  const std::string& name() const { return fileName; }

  // These throw `AssetError` when the file is missing or damaged.
  const RenderState& state() const { return content().state; }
  int queue() const { return content().queue; }
  bool HasTag(std::string_view tag) const;
  /// The whole GLSL ES 3.00 text of one stage, with each keyword defined as a macro.
  std::string Source(ShaderStage stage, const std::vector<std::string>& keywords = {}) const;

 private:
  struct Content {
    RenderState state;
    int queue = RenderQueue::opaque;
    std::vector<std::string> tags;
    std::vector<std::string> files;
    std::string text;

    void Append(const std::string& file);
    bool ApplyPragma(const std::string& line);
  };

  explicit Shader(std::string_view name) : fileName(name) {}
  const Content& content() const;

  std::string fileName;
  mutable std::optional<Content> loaded;
};

}  // namespace Engine
