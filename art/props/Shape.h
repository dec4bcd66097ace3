#pragma once

#include <vector>

#include "art/props/Paints.h"

namespace Isleforge::PropArt {

/// A convex figure on a wall: x runs along the wall and y up it.
using Outline = std::vector<float2>;

Outline Rectangle(float halfWidth, float bottom, float top);
/// A rectangle whose top is a half circle.
Outline Arch(float halfWidth, float bottom, float top, int segments = 5);
Outline Circle(float radius, float centreY, int sides = 10);
/// The same figure, `margin` larger all round.
Outline Grown(const Outline& outline, float margin);

/// A mesh in the making. Lengths are the kit's raw units, 254 to a block: x points the way the prop faces, y up and z
/// along the wall behind it. Every call returns the shape, so that they chain.
class Shape {
 public:
  struct Vertex {
    bool operator==(const Vertex&) const = default;

    float3 position;
    float3 normal;
    Paint paint;
  };

  enum class Shading { Flat, Smooth };

  /// Convex, and seen from the side that `facing` points to.
  Shape& Polygon(Paint paint, float3 facing, const std::vector<float3>& points);
  /// Seen from both sides.
  Shape& Sheet(Paint paint, const std::vector<float3>& points);
  /// Stands on something, so it has no bottom.
  Shape& Box(Paint paint, float3 min, float3 max);
  /// A thin bar with open ends.
  Shape& Rod(Paint paint, float3 from, float3 to, float radius, int sides = 3);
  /// Turned about the upright through `foot`. The profile is (radius, height), from the bottom up.
  Shape& Lathe(Paint paint, float3 foot, int sides, const std::vector<float2>& profile,
               Shading shading = Shading::Flat);
  /// Smooth and round.
  Shape& Ball(Paint paint, float3 centre, float3 radii, int sides = 6);
  /// The cheapest thing that reads as a dot from above. It is open below, so it should sit on something.
  Shape& Bud(Paint paint, float3 centre, float radius);

  // On a wall; `out` is how far in front of it.

  Shape& Panel(Paint paint, const Outline& outline, float out, float along = 0);
  /// A panel with sides that reach back into the wall.
  Shape& Slab(Paint paint, const Outline& outline, float out, float along = 0);
  /// A moulding `width` wide round an opening, to which it slopes back.
  Shape& Frame(Paint paint, const Outline& opening, float width, float out, float openingOut);

  /// Adds another shape, scaled, turned by Euler angles and then moved.
  Shape& Add(const Shape& other, float3 offset = float3(0), float3 degrees = float3(0), float3 scale = float3(1));

  bool operator==(const Shape&) const = default;

  std::vector<Vertex> corners;  ///< Three a triangle.

 private:
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  void AddRim(Paint paint, const Outline& outline, float out, float along);
};

}  // namespace Isleforge::PropArt
