#pragma once

#include <map>

#include "support/TownChecks.h"

namespace Isleforge {

/// No two shown props collide, none is hidden without cause, and the hash holds only what stands.
Problems CheckProps(const WorldMaster& world);
/// Every prop and wire is back in its pool, and has left no collider, perch, flower or shrinking copy.
Problems CheckPropsAreGone(const WorldMaster& world);

/// How many prop nodes are shown, by name: "door", "perch".
std::map<std::string, int> CountShownProps(const WorldMaster& world);

}  // namespace Isleforge
