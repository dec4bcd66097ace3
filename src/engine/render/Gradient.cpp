/*
 * Blends the two keys on either side of a position, found by binary search.
 */
#include "engine/render/Gradient.h"

namespace Engine {

Color Gradient::Evaluate(float position) const {
  if (keys.empty()) return Color(1);
  // A position equal to a key's counts as past it, so `InverseLerp` gets two different positions.
  const auto after = std::ranges::upper_bound(keys, position, {}, &Key::position);
  if (after == keys.begin()) return after->color;
  const Key& before = after[-1];
  if (after == keys.end()) return before.color;
  return Lerp(before.color, after->color, InverseLerp(before.position, after->position, position));
}

}  // namespace Engine
