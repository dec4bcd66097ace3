/*
 * Hangs the module library, the solver, the builder and the mesh holders below the hub, each on a
 * child of its own. The materials come from the material master, so AddLook must have run before.
 */
#include "app/world/WorldSetup.h"
#include "modules/builder/ModuleBuilder.h"
#include "modules/kit/ModuleLibraryFile.h"
#include "modules/look/MaterialMaster.h"
#include "modules/meshes/BigMeshMaster.h"
#include "modules/meshes/WorldMeshes.h"
#include "modules/solver/WaveFunctionCollapse.h"

namespace Isleforge {

void AddBuilder(WorldMaster& master) {
  SceneObject& world = master.object();

  master.moduleLibrary = &world.AddChild("ModuleLibrary").Add<ModuleLibrary>();
  // The modules have to be loaded before their materials can be resolved. Their props are resolved
  // later, in AddProps, once a prop library exists.
  ModuleLibraryFile::Load(*master.moduleLibrary);
  master.moduleLibrary->ResolveMaterials(*master.materialMaster->houseMaterial, *master.materialMaster->fenceMaterial);

  master.waveFunctionCollapse = &world.AddChild("Solver").Add<WaveFunctionCollapse>(master);
  master.moduleBuilder = &world.AddChild("ModuleBuilder").Add<ModuleBuilder>(master);
  master.worldMeshes = &world.AddChild("WorldMeshes").Add<WorldMeshes>();

  master.bigMeshMaster = &world.AddChild("BigMeshes").Add<BigMeshMaster>(master);
  master.bigMeshMaster->AddGroup("Houses", *master.materialMaster->houseMaterial, true);
  master.bigMeshMaster->AddGroup("Fences", *master.materialMaster->fenceMaterial, true);
}

}  // namespace Isleforge
