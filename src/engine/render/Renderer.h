#pragma once

#include "engine/core/Event.h"
#include "engine/render/Sketch.h"
#include "engine/render/View.h"

namespace Engine {

class Camera;
class MeshRenderer;
class Runtime;
struct Image;

struct QualitySettings {
  int antiAliasing = 1;     ///< Samples a pixel that are asked of the screen.
  bool smoothEdges = true;  ///< Whether camera pipelines spend a pass on smoothing edges.
  bool lavish = true;       ///< Whether they may supersample too, which a software device cannot afford.
};

/// The service that draws each frame: the live cameras, then the overlay. While `Runtime::drawing` is false it draws
/// nothing of its own accord, and a camera that waits for one render goes on waiting.
class Renderer {
 public:
  explicit Renderer(Runtime& runtime);

  /// Shows a mesh to every camera in this frame only. What it is given must last until the frame is drawn.
  void DrawMesh(const Mesh& mesh, const float4x4& objectToWorld, const Material& material, int layer = 0,
                const PropertyBlock* properties = nullptr);

  /// Covers `destination` (null is the screen) through `material`, or with a plain copy. The shader reads `source` as
  /// `_MainTex`, and `_MainTex_TexelSize` is (1 / width, 1 / height, width, height).
  void Blit(const Texture* source, const RenderTarget* destination, const Material* material = nullptr);
  /// The same over the viewport of a pass.
  void Blit(const Texture* source, const RenderPass& pass, const Material* material = nullptr);

  /// The bottom row comes first. A null `source` is the screen.
  std::vector<Color32> ReadPixels(const RenderTarget* source, PixelRect rect);
  std::vector<Color32> ReadPixels(const RenderTarget* source) { return ReadPixels(source, RectOf(source)); }
  /// The same as a picture.
  Image ReadImage(const RenderTarget* source, PixelRect rect);
  Image ReadImage(const RenderTarget* source);

  /// Begins the view's pass and draws the meshes that it sees, in order.
  void Draw(const View& view);
  /// All of a target, or of the screen for null.
  PixelRect RectOf(const RenderTarget* target) const;
  /// A pass over all of it that clears nothing.
  RenderPass PassInto(const RenderTarget* target) const;

  /// The live camera that is drawn last on the screen, or null.
  Camera* mainCamera() const;

  RenderDevice& device;
  QualitySettings quality;

  /// Raised after the cameras, in a pass over the screen whose x and y are pixels from the bottom left. Listeners call
  /// `RenderDevice::Draw`, back to front, with shaders that test no depth.
  Event<RenderDevice&> onOverlay;

  Sketch worldSketch{"Flat"};   ///< In world space, as the main camera sees it, over the scene.
  Sketch screenSketch{"Flat"};  ///< In pixels, over the overlay.

 private:
  friend class Camera;
  friend class MeshRenderer;

  struct Submission {
    DrawCall call;
    int layer;
  };

  struct SortKey {
    int queue;
    float distance;
    size_t index;

    auto operator<=>(const SortKey&) const = default;
  };

  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);

  void DrawFrame();
  void DrawCameras();
  void DrawOverlay();
  void Gather(const View& view);

  Runtime& runtime;
  std::vector<Camera*> cameras;
  std::vector<Camera*> dueCameras;
  std::vector<MeshRenderer*> meshRenderers;
  std::vector<Submission> submissions;
  std::vector<DrawCall> visible;
  std::vector<SortKey> order;
  Mesh unitQuad;
  Material copyMaterial{"Copy"};
  PropertyBlock blitProperties;
};

}  // namespace Engine
