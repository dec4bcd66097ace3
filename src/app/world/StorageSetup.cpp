#include "app/world/WorldSetup.h"
#include "world/Pending.h"

namespace Isleforge {

void AddStorage(WorldMaster&) { PENDING(); }

}  // namespace Isleforge
