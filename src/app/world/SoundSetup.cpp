#include "app/world/WorldSetup.h"
#include "world/Pending.h"

namespace Isleforge {

void AddSound(WorldMaster&) { PENDING(); }

}  // namespace Isleforge
