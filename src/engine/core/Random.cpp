/*
 * Draws everything from one shared 64-bit generator, so each call moves on the sequence that the
 * next one sees.
 */
#include "engine/core/Random.h"

#include <random>

namespace Engine::Random {
namespace {

std::mt19937_64 generator;

template <int N>
glm::vec<N, float> InsideUnitBall() {
  glm::vec<N, float> point;
  do {
    // Points outside the ball are drawn again; pulling them inward would crowd the rim.
    for (int axis = 0; axis < N; ++axis) point[axis] = Range(-1.f, 1.f);
  } while (SqrLength(point) > 1);
  return point;
}

}  // namespace

void Seed(uint64_t seed) { generator.seed(seed); }

// 24 bits fit a float exactly, and dividing by 2^24 - 1 lets 1 itself come up.
float Value() { return static_cast<float>(generator() >> 40) / 0xFFFFFF; }

float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

int Range(int min, int max) {
  if (max <= min) return min;
  return static_cast<int>(min + static_cast<int64_t>(generator() % (int64_t{max} - min)));
}

float2 InsideUnitCircle() { return InsideUnitBall<2>(); }

float3 InsideUnitSphere() { return InsideUnitBall<3>(); }

float3 OnUnitSphere() {
  // Equal slices of height cover equal areas of a sphere, so an even height spreads points evenly.
  const float height = Range(-1.f, 1.f);
  const float angle = Range(0.f, 2 * pi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace Engine::Random
