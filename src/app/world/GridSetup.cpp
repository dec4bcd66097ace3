#include "app/world/WorldSetup.h"
#include "world/Pending.h"

namespace Isleforge {

void AddGrid(WorldMaster&) { PENDING(); }

}  // namespace Isleforge
