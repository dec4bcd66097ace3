#pragma once

#include "dressing/props/PropInterfaces.h"
#include "engine/scene/Component.h"

namespace Isleforge::Life {

class Bird;

/// A perch: a prop part with a node and a collider. Its −x axis points away from the surface. A bird on a level
/// surface faces along its −y axis.
class BirdLanding : public Component, public IPropEnable {
 public:
  float3 pos() const;
  float3 sortPos() const { return pos() + 0.1f * normal; }
  /// What an approaching bird aims at.
  float3 targetPos() const { return pos() + 0.3f * normal; }
  float CompareTo(const BirdLanding& other) const { return sortPos().x - other.sortPos().x; }

  void AddNeighbour(const BirdLanding&) { ++neighbourCount; }
  void RemoveNeighbour(const BirdLanding&) { --neighbourCount; }
  void ClearNeighbours() { neighbourCount = 0; }

  void OnFirstEnable(WorldMaster& master) override;
  void OnPropEnable(WorldMaster& master) override;
  void OnPropDisable(WorldMaster& master) override;

  Bird* bird = nullptr;
  uint8_t neighbourCount = 0;  ///< The taken perches near by, this one included.
  float3 normal{0};
};

}  // namespace Isleforge::Life
