#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"

namespace Engine {

/// Where a run of draws goes, and from where it is seen.
struct RenderPass {
  const RenderTarget* target = nullptr;  ///< Null is the screen.
  PixelRect viewport;
  std::optional<Color> clearColor;  ///< Clearing keeps within the viewport.
  bool clearDepth = false;
  float4x4 worldToView{1};  ///< The view looks along +z. A mirroring matrix is fine.
  float4x4 viewToClip{1};
  float time = 0;  ///< What shaders animate by, in seconds.
};

/// One mesh drawn once. A uniform takes its value from `properties`, else the material, else the globals, else zero.
struct DrawCall {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  float4x4 objectToWorld{1};
  const PropertyBlock* properties = nullptr;
  std::optional<PixelRect> scissor{};
  int firstIndex = 0;
  int indexCount = -1;             ///< Negative for all the rest.
  const Shader* shader = nullptr;  ///< In place of the material's.
};

/// Counts that only grow, until their reader resets them.
struct RenderStats {
  int64_t passes = 0;
  int64_t drawCalls = 0;
  int64_t triangles = 0;
};

/// What the renderer draws with.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  /// Passes do not nest: a draw goes to the pass that was begun last.
  void BeginPass(const RenderPass& pass);
  void Draw(DrawCall call);

  /// The bottom row comes first. A null `target` is the screen.
  virtual std::vector<Color32> ReadPixels(const RenderTarget* target, PixelRect rect) = 0;

  RenderStats stats;
  int maxTargetSide = 8192;  ///< The most pixels that a target can have each way.
  bool software = false;     ///< No graphics processor stands behind it, so every pixel is dear.

 protected:
  virtual void StartPass(const RenderPass& pass) = 0;
  /// `call` names its shader, and a range of indices that exists and is not empty.
  virtual void Submit(const DrawCall& call) = 0;
};

}  // namespace Engine
