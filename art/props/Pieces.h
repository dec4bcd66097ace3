#pragma once

#include "art/props/Part.h"

// The shapes that several families of props share.
namespace Isleforge::PropArt {

/// Glass in a painted frame, divided by glazing bars.
Shape Glazing(const Outline& opening, int columns, int rows, Paint frame = Paints::trim);
/// Striped canvas that slopes out from the wall at the height `top`.
Shape Awning(float halfWidth, float top, Paint stripe);
/// A four-sided lantern 40 high, standing on the origin.
Shape Lantern();
/// A clay pot with a plant in it: in flower, or clipped to a ball if `petals` is a leaf paint.
Shape PottedPlant(Paint petals);
/// A tree in a round stone kerb.
Shape StreetTree();

}  // namespace Isleforge::PropArt
