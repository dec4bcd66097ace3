#include "app/world/WorldSetup.h"
#include "dressing/props/MiscReferences.h"
#include "dressing/props/PropMeshAnimator.h"
#include "dressing/props/PropPlacer.h"

namespace Isleforge {

void AddProps(WorldMaster& master) {
  SceneObject& home = master.object().AddChild("Props");
  master.miscReferences = &home.Add<MiscReferences>();
  master.propPlacer = &home.Add<PropPlacer>(master, home);
  master.propMeshAnimator = &home.AddChild("PropMeshAnimator").Add<PropMeshAnimator>(master);
}

}  // namespace Isleforge
