/*
 * Builds rotations and transforms on top of glm. Directions pass through `Normalized`, which gives
 * zero for a near-zero vector, so such input ends in `noRotation` or a fallback axis rather than
 * in NaN.
 */
#include "engine/core/Math.h"

namespace Engine {

Quaternion AngleAxis(float degrees, float3 axis) {
  axis = Normalized(axis);
  return axis == float3(0) ? noRotation : glm::angleAxis(degrees * degToRad, axis);
}

Quaternion Euler(float x, float y, float z) {
  return AngleAxis(y, Axis::up) * AngleAxis(x, Axis::right) * AngleAxis(z, Axis::forward);
}

Quaternion LookRotation(float3 forward, float3 up) {
  const float3 z = Normalized(forward);
  if (z == float3(0)) return noRotation;
  float3 x = Normalized(glm::cross(Normalized(up), z));
  // Here `up` is zero or parallel to `forward`, so another axis stands in: looking straight up, x
  // becomes (1, 0, 0).
  if (x == float3(0)) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? Axis::forward : -Axis::up));
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion Blend(const Quaternion& a, const Quaternion& b, float t) {
  t = Clamp01(t);
  // q and -q are the same rotation; flipping `b` on a negative dot takes the shorter way.
  return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

float4x4 Trs(float3 translation, const Quaternion& rotation, float3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {float4(axes[0] * scale.x, 0), float4(axes[1] * scale.y, 0), float4(axes[2] * scale.z, 0),
          float4(translation, 1)};
}

float3 LossyScale(const float4x4& matrix) {
  const float3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
  const float mirror = glm::dot(glm::cross(x, y), z) < 0 ? -1 : 1;
  return {glm::length(x) * mirror, glm::length(y), glm::length(z)};
}

}  // namespace Engine
