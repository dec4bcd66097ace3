#pragma once

#include "dressing/props/PropInterfaces.h"
#include "engine/scene/Component.h"

namespace Isleforge::Life {

class Butterfly;

/// A flower: a prop part with a node and a collider, at the blossom and with its y axis up.
class ButterflyLanding : public Component, public IPropEnable {
 public:
  void OnFirstEnable(WorldMaster&) override {}
  void OnPropEnable(WorldMaster& master) override;
  void OnPropDisable(WorldMaster& master) override;

  Butterfly* butterfly = nullptr;
};

}  // namespace Isleforge::Life
