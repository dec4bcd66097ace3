#include "app/world/WorldSetup.h"
#include "world/Pending.h"

namespace Isleforge {

void AddTown(WorldMaster&) { PENDING(); }

}  // namespace Isleforge
