#pragma once

#include <span>

#include "engine/particles/Particle.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Engine {
class ParticleSystem;
}

namespace Isleforge {

/// Lets the fastest of a click's chips be heard as they hit the town or the water.
class ClickParticleSound : public Component {
 public:
  void OnCreate() override;

  WorldMaster* master = nullptr;
  ParticleSystem* particles = nullptr;
  float lowestSpeed = 10;  ///< Slower ones make no sound.

 private:
  void OnCollision(const SceneObject& struck, std::span<const ParticleCollision> blows) const;
  void OnTrigger(std::span<const Particle> entered) const;
};

}  // namespace Isleforge
