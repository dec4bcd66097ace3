#pragma once

#include <optional>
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

    float3 a, b, c;
    Atlas::Surface surface;
  };

  explicit BuiltTown(const WorldMaster& world);

  float AreaOf(Atlas::Surface surface) const;
  /// Where the ray first meets the town, if that is near, above the sea and on the back of a triangle.
  std::optional<float3> BackFaceSeenBy(const Ray& ray) const;

  std::vector<Triangle> triangles;

 private:
  std::unordered_map<int3, std::vector<int>, IntVectorHash> trianglesByCube;
};

}  // namespace Isleforge
