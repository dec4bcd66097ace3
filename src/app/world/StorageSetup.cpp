#include "app/world/WorldSetup.h"
#include "persistence/SaveSystem.h"

namespace Isleforge {

void AddStorage(WorldMaster& master) {
  master.saveSystem = &master.object().AddChild("Save system").Add<SaveSystem>();
  master.saveSystem->worldMaster = &master;
}

}  // namespace Isleforge
