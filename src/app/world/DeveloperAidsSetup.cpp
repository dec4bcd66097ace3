#include "app/world/WorldSetup.h"
#include "world/Pending.h"

namespace Isleforge {

void AddDeveloperAids(WorldMaster&) { PENDING(); }

}  // namespace Isleforge
