#include "app/world/WorldSetup.h"
#include "world/Pending.h"

namespace Isleforge {

void AddProps(WorldMaster&) { PENDING(); }

}  // namespace Isleforge
