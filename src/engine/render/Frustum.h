#pragma once

#include <array>

#include "engine/core/Shapes.h"

namespace Engine {

/// The six planes round what a view can see.
class Frustum {
 public:
  explicit Frustum(const float4x4& worldToClip) {
    const float4x4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
      planes[2 * axis] = rows[3] + rows[axis];
      planes[2 * axis + 1] = rows[3] - rows[axis];
    }
  }

  /// Errs toward yes, also for a box so large that the arithmetic overflows.
  bool MayShow(const Bounds& box) const {
    return std::ranges::none_of(planes, [center = box.center(), extents = box.extents()](const float4& plane) {
      return glm::dot(float3(plane), center) + plane.w + glm::dot(glm::abs(float3(plane)), extents) < 0;
    });
  }

 private:
  std::array<float4, 6> planes;
};

}  // namespace Engine
