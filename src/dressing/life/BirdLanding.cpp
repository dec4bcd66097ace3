/*
 * Gives a perch its outward normal on its first enable, then signs it in and out with the flock as
 * its prop comes and goes.
 */
#include "dressing/life/BirdLanding.h"

#include "dressing/life/BirdFlock.h"
#include "graph/Graph.h"
#include "world/WorldMaster.h"

namespace Isleforge::Life {

float3 BirdLanding::pos() const { return object().position(); }

void BirdLanding::OnFirstEnable(WorldMaster&) {
  normal = TransformVector(object().localToWorld(), -Axis::right);
  const NormalCoverage surface = Graph::SampleNormalCoverage(pos(), object());
  // Without coverage the −x axis alone stays the normal.
  if (surface.coverage > 0) normal = Normalized(normal + 0.5f * surface.normal);
}

void BirdLanding::OnPropEnable(WorldMaster& master) { master.flock->AddOrRemoveLanding(*this, true); }

void BirdLanding::OnPropDisable(WorldMaster& master) { master.flock->AddOrRemoveLanding(*this, false); }

}  // namespace Isleforge::Life
