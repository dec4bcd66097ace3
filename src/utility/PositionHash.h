#pragma once

#include "engine/core/Math.h"

namespace Brenn::Utils {

// Numbers that look random and are always the same at the same place. Frozen: the grid is made from them.
inline uint32_t HashOf(Engine::int2 p) {
  return uint32_t(p.x) * 0x83B58237u + uint32_t(p.y) * 0x833E3E29u + 0xA9D919BFu;
}

inline uint32_t HashOf(Engine::int3 p) {
  return uint32_t(p.x) * 0x4C7F6DD1u + uint32_t(p.y) * 0x4822A3E9u + uint32_t(p.z) * 0xAAC3C25Du + 0xD21D0945u;
}

}  // namespace Brenn::Utils
