#pragma once

#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleMesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class Material;
class MeshRenderer;

/// Throws out bursts of small meshes, which then move in world space and scaled time, wherever the emitter goes next.
/// It enables itself for as long as any of them lives, so at rest it costs nothing.
class ParticleSystem : public Component {
 public:
  /// Every particle is a copy of `model`, which has a size of about 1. Both are borrowed.
  ParticleSystem(const Mesh& model, const Material& material) : model(model), material(material) {}

  /// One burst, beside those still under way, from this system and from those on its object's children.
  void Play();
  /// Moves its object there first.
  void PlayAt(float3 position);

  std::span<const Particle> particles() const { return living; }

  void OnCreate() override;
  void OnLateFrame() override;

  ParticleSettings settings;
  ParticleShape shape;
  Color startColor{1};

  /// Once a frame for each object that was hit, with the blows that it took.
  Event<const SceneObject&, std::span<const ParticleCollision>> onCollision;
  /// Once a frame, with the particles that entered the trigger, if any did.
  Event<std::span<const Particle>> onTrigger;

 private:
  void Emit(float turn);
  /// False when the particle has ended.
  bool Advance(Particle& particle, float seconds);
  void Move(Particle& particle, float seconds);
  void SendNotices();

  const Mesh& model;
  const Material& material;
  MeshRenderer* renderer = nullptr;
  ParticleMesh drawn;
  std::vector<Particle> living;
  std::vector<Particle> triggered;
  std::vector<ParticleCollision> collisions;
};

}  // namespace Engine
