#include "app/world/WorldSetup.h"
#include "modules/meshes/BigMeshMaster.h"
#include "modules/meshes/WorldMeshes.h"

namespace Isleforge {

void AddBuilder(WorldMaster& master) {
  SceneObject& world = master.object();
  master.worldMeshes = &world.AddChild("WorldMeshes").Add<WorldMeshes>();
  master.bigMeshMaster = &world.AddChild("BigMeshes").Add<BigMeshMaster>(master);
}

}  // namespace Isleforge
