/*
 * Adds the prop placer, the animator and the prop library, then ties props to modules and opens
 * the mesh groups that props are drawn in. It uses the module library and the big meshes from
 * AddBuilder and the materials from AddLook, so it runs after both.
 */
#include "app/world/WorldSetup.h"
#include "dressing/props/MiscReferences.h"
#include "dressing/props/PropMeshAnimator.h"
#include "dressing/props/PropPlacer.h"
#include "dressing/props/library/PropLibrary.h"
#include "engine/host/Assets.h"
#include "modules/kit/ModuleLibrary.h"
#include "modules/look/MaterialMaster.h"
#include "modules/meshes/BigMeshMaster.h"

namespace Isleforge {

void AddProps(WorldMaster& master) {
  SceneObject& home = master.object().AddChild("Props");
  master.miscReferences = &home.Add<MiscReferences>();
  master.propPlacer = &home.Add<PropPlacer>(master, home);
  master.propMeshAnimator = &home.AddChild("PropMeshAnimator").Add<PropMeshAnimator>(master);

  const PropLibrary& library = home.Add<PropLibrary>(master, PropKit::Decode(Assets::ReadBytes(PropKit::assetName)));
  // The modules receive pointers to entries of the library, which therefore has to stay alive,
  // with its entries in place, for as long as the modules do.
  master.moduleLibrary->ResolveProps([&](std::string_view name) { return &library.Find(name); });

  master.bigMeshMaster->AddGroup("Props", *master.materialMaster->propMaterial, true);
  master.bigMeshMaster->AddGroup("Windows", *master.materialMaster->windowMaterial, true);
  // Only its shader gives bunting its shape, so an exported model goes without.
  master.bigMeshMaster->AddGroup("Bunting", library.buntingMaterial, false);
}

}  // namespace Isleforge
