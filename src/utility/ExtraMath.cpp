/*
 * Holds the longer calculations: an integer power, the inverse of a bilinear quad, and triangle
 * weights, from which ClosestPointOnTriangle blends the corners.
 */
#include "utility/ExtraMath.h"

namespace Brenn::Utils::ExtraMath {

int Pow(int x, unsigned n) {
  // Squares the base once per bit of n and multiplies in those whose bit is set: 3 to the 5th is 3
  // * 81 = 243. Unsigned arithmetic keeps the overflow defined.
  uint32_t result = 1;
  for (uint32_t base = x; n > 0; n >>= 1, base *= base) {
    if (n & 1) result *= base;
  }
  return static_cast<int>(result);
}

// In doubles: a relaxed quad is often all but a parallelogram, where the root is a tiny difference over a tiny `k2`.
float2 InvBilinear(float2 p0, float2 p1, float2 p2, float2 p3, float2 p) {
  const auto fromFirst = [p0](float2 point) { return glm::dvec2(point) - glm::dvec2(p0); };
  const auto cross = [](glm::dvec2 a, glm::dvec2 b) { return a.x * b.y - a.y * b.x; };
  const glm::dvec2 e = fromFirst(p1), f = fromFirst(p3), g = fromFirst(p2) - e - f, h = fromFirst(p);
  // From h = e*u + f*v + g*u*v, crossing h - f*v with e + g*v removes u and leaves k2*v*v + k1*v +
  // k0 = 0.
  const double k2 = cross(g, f), k1 = cross(e, f) + cross(h, g), k0 = cross(h, e);
  const double discriminant = k1 * k1 - 4 * k0 * k2;
  if (discriminant >= 0) {
    for (const double sign : {-1., 1.}) {
      const double v = (-k1 + sign * std::sqrt(discriminant)) / (2 * k2);
      const double u = (h.x - f.x * v) / (e.x + g.x * v);
      if (u >= 0 && u <= 1 && v >= 0 && v <= 1) return {u, v};
    }
  }
  return {-1, -1};
}

float3 GetBarycentric(float3 point, float3 p0, float3 p1, float3 p2) {
  const float3 normal = glm::cross(p1 - p0, p2 - p0);
  const auto share = [&](float3 a, float3 b) { return glm::dot(glm::cross(b - a, point - a), normal); };
  const float3 shares(share(p1, p2), share(p2, p0), share(p0, p1));
  // The divisor is zero for corners in one line, so the triangle needs an area. Clamping can
  // change the sum, which the next line brings back to 1: (1.5, -0.25, -0.25) becomes (1, 0, 0).
  const float3 weights = glm::clamp(shares / glm::dot(normal, normal), 0.f, 1.f);
  return weights / (weights.x + weights.y + weights.z);
}

float3 ClosestPointOnTriangle(float3 point, float3 p0, float3 p1, float3 p2) {
  const float3 weights = GetBarycentric(point, p0, p1, p2);
  return p0 * weights.x + p1 * weights.y + p2 * weights.z;
}

}  // namespace Brenn::Utils::ExtraMath
