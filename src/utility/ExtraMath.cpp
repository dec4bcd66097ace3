#include "utility/ExtraMath.h"

namespace Brenn::Utils::ExtraMath {

int Pow(int x, unsigned n) {
  uint32_t result = 1;
  for (uint32_t base = x; n > 0; n >>= 1, base *= base) {
    if (n & 1) result *= base;
  }
  return static_cast<int>(result);
}

float2 InvBilinear(float2 p0, float2 p1, float2 p2, float2 p3, float2 p) {
  const float2 e = p1 - p0, f = p3 - p0, g = p0 - p1 + p2 - p3, h = p - p0;
  const float k2 = Cross2(g, f), k1 = Cross2(e, f) + Cross2(h, g), k0 = Cross2(h, e);
  const float discriminant = k1 * k1 - 4 * k0 * k2;
  if (discriminant >= 0) {
    for (const float sign : {-1.f, 1.f}) {
      const float v = (-k1 + sign * std::sqrt(discriminant)) / (2 * k2);
      const float u = (h.x - f.x * v) / (e.x + g.x * v);
      if (u >= 0 && u <= 1 && v >= 0 && v <= 1) return {u, v};
    }
  }
  return {-1, -1};
}

float3 GetBarycentric(float3 point, float3 p0, float3 p1, float3 p2) {
  const float3 normal = glm::cross(p1 - p0, p2 - p0);
  const auto share = [&](float3 a, float3 b) { return glm::dot(glm::cross(b - a, point - a), normal); };
  const float3 shares(share(p1, p2), share(p2, p0), share(p0, p1));
  const float3 weights = glm::clamp(shares / glm::dot(normal, normal), 0.f, 1.f);
  return weights / (weights.x + weights.y + weights.z);
}

float3 ClosestPointOnTriangle(float3 point, float3 p0, float3 p1, float3 p2) {
  const float3 weights = GetBarycentric(point, p0, p1, p2);
  return p0 * weights.x + p1 * weights.y + p2 * weights.z;
}

}  // namespace Brenn::Utils::ExtraMath
