#pragma once

#include "support/TownChecks.h"

namespace Isleforge {

/// The flocks' counts agree with the perches and flowers that are shown, and with the creatures on them.
Problems CheckFlocks(const WorldMaster& world);

}  // namespace Isleforge
