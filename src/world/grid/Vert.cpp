/*
 * Keeps a vertex's quads sorted by bearing as they arrive.
 */
#include "world/grid/Vert.h"

namespace Isleforge::Quads {

void Vert::AddQuad(Quad quad) {
  const auto bearing = [this](const Quad& other) {
    const float2 offset = other.planePos() - planePos;
    return static_cast<float>(std::atan2(double{offset.x}, double{offset.y}));
  };
  // A displaced quad is carried on to the next place: 10 put into 0, 20 swaps with 20, which then
  // goes last.
  for (int i = 0; i < quadCount; ++i) {
    if (bearing(quad) < bearing(GetQuad(i))) std::swap(quad, q[Slot(i)]);
  }
  SetQuad(quadCount++, quad);
}

bool Vert::ContainsVert(int2 vert) const {
  return std::ranges::any_of(quads(), [vert](const Quad& quad) { return quad.ContainsVert(vert); });
}

}  // namespace Isleforge::Quads
