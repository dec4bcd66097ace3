/*
 * Moves a flyer in steps of length dt and gives its place on a smooth curve in between.
 */
#include "dressing/life/Flyer.h"

#include "engine/core/Time.h"

namespace Isleforge::Life {

bool Flyer::stepIsDue() const { return Time::time() > time + dt; }

float Flyer::progress() const { return Clamp01(static_cast<float>(Time::time() - time) / dt); }

float3 Flyer::PositionAt(float s) const {
  const float rest = 1 - s;
  // A quadratic Bézier curve that starts halfway back to the last posMid and ends halfway to the
  // next, so successive steps join without a jump.
  return rest * rest * (posMid - 0.5f * velocityPrev) + 2 * s * rest * posMid + s * s * (posMid + 0.5f * velocityNext);
}

void Flyer::BeginStep() {
  posMid += velocityNext;
  velocityPrev = velocityNext;
  rotation0 = rotation1;
  // Adds dt instead of reading the clock, so a late frame does not shift the rhythm.
  time += dt;
}

void Flyer::RestAt(float3 point) {
  pos = posMid = point;
  velocityPrev = velocityNext = float3(0);
}

}  // namespace Isleforge::Life
