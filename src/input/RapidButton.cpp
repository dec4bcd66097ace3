/*
 * Turns a held button into repeated firings by adding up scaled time between calls made in
 * consecutive frames.
 */
#include "input/RapidButton.h"

#include <cmath>
#include <utility>

#include "engine/core/Time.h"

namespace Isleforge {

bool RapidButton::Press(float intensity) {
  const int framesSinceLast = Time::frameCount() - std::exchange(lastFrame, Time::frameCount());
  if (framesSinceLast == 0) return false;
  if (framesSinceLast != 1) {
    count = 0;
    t = 0;
    return true;
  }
  t += (count < countThreshold ? slowSpeed : fastSpeed) * Time::unscaledDeltaTime() * intensity;
  if (t <= 1) return false;
  // Leaves `t` above 0 and at most 1: a long frame that brings it to 3.4 fires once and keeps 0.4.
  t -= std::ceil(t) - 1;
  ++count;
  return true;
}

}  // namespace Isleforge
