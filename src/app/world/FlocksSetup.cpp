#include "app/world/WorldSetup.h"
#include "world/Pending.h"

namespace Isleforge {

void AddFlocks(WorldMaster&) { PENDING(); }

}  // namespace Isleforge
