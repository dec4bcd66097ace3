#pragma once

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/core/Math.h"

namespace Engine {

/// A `Color` in four bytes.
using Color32 = glm::u8vec4;

inline Color32 ToColor32(Color color) { return Color32(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f); }
constexpr Color ToColor(Color32 color) { return Color(color) / 255.f; }

}  // namespace Engine
