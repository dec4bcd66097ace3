#include "app/world/WorldSetup.h"
#include "world/Pending.h"

namespace Isleforge {

void AddSharing(WorldMaster&) { PENDING(); }

}  // namespace Isleforge
