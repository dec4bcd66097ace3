#include "app/world/WorldSetup.h"
#include "world/Pending.h"

namespace Isleforge {

void AddBuilder(WorldMaster&) { PENDING(); }

}  // namespace Isleforge
