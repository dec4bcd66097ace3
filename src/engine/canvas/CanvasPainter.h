#pragma once

#include "engine/canvas/CanvasSystem.h"
#include "engine/render/RenderDevice.h"

namespace Engine {

class Fonts;

/// Draws the canvases from one mesh in screen pixels, which it keeps until they change. A new draw call begins only
/// where a picture or an icon needs another texture.
class CanvasPainter {
 public:
  CanvasPainter(Runtime& runtime, CanvasSystem& canvases);

 private:
  struct Batch {
    const Texture* texture = nullptr;
    int firstIndex = 0;
    int indexCount = 0;
  };

  void Draw(RenderDevice& device);
  void Rebuild();
  void Gather();
  void Append(const CanvasSystem::Entry& entry);

  CanvasSystem& canvases;
  Fonts& fonts;
  Material material{"ui/Canvas"};
  Mesh mesh;
  std::vector<Batch> batches;
  int builtRevision = -1;

  // The mesh's streams. assets/shaders/ui/Canvas.glsl says what they carry.
  std::vector<float3> positions, styles;
  std::vector<float4> clips;
  std::vector<Color32> colors;
  std::vector<float2> uvs[Mesh::uvChannelCount];
  std::vector<int> indices;
};

}  // namespace Engine
