#include "app/world/WorldSetup.h"
#include "world/Pending.h"

namespace Isleforge {

void AddEffects(WorldMaster&) { PENDING(); }

}  // namespace Isleforge
