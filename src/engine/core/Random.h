#pragma once

#include "engine/core/Math.h"

/// Chance for what need not repeat: flocks, effects, sound. The runtime seeds it from the clock.
namespace Engine::Random {

void Seed(uint64_t seed);

/// From 0 to 1.
float Value();
/// Both ends included.
float Range(float min, float max);
/// `max` excluded; `min` when the range is empty.
int Range(int min, int max);
float2 InsideUnitCircle();
float3 InsideUnitSphere();
float3 OnUnitSphere();

}  // namespace Engine::Random
