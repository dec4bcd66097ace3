/*
 * Signs a flower in and out with the butterfly flock as its prop is enabled and disabled.
 */
#include "dressing/life/ButterflyLanding.h"

#include "dressing/life/ButterflyFlock.h"
#include "world/WorldMaster.h"

namespace Isleforge::Life {

void ButterflyLanding::OnPropEnable(WorldMaster& master) { master.butterflyFlock->AddLanding(*this); }

void ButterflyLanding::OnPropDisable(WorldMaster& master) { master.butterflyFlock->RemoveLanding(*this); }

}  // namespace Isleforge::Life
