#include "app/world/WorldSetup.h"
#include "world/Pending.h"

namespace Isleforge {

void AddLook(WorldMaster&) { PENDING(); }

}  // namespace Isleforge
