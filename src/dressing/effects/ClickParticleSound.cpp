/*
 * Turns particle hits into sound requests: OnCreate subscribes to the system's collision and
 * trigger events, and each event passes its fastest particle to ManySoundsManager if it is fast
 * enough.
 */
#include "dressing/effects/ClickParticleSound.h"

#include "dressing/audio/ManySoundsManager.h"
#include "engine/particles/ParticleSystem.h"
#include "graph/Maker.h"
#include "graph/Voxel.h"
#include "world/WorldMaster.h"

namespace Isleforge {
namespace {

using SoundType = ManySoundsManager::SoundType;

// With the default lowestSpeed of 10, a sound that is heard at all asks for a volume above 1.
constexpr float volumePerSpeed = 0.1f;

// Needs at least one element, as the maximum is dereferenced unchecked. `place` picks the member
// that holds the position.
template <class Moving>
void PlayFastest(const ClickParticleSound& owner, SoundType type, std::span<const Moving> all, float3 Moving::*place) {
  const Moving& fastest = *std::ranges::max_element(all, {}, [](const Moving& one) { return SqrLength(one.velocity); });
  const float speed = glm::length(fastest.velocity);
  if (speed > owner.lowestSpeed)
    owner.master->manySoundsManager->PlaySound(type, fastest.*place, 0, volumePerSpeed * speed);
}

}  // namespace

void ClickParticleSound::OnCreate() {
  particles->onCollision.Add([this](const SceneObject& struck, auto blows) { OnCollision(struck, blows); });
  particles->onTrigger.Add([this](auto entered) { OnTrigger(entered); });
}

void ClickParticleSound::OnCollision(const SceneObject& struck, std::span<const ParticleCollision> blows) const {
  const Voxel* justAdded = master->maker->lastAddedVoxel;
  // Chips start at the voxel just added, so blows against it are ignored.
  if (justAdded && &justAdded->object() == &struck) return;
  PlayFastest(*this, SoundType::Debris, blows, &ParticleCollision::intersection);
}

void ClickParticleSound::OnTrigger(std::span<const Particle> entered) const {
  PlayFastest(*this, SoundType::DebrisSplash, entered, &Particle::position);
}

}  // namespace Isleforge
