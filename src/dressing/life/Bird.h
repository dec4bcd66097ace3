#pragma once

#include "dressing/life/BirdFlock.h"
#include "dressing/life/Flyer.h"

namespace Engine {
class MeshFilter;
}

namespace Isleforge::Life {

/// One gull of the flock. When its pose changes, the old one shrinks away while the new one grows.
class Bird : public Flyer {
 public:
  float CompareTo(float3 point) const { return pos.x - point.x; }
  float CompareTo(const Bird& other) const { return CompareTo(other.pos); }
  bool flying() const { return stateNext == BirdFlock::State::Boiding || stateNext == BirdFlock::State::Leaving; }

  SceneObject* body = nullptr;
  SceneObject* shade = nullptr;  ///< The mark under a perched bird.
  MeshFilter* mf0 = nullptr;     ///< The pose at the start of the step.
  MeshFilter* mf1 = nullptr;     ///< The pose at its end.
  BirdFlock::State statePrev = BirdFlock::State::Boiding;
  BirdFlock::State stateNext = BirdFlock::State::Boiding;
  double lastActionTime = 0;  ///< Its next decision is timed from here; it may lie in the future.
  BirdLanding* landing = nullptr;
};

}  // namespace Isleforge::Life
