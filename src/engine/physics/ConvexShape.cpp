/*
 * Keeps a convex shape as a list of outward planes and finds where a ray enters it. SetPoints
 * tries the plane through every three points, facing both ways, and AddIfOnHull keeps those with
 * no point in front. Enter then narrows the ray to the stretch behind all the planes.
 */
#include "engine/physics/ConvexShape.h"

namespace Engine {
namespace {

constexpr float tolerance = 1e-5f;

}  // namespace

void ConvexShape::SetPoints(std::span<const float3> points) {
  faces.clear();
  extent = points.empty() ? Bounds{} : Bounds{points[0], points[0]};
  for (size_t i = 0; i < points.size(); ++i) {
    extent.Encapsulate(points[i]);
    for (size_t j = 0; j < i; ++j) {
      for (size_t k = 0; k < j; ++k) {
        const float3 normal = Normalized(glm::cross(points[j] - points[i], points[k] - points[i]));
        if (normal == float3(0)) continue;
        const float offset = glm::dot(normal, points[i]);
        AddIfOnHull({normal, offset}, points);
        AddIfOnHull({-normal, -offset}, points);
      }
    }
  }
}

void ConvexShape::AddIfOnHull(const Face& face, std::span<const float3> points) {
  for (const float3& point : points) {
    if (glm::dot(face.normal, point) > face.offset + tolerance) return;
  }
  for (const Face& known : faces) {
    // The four corners of a box's side give this same plane four times; one is enough.
    if (SqrLength(known.normal - face.normal) < tolerance * tolerance) return;
  }
  faces.push_back(face);
}

void ConvexShape::SetBox(const Bounds& box) {
  extent = box;
  faces.clear();
  for (const float3& axis : {Axis::right, Axis::up, Axis::forward}) {
    faces.push_back({axis, glm::dot(axis, box.max)});
    faces.push_back({-axis, -glm::dot(axis, box.min)});
  }
}

std::optional<ConvexShape::Entry> ConvexShape::Enter(float3 origin, float3 direction, float maxDistance) const {
  Entry entry{-1, float3(0)};
  float exit = maxDistance;
  for (const Face& face : faces) {
    const float height = glm::dot(face.normal, origin) - face.offset;
    const float approach = -glm::dot(face.normal, direction);
    if (approach > 0) {
      // The last plane entered is where the ray gets in. From 2 in front of the middle of a box of
      // side 1, the near face gives 1.5 and the far one an exit at 2.5.
      if (height / approach > entry.distance) entry = {height / approach, face.normal};
    } else if (height > 0) {
      return std::nullopt;
    } else if (approach < 0) {
      exit = std::min(exit, height / approach);
    }
  }
  // From inside, every entry distance is negative, and with no faces it stays -1, so both give
  // none.
  if (entry.distance >= 0 && entry.distance <= exit) return entry;
  return std::nullopt;
}

}  // namespace Engine
