#pragma once

#include "engine/core/Math.h"

namespace Brenn::Utils::Intersections {

/// Whether two boxes overlap or touch. Each is given by the matrix that maps the cube from -1 to 1 onto it.
bool OrientedBoxOrientedBox(const Engine::float4x4& box0, const Engine::float4x4& box1);

}  // namespace Brenn::Utils::Intersections
