#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Shapes.h"

namespace Engine {

/// The convex hull of a handful of points, kept as the planes of its faces. Many colliders may share one.
class ConvexShape {
 public:
  struct Entry {
    float distance;  ///< In lengths of the direction that was given.
    float3 normal;
  };

  /// Takes time with the fourth power of the number of points: meant for a dozen or so.
  void SetPoints(std::span<const float3> points);
  void SetBox(const Bounds& box);

  const Bounds& bounds() const { return extent; }

  /// Where a line enters the shape; none if it misses, or starts inside.
  std::optional<Entry> Enter(float3 origin, float3 direction, float maxDistance) const;

 private:
  struct Face {
    float3 normal;
    float offset;
  };

  void AddIfOnHull(const Face& face, std::span<const float3> points);

  std::vector<Face> faces;
  Bounds extent;
};

}  // namespace Engine
