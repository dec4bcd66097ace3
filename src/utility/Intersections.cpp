/*
 * Looks for an axis on which the shadows of two oriented boxes stay apart; the three face
 * directions of each box and the nine cross products of their edges are enough to decide.
 */
#include "utility/Intersections.h"

namespace Brenn::Utils {
namespace {

using Engine::float3, Engine::float4x4;

/// How far the box's shadow on `axis` reaches from that of its centre.
float Reach(const float4x4& box, float3 axis) {
  float reach = 0;
  for (int column = 0; column < 3; ++column) reach += std::abs(glm::dot(float3(box[column]), axis));
  return reach;
}

}  // namespace

bool Intersections::OrientedBoxOrientedBox(const float4x4& box0, const float4x4& box1) {
  const float3 apart(box1[3] - box0[3]);
  const auto separates = [&](float3 axis) {
    return std::abs(glm::dot(apart, axis)) > Reach(box0, axis) + Reach(box1, axis);
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(float3(box0[i])) || separates(float3(box1[i]))) return false;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // Parallel edges give a zero axis, where 0 > 0 fails and separates nothing.
      if (separates(glm::cross(float3(box0[i]), float3(box1[j])))) return false;
    }
  }
  return true;
}

}  // namespace Brenn::Utils
