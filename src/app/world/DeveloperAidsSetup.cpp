/*
 * Hangs the border overlay on a child of its own, drawn with the border material that AddLook
 * makes.
 */
#include "app/world/WorldSetup.h"
#include "modules/look/MaterialMaster.h"
#include "world/overlays/BorderDrawer.h"

namespace Isleforge {

void AddDeveloperAids(WorldMaster& master) {
  SceneObject& object = master.object().AddChild("BorderDrawer");
  master.borderDrawer = &object.Add<BorderDrawer>(master, *master.materialMaster->borderMaterial);
}

}  // namespace Isleforge
