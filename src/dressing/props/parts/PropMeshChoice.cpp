/*
 * Picks a prop's mesh in two steps: a style fixed by the block's colour and place, then a random
 * mesh within it.
 */
#include "dressing/props/parts/PropMeshChoice.h"

#include "dressing/props/PropPlacer.h"
#include "graph/Corner.h"
#include "graph/Square.h"
#include "graph/VoxelType.h"
#include "world/WorldMaster.h"

namespace Isleforge::Props {
namespace {

constexpr float neighbourhoodSize = 22;

size_t StyleAt(const PropModifierStruct& site, size_t styleCount) {
  const float2 place = site.square->GetCorner(site.cornerIndex & 3)->planePos() / neighbourhoodSize;
  // Colour 3 at rounded place (1, 2) sums to 15, which is style 3 of 4. Negative coordinates can
  // make the sum negative, so Mod must wrap it.
  return Mod(site.cornerValue + 2 * RoundToInt(place.x) + 5 * RoundToInt(place.y), static_cast<int>(styleCount));
}

}  // namespace

void PropMeshChoice::Apply(WorldMaster& master, Xorshift& random, const PropModifierStruct& site) {
  const std::vector<Mesh*>& style = styles[StyleAt(site, styles.size())];
  Mesh& mesh = *style[random.IndexBelow(style.size())];
  const uint8_t color = std::min(site.cornerValue, ToByte(VoxelType::Ground));
  filter.sharedMesh = colored ? &master.propPlacer->GetMeshWithVoxelType(mesh, color) : &mesh;
}

}  // namespace Isleforge::Props
