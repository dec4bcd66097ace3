/*
 * Holds a rectangle, a box and a ray as plain values. Rect and Bounds store two corners and derive
 * the rest, so `min` must not exceed `max` on any axis. Rect leaves out its far edges, while
 * Bounds counts touching as inside.
 */
#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// An axis-aligned rectangle.
struct Rect {
  float2 min{0};
  float2 max{0};

  static Rect FromSize(float2 min, float2 size) { return {min, min + size}; }

  float2 size() const { return max - min; }
  float2 center() const { return (min + max) / 2.f; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  // Half open, so of two rectangles that share an edge only one claims a point on it: with x from
  // 0 to 10, 10 is outside.
  bool Contains(float2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
  float3 min{0};
  float3 max{0};

  static Bounds FromCenter(float3 center, float3 size) { return {center - size / 2.f, center + size / 2.f}; }

  float3 size() const { return max - min; }
  float3 extents() const { return size() / 2.f; }
  float3 center() const { return (min + max) / 2.f; }

  void Encapsulate(float3 point) { Encapsulate(Bounds{point, point}); }
  // Only ever grows. A default box is the point 0 and would keep the origin inside, so start from
  // the first point instead.
  void Encapsulate(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  bool Contains(float3 point) const { return Intersects({point, point}); }
  bool Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
  }

  /// The smallest box round this one's image under `matrix`.
  Bounds Transformed(const float4x4& matrix) const {
    const float3 half = extents();
    // Each matrix column is the image of an axis, and absolute values add up the furthest reach.
    // Half sizes 1 and 1 turned by 45 degrees reach 0.71 + 0.71, about 1.41.
    const float4 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return FromCenter(TransformPoint(matrix, center()), float3(reach) * 2.f);
  }

  bool operator==(const Bounds&) const = default;
};

/// A half line; `direction` has length 1.
struct Ray {
  float3 origin{0};
  float3 direction = Axis::forward;

  float3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
