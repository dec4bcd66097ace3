/*
 * Puts the hover data and its highlight on one shared object and gives both of them the hub.
 */
#include "app/world/WorldSetup.h"
#include "input/HoverData.h"
#include "input/HoverHightlight.h"

namespace Isleforge {

void AddHover(WorldMaster& master) {
  SceneObject& object = master.object().AddChild("Hover");
  master.hoverData = &object.Add<HoverData>();
  master.hoverData->master = &master;
  master.hoverHightlight = &object.Add<HoverHightlight>();
  master.hoverHightlight->master = &master;
}

}  // namespace Isleforge
