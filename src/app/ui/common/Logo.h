#pragma once

#include "engine/canvas/RectTransform.h"
#include "world/Isleforge.h"

namespace Isleforge {

inline constexpr float logoHeight = 210;

// The game's name as a row of houses on a quay, one letter to a house, for a dark ground. The first and the last child
// are margins; the graphic on each of the others is a wall.

RectTransform& AddPaintedLogo(RectTransform& parent);
/// Its walls are for `LoadingUi` to light.
RectTransform& AddLoadingLogo(RectTransform& parent);

}  // namespace Isleforge
