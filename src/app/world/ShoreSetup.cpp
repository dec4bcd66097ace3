#include "app/world/WorldSetup.h"
#include "world/Pending.h"

namespace Isleforge {

void AddShore(WorldMaster&) { PENDING(); }

}  // namespace Isleforge
