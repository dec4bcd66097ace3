/*
 * Adds the sandbanker with two bands, one for sand and one for shallow water, and tells it where
 * the sand colour lies in the atlas.
 */
#include "app/world/WorldSetup.h"
#include "dressing/shore/Sandbanker.h"
#include "engine/render/MeshRenderer.h"
#include "modules/look/MaterialMaster.h"
#include "world/LayerMaster.h"

namespace Isleforge {
namespace {

// The middle of the atlas's sand swatch, in 256ths of a cell.
constexpr int2 sandUvPos{17, 196};
constexpr int2 sandUvSize{8, 8};

// The band starts without a mesh; the returned filter lets the sandbanker supply one.
MeshFilter* AddBand(SceneObject& shore, std::string name, const Material* material) {
  SceneObject& band = shore.AddChild(std::move(name));
  band.layer = LayerMaster::noShadowsLayer;
  return &ShowMesh(band, nullptr, material);
}

}  // namespace

void AddShore(WorldMaster& master) {
  SceneObject& shore = master.object().AddChild("Shore");
  Sandbanker& sandbanker = shore.Add<Sandbanker>(master);
  sandbanker.sandMf = AddBand(shore, "Sand", master.materialMaster->sandMaterial);
  sandbanker.waterMf = AddBand(shore, "ShallowWater", master.materialMaster->shoreWaterMaterial);
  sandbanker.uvPos = ByteFloat2(sandUvPos);
  sandbanker.uvSize = ByteFloat2(sandUvSize);
  // Comes after the position and the size, from which the shade coordinates are worked out. Call
  // it again if either changes.
  sandbanker.UpdateShadeUvs();
  master.sandbanker = &sandbanker;
}

}  // namespace Isleforge
