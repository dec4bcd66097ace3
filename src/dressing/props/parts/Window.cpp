/*
 * Swaps a window's mesh for a variant whose uvs carry colour and lighting. The lighting follows
 * from the block's hex position and height and not from the random source, so the windows of one
 * block agree. The hole's filter gets the same mesh, so that the cut matches the window.
 */
#include "dressing/props/parts/Window.h"

#include "dressing/props/PropMeshReference.h"
#include "dressing/props/PropPlacer.h"
#include "graph/Corner.h"
#include "graph/Qube.h"
#include "graph/Square.h"
#include "modules/look/MaterialMaster.h"
#include "world/WorldMaster.h"

namespace Isleforge::Props {

Mesh& Window::GetMeshWithVoxelType(PropPlacer& placer, Mesh& srcMesh, uint8_t voxelType, int variation) {
  const int color = voxelType < voxelColorCount ? voxelType : 0;
  const int lighting = Mod(variation, variationCount);
  const float2 offset = MeshVariants::ColorOffset(color) + float2(0, 7 * color + lighting);
  // Colour 3 with lighting 2 adds 23 to v and has key 14; lighting stays below variationCount, so
  // keys do not clash.
  return placer.windowMeshes.Get(srcMesh, color * variationCount + lighting, offset);
}

void Window::Apply(WorldMaster& master, Xorshift&, const PropModifierStruct& site) {
  if (!mf0) FindFilters(master);
  const int2 hexPos = site.square->GetCorner(site.cornerIndex & 3)->hexPos;
  const int height = RoundToInt(site.qube->object().position().y);
  // The remainder lies between -3 and 3, hence the abs.
  const int variation = std::abs(Voxel::CostAt(hexPos, height) % variationCount);
  mf0->sharedMesh = &GetMeshWithVoxelType(*master.propPlacer, *mf0->sharedMesh, site.cornerValue, variation);
  if (mf1) mf1->sharedMesh = mf0->sharedMesh;
}

void Window::FindFilters(const WorldMaster& master) {
  const std::vector<PropMeshReference::Item>& items = object().Get<PropMeshReference>()->items;
  mf0 = items.front().mf;
  // Starts past the first item, which is the window itself; the list must not be empty.
  const auto hole = std::find_if(items.begin() + 1, items.end(), [&](const PropMeshReference::Item& item) {
    return item.renderer->sharedMaterial == master.materialMaster->hole0;
  });
  if (hole != items.end()) mf1 = hole->mf;
}

}  // namespace Isleforge::Props
