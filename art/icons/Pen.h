#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace Art::Icons {

using Engine::float2;
using Points = std::vector<float2>;

/// The signed distance from a shape's edge, negative inside. Icons are drawn on a grid from 0 to 24, with y downward.
using Shape = std::function<float(float2)>;

inline constexpr float strokeWidth = 2;

/// A stroke through the points, with round ends and joints.
Shape Line(Points points, float width = strokeWidth);
/// Filled, and grown by `rounding`.
Shape Polygon(Points corners, float rounding = 0);
Shape Disc(float2 center, float radius);
Shape Box(float2 min, float2 max, float radius);
/// The stroke along a shape's edge.
Shape Outline(Shape shape, float width = strokeWidth);
Shape Grown(Shape shape, float distance);
/// Clockwise, about the middle of the grid.
Shape Turned(Shape shape, float degrees);
Shape Mirrored(Shape shape);

Shape operator+(Shape a, Shape b);
Shape operator-(Shape a, Shape b);
Shape operator&(Shape a, Shape b);

/// Points along an ellipse. Angles run clockwise from the right.
Points Arc(float2 center, float2 radii, float fromDegrees, float toDegrees);
inline Points Arc(float2 center, float radius, float from, float to) { return Arc(center, float2(radius), from, to); }
Points operator+(Points a, const Points& b);

/// Copies of a shape at equal angles round the middle of the grid.
Shape Around(const Shape& shape, int count);

}  // namespace Art::Icons
