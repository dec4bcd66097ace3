#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

/// Points in a drawing's own space. As an outline it is closed, runs either way round and must not cross itself.
using Path = std::vector<float2>;

namespace Paths {

Path Circle(float2 center, float radius);
Path RoundedBox(float2 center, float2 size, float radius);
/// Cuts the corners of an outline until it is a smooth curve.
Path Smoothed(Path outline);
/// Rounds each corner of an outline, starting `reach` before it.
Path Rounded(const Path& outline, float reach);

}  // namespace Paths

/// Flat shapes and lines, painted in the order of adding and tinted by the graphic's colour. Their edges are smooth at
/// any scale.
class Drawing : public Graphic {
 public:
  /// `blur` is the width of the edge, for shadows; the least is one pixel.
  Drawing& Fill(Path outline, const Color& color, float blur = 0);
  /// With round ends and joints, so the colour should be opaque.
  Drawing& Line(const Path& points, float width, const Color& color);
  void Clear();

  void OnMoved() override { SetVerticesDirty(); }

 protected:
  void BuildMesh(UiMesh& mesh) override;

 private:
  struct Shape {
    Path outline;  ///< Anticlockwise.
    std::vector<int> triangles;
    Color color;
    float blur;
  };

  std::vector<Shape> shapes;
};

}  // namespace Engine
