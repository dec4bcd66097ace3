#pragma once

#include "dressing/life/ButterflyFlock.h"
#include "dressing/life/Flyer.h"

namespace Engine {
class MeshFilter;
}

namespace Isleforge::Life {

/// One butterfly, which keeps to a flower of its own. Its model is its object's first child.
class Butterfly : public Flyer {
 public:
  ButterflyFlock::State state = ButterflyFlock::State::Flying;
  ButterflyLanding* landing = nullptr;
  MeshFilter* model = nullptr;
};

}  // namespace Isleforge::Life
