/*
 * Builds shapes as functions that take a point and return its distance from the edge. Each
 * captures its parameters and operands by value, so a shape can outlive what it was made from.
 * Joining takes the smaller distance, intersecting the larger, and subtracting intersects with the
 * negated shape. Points are plain lists that Line and Polygon turn into shapes.
 */
#include "art/icons/Pen.h"

#include <limits>

namespace Art::Icons {
namespace {

constexpr float2 middle{12, 12};

float DistanceToPath(const Points& points, float2 p) {
  float nearest = std::numeric_limits<float>::max();
  for (size_t i = 1; i < points.size(); ++i) {
    const float2 along = points[i] - points[i - 1];
    const float2 from = p - points[i - 1];
    // The lower bound keeps two equal neighbouring points from causing a division by zero.
    const float t = Engine::Clamp01(glm::dot(from, along) / std::max(1e-9f, glm::dot(along, along)));
    nearest = std::min(nearest, Engine::SqrLength(from - along * t));
  }
  return std::sqrt(nearest);
}

// Counts the edges to the right of the point; an odd number means inside. The ring has to repeat
// its first point at the end. Level edges fail the first test, so the division never meets a zero.
bool Encloses(const Points& ring, float2 p) {
  bool inside = false;
  for (size_t i = 1; i < ring.size(); ++i) {
    const float2 a = ring[i - 1], b = ring[i];
    inside ^= (a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
  }
  return inside;
}

float2 Direction(float degrees) { return {std::cos(degrees * Engine::degToRad), std::sin(degrees * Engine::degToRad)}; }

}  // namespace

Shape Line(Points points, float width) {
  return [=](float2 p) { return DistanceToPath(points, p) - width / 2; };
}

Shape Polygon(Points corners, float rounding) {
  // Closes the ring for both helpers. There must be at least one corner.
  corners.push_back(corners.front());
  return [=](float2 p) { return DistanceToPath(corners, p) * (Encloses(corners, p) ? -1 : 1) - rounding; };
}

Shape Disc(float2 center, float radius) {
  return [=](float2 p) { return glm::distance(p, center) - radius; };
}

Shape Box(float2 min, float2 max, float radius) {
  return [=](float2 p) {
    // For a box from 9 to 21 with radius 2.5, the point (22, 15) gives (3.5, -3.5) here and a
    // distance of 3.5 - 2.5 = 1. The middle gives -3.5 twice and a distance of -6.
    const float2 beyond = glm::max(min - p, p - max) + radius;
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
  };
}

Shape Outline(Shape shape, float width) {
  return [=](float2 p) { return std::abs(shape(p)) - width / 2; };
}

Shape Grown(Shape shape, float distance) {
  return [=](float2 p) { return shape(p) - distance; };
}

Shape Turned(Shape shape, float degrees) {
  return [shape, right = Direction(degrees)](float2 p) {
    // Turning the shape clockwise means sampling it at the point turned back the other way.
    return shape(middle + float2(glm::dot(p - middle, right), glm::dot(p - middle, {-right.y, right.x})));
  };
}

Shape Mirrored(Shape shape) {
  return [=](float2 p) { return shape({2 * middle.x - p.x, p.y}); };
}

Shape operator+(Shape a, Shape b) {
  return [=](float2 p) { return std::min(a(p), b(p)); };
}

Shape operator-(Shape a, Shape b) {
  return [=](float2 p) { return std::max(a(p), -b(p)); };
}

Shape operator&(Shape a, Shape b) {
  return [=](float2 p) { return std::max(a(p), b(p)); };
}

Points Arc(float2 center, float2 radii, float fromDegrees, float toDegrees) {
  // Steps are at most 8 degrees: 90 degrees make 12 steps of 7.5. The two angles must differ, or
  // the division below would be 0 / 0.
  const int steps = Engine::CeilToInt(std::abs(toDegrees - fromDegrees) / 8);
  Points points;
  for (int step = 0; step <= steps; ++step) {
    points.push_back(center +
                     radii * Direction(Engine::Lerp(fromDegrees, toDegrees, static_cast<float>(step) / steps)));
  }
  return points;
}

Points operator+(Points a, const Points& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Shape Around(const Shape& shape, int count) {
  Shape all = shape;
  for (int i = 1; i < count; ++i) all = all + Turned(shape, 360.f * i / count);
  return all;
}

}  // namespace Art::Icons
