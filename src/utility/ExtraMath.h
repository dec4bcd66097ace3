#pragma once

#include <utility>

#include "engine/core/Math.h"

namespace Brenn::Utils {

using Engine::float2, Engine::float3, Engine::float4, Engine::int2, Engine::int3;

/// Integer bounds: `c0` is the minimum corner and `c1` the maximum, both inclusive.
struct int3x2 {
  int3 c0{0};
  int3 c1{0};
  bool operator==(const int3x2&) const = default;
};

/// Small helpers of plane and space. The plane's second axis is world z.
namespace ExtraMath {

inline constexpr float third = 0.33333334f;
inline constexpr float invMaxByte = 0.003921569f;
inline constexpr float toneScale = 1.0594631f;  ///< The frequency ratio of one semitone.

inline float3 GetXYZfromXZ(float2 p, float y = 0) { return {p.x, y, p.y}; }
inline float3 XZtoXYZ(float2 p, float y = 0) { return GetXYZfromXZ(p, y); }
inline float4 GetXYZWfromXZ(float2 p, float y, float w) { return {p.x, y, p.y, w}; }
inline float2 GetXZ(float3 v) { return {v.x, v.z}; }

inline float2 SetX(float2 v, float x) { return {x, v.y}; }
inline float2 SetY(float2 v, float y) { return {v.x, y}; }
inline float3 SetX(float3 v, float x) { return {x, v.y, v.z}; }
inline float3 SetY(float3 v, float y) { return {v.x, y, v.z}; }
inline float3 SetZ(float3 v, float z) { return {v.x, v.y, z}; }
inline float4 SetW(float3 v, float w) { return {v, w}; }
inline Engine::Color SetA(Engine::Color color, float a) { return {float3(color), a}; }

/// A quarter turn clockwise.
inline float2 Rotate2D90(float2 v) { return {v.y, -v.x}; }
inline float2 Rotate2D180(float2 v) { return -v; }
inline float2 Rotate2D270(float2 v) { return {-v.y, v.x}; }
/// Cosine and sine.
inline float2 GetRotate2DFactors(float radians) { return {std::cos(double{radians}), std::sin(double{radians})}; }
inline float2 ApplyRotate2DFactors(float2 v, float2 f) { return {v.x * f.x - v.y * f.y, v.y * f.x + v.x * f.y}; }
/// Counter-clockwise.
inline float2 Rotate2D(float2 v, float degrees) {
  return ApplyRotate2DFactors(v, GetRotate2DFactors(degrees * 0.017453292f));
}
inline float3 Rotate90Y(float3 v) { return {v.z, v.y, -v.x}; }

inline float3 GetClampedMagnitude(float3 v, float max) { return Engine::ClampLength(v, max); }
inline float3 GetClampedMagnitudeOne(float3 v) { return GetClampedMagnitude(v, 1); }
inline float2 Clamp01(float2 v) { return glm::clamp(v, 0.f, 1.f); }
constexpr float Pow2(float x) { return x * x; }
constexpr int Pow2(int x) { return x * x; }
/// Wraps at 32 bits.
int Pow(int x, unsigned n);
constexpr float InverseLerpUnclamped(float min, float max, float value) {
  return max == min ? 0 : (value - min) / (max - min);
}
inline float ToneOffsetToPitch(float tone) { return std::pow(toneScale, tone); }
inline float Cross2(float2 a, float2 b) { return a.x * b.y - a.y * b.x; }

template <class T>
bool Contains(const int3x2& b, glm::vec<3, T> p) {
  using Point = glm::vec<3, T>;
  return glm::all(glm::lessThanEqual(Point(b.c0), p)) && glm::all(glm::lessThanEqual(p, Point(b.c1)));
}
/// True when `inner` starts no lower and ends no higher than `outer` on every axis, even if `inner` is inverted.
inline bool Contains(const int3x2& outer, const int3x2& inner) {
  return glm::all(glm::lessThanEqual(outer.c0, inner.c0)) && glm::all(glm::lessThanEqual(inner.c1, outer.c1));
}
inline bool Intersects(const int3x2& a, const int3x2& b) {
  return glm::all(glm::lessThanEqual(a.c0, b.c1)) && glm::all(glm::lessThanEqual(b.c0, a.c1));
}
inline bool OnEdge(const int3x2& b, int3 p) {
  return Contains(b, p) && (glm::any(glm::equal(p, b.c0)) || glm::any(glm::equal(p, b.c1)));
}
[[nodiscard]] inline int3x2 Encapsulate(const int3x2& a, const int3x2& b) {
  return {glm::min(a.c0, b.c0), glm::max(a.c1, b.c1)};
}
[[nodiscard]] inline int3x2 Encapsulate(const int3x2& b, int3 p) { return Encapsulate(b, int3x2{p, p}); }
/// `range` is (min, max).
[[nodiscard]] inline float2 Encapsulate(float2 range, float value) {
  return {std::min(range.x, value), std::max(range.y, value)};
}
inline int3 ClosestPoint(const int3x2& b, int3 p) { return glm::clamp(p, b.c0, b.c1); }
/// Truncated toward zero.
inline int3 Center(const int3x2& b) { return (b.c0 + b.c1) / 2; }

/// Where `p` lies in the quad: u along p0 to p1, v along p0 to p3. The answer is (-1, -1) for a point outside, and for
/// any point of a quad whose edges p0-p3 and p1-p2 are exactly parallel.
float2 InvBilinear(float2 p0, float2 p1, float2 p2, float2 p3, float2 p);
/// The weights of the point's projection, clamped into the triangle.
float3 GetBarycentric(float3 point, float3 p0, float3 p1, float3 p2);
float3 ClosestPointOnTriangle(float3 point, float3 p0, float3 p1, float3 p2);

/// Each takes the next one's value, and the last the first one's.
template <class T, class... Rest>
void Swap(T& a, T& b, Rest&... rest) {
  std::swap(a, b);
  if constexpr (sizeof...(rest) > 0) Swap(b, rest...);
}

}  // namespace ExtraMath
}  // namespace Brenn::Utils
