#pragma once

#include "engine/render/RenderDevice.h"

namespace Engine {

/// Plain coloured lines and quads that are shown for one frame.
class Sketch {
 public:
  explicit Sketch(std::string_view shaderName) : material(shaderName) {}

  void Line(float3 from, float3 to, Color color) { lines.Add({from, to}, color); }
  void Quad(float3 a, float3 b, float3 c, float3 d, Color color) { triangles.Add({a, b, c, c, d, a}, color); }
  /// In the plane z = 0.
  void Fill(const Rect& rect, Color color);

  bool empty() const { return lines.points.empty() && triangles.points.empty(); }
  /// Into the device's current pass, the lines over the quads.
  void Draw(RenderDevice& device);
  void Clear();

 private:
  struct Batch {
    void Add(std::initializer_list<float3> corners, Color color);

    std::vector<float3> points;
    std::vector<Color32> colors;
    std::vector<int> indices;
    Mesh mesh;
  };

  Material material;
  Batch lines;
  Batch triangles;
};

}  // namespace Engine
