#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

// Space is left-handed with y up and z forward. Angles are in degrees unless a name says otherwise.
namespace Engine {

using float2 = glm::vec2;
using float3 = glm::vec3;
using float4 = glm::vec4;
using int2 = glm::ivec2;
using int3 = glm::ivec3;
using int4 = glm::ivec4;
using float4x4 = glm::mat4;
using Quaternion = glm::quat;

/// Red, green, blue and alpha from 0 to 1, as they appear on screen (sRGB), not premultiplied.
using Color = glm::vec4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degToRad = pi / 180;
inline constexpr float radToDeg = 180 / pi;

namespace Axis {
inline constexpr float3 right{1, 0, 0};
inline constexpr float3 up{0, 1, 0};
inline constexpr float3 forward{0, 0, 1};
}  // namespace Axis

/// An opaque colour from 0xRRGGBB.
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

template <class T>
constexpr T LerpUnclamped(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}

template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

/// Where `value` lies between `a` and `b`, clamped to 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

/// The remainder from 0 up to `divisor`, whatever the sign of `value`.
constexpr int Mod(int value, int divisor) { return (value % divisor + divisor) % divisor; }
inline float Mod(float value, float divisor) {
  return std::clamp(value - std::floor(value / divisor) * divisor, 0.f, divisor);
}

inline float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

template <int N>
float SqrLength(const glm::vec<N, float>& v) {
  return glm::dot(v, v);
}

/// The unit vector, or zero for a vector of length 0.00001 or less.
template <int N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

template <int N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& v, float maxLength) {
  return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

template <int N>
glm::vec<N, float> MoveTowards(const glm::vec<N, float>& from, const glm::vec<N, float>& to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

inline constexpr Quaternion noRotation{1, 0, 0, 0};

/// Clockwise when looking along the axis toward the origin: 90 about up turns forward into right.
Quaternion AngleAxis(float degrees, float3 axis);

/// Applied about z, then x, then y.
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(float3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

/// Turns +z to `forward` and +y as near to `up` as that allows; no rotation for a zero `forward`.
Quaternion LookRotation(float3 forward, float3 up = Axis::up);

/// The normalised blend along the shorter way round; `t` is clamped to 0 to 1.
Quaternion Blend(const Quaternion& a, const Quaternion& b, float t);

/// Scales, then rotates, then translates.
float4x4 Trs(float3 translation, const Quaternion& rotation, float3 scale);

inline float3 TransformPoint(const float4x4& matrix, float3 point) { return float3(matrix * float4(point, 1)); }
inline float3 TransformVector(const float4x4& matrix, float3 vector) { return float3(matrix * float4(vector, 0)); }

/// The lengths of the matrix's axes, x negative when it mirrors. Shear is lost.
float3 LossyScale(const float4x4& matrix);

/// Lets `int2` and `int3` be keys of unordered containers.
struct IntVectorHash {
  size_t operator()(int2 v) const { return (*this)(int3(v, 0)); }
  size_t operator()(int3 v) const {
    return static_cast<uint32_t>(v.x) * 0x9E3779B1u + static_cast<uint32_t>(v.y) * 0x85EBCA77u +
           static_cast<uint32_t>(v.z) * 0xC2B2AE3Du;
  }
};

}  // namespace Engine
