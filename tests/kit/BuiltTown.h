#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Shapes.h"
#include "modules/kit/Atlas.h"
#include "world/WorldMaster.h"

namespace Isleforge {

/// The triangles that the modules of a town have put into the merged meshes.
class BuiltTown {
 public:
  struct Triangle {
    /// Outward, and as long as the triangle is large.
    float3 area() const { return glm::cross(b - a, c - a) / 2.f; }

    bool Faces(const Ray& ray) const { return glm::dot(area(), ray.direction) < 0; }

    float3 a, b, c;
    Atlas::Surface surface;
    int2 patch;  ///< Of the whole atlas, so that colours differ too.
  };

  explicit BuiltTown(const WorldMaster& world);

  float AreaOf(Atlas::Surface surface) const;
  /// What is wrong where the ray first meets the town, if that is near and above the sea: the back of a triangle, or
  /// two fronts of different paint in one place.
  std::optional<std::string> FlawSeenBy(const Ray& ray) const;

  std::vector<Triangle> triangles;

 private:
  std::unordered_map<int3, std::vector<int>, IntVectorHash> trianglesByCube;
};

}  // namespace Isleforge
