#include "app/world/WorldSetup.h"
#include "world/Pending.h"

namespace Isleforge {

void AddHover(WorldMaster&) { PENDING(); }

}  // namespace Isleforge
