/*
 * Emits bursts of particles, moves them each frame and shows them as one mesh. Play makes room,
 * adds the new particles and enables the component; OnLateFrame then advances them, drops those
 * that ended, sends the notices and rebuilds the mesh, and disables the component once none is
 * left. Advance and Move put trigger entries and collisions in lists, which SendNotices hands out
 * and empties in the same frame.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

/// The share of its speed along a surface that a particle keeps in a blow.
constexpr float slide = 0.7f;
/// How far from a surface a particle is put back, so that its next ray starts outside.
constexpr float clearance = 0.01f;

float Draw(ParticleSettings::Span span) { return Random::Range(span.min, span.max); }

/// `turn` is the particle's place in its burst, from 0 to 1.
float3 PointIn(ParticleShape::Kind kind, float turn) {
  switch (kind) {
    case ParticleShape::Kind::Box: return float3{Random::Value(), Random::Value(), Random::Value()} - 0.5f;
    case ParticleShape::Kind::Sphere: return Random::OnUnitSphere() / 2.f;
    case ParticleShape::Kind::Ring: return AngleAxis(360 * turn, Axis::up) * Axis::forward / 2.f;
  }
  return float3(0);
}

float SurfaceArea(float3 box) { return 2 * (box.x * box.y + box.y * box.z + box.z * box.x); }

}  // namespace

void ParticleSystem::OnCreate() {
  ShowMesh(object(), &drawn.mesh, &material);
  renderer = object().Get<MeshRenderer>();
  renderer->SetEnabled(false);
}

void ParticleSystem::Play() {
  const int wanted = settings.burstCount + RoundToInt(settings.burstCountPerArea * SurfaceArea(shape.scale));
  const int count = std::min(wanted, settings.maxParticles);

  // The oldest make room: the newest burst is the one being watched.
  const int excess = static_cast<int>(living.size()) + count - settings.maxParticles;
  // `living` is in order of birth, since Emit appends and OnLateFrame keeps the order. With 250
  // living, a burst of 10 and a maximum of 256, the first 4 go. Because `count` is capped,
  // `excess` cannot pass living.size().
  if (excess > 0) living.erase(living.begin(), living.begin() + excess);
  // Each particle gets a random place within its own slice of the burst: of 4, the third draws
  // from 0.5 to 0.75.
  for (int i = 0; i < count; ++i) Emit((static_cast<float>(i) + Random::Value()) / static_cast<float>(count));
  SetEnabled(true);

  for (int i = 0; i < object().childCount(); ++i)
    object().child(i).ForEach<ParticleSystem>([](auto& child) { child.Play(); });
}

void ParticleSystem::PlayAt(float3 position) {
  object().SetPosition(position);
  Play();
}

void ParticleSystem::Emit(float turn) {
  const float4x4 shapeToWorld = object().localToWorld() * Trs(shape.position, Euler(shape.rotation), shape.scale);
  const float3 point = PointIn(shape.kind, turn);
  Particle& particle = living.emplace_back();
  particle.position = TransformPoint(shapeToWorld, point);
  // The shape's middle is its origin, so the point itself, turned and scaled but not shifted, is
  // the way out from the middle.
  particle.velocity = Normalized(TransformVector(shapeToWorld, point)) * Draw(settings.speed);
  particle.velocity.y += Draw(settings.lift);
  particle.rotation = LookRotation(Random::OnUnitSphere());
  particle.spinAxis = Random::OnUnitSphere();
  particle.spin = Draw(settings.spin);
  particle.size = Draw(settings.size);
  particle.lifetime = Draw(settings.lifetime);
  particle.color = startColor;
}

void ParticleSystem::OnLateFrame() {
  size_t kept = 0;
  for (Particle& particle : living) {
    // Survivors move down over ended ones. `kept` never passes the particle being read, so none is
    // overwritten before its turn.
    if (Advance(particle, Time::deltaTime())) living[kept++] = particle;
  }
  living.resize(kept);
  // Notices wait until the loop is over, as a handler may call Play and so change `living`. What
  // it emits is in the mesh built below.
  SendNotices();

  drawn.Rebuild(living, model, settings, object().worldToLocal());
  renderer->SetEnabled(!living.empty());
  SetEnabled(!living.empty());
}

bool ParticleSystem::Advance(Particle& particle, float seconds) {
  particle.age += seconds / particle.lifetime;
  if (particle.age >= 1) return false;

  particle.velocity.y -= settings.gravity * seconds;
  // The exponential makes the loss the same at any frame rate: two steps of 0.01 s multiply to one
  // of 0.02 s.
  particle.velocity *= std::exp(-settings.drag * seconds);
  particle.rotation = AngleAxis(particle.spin * seconds, particle.spinAxis) * particle.rotation;
  Move(particle, seconds);

  if (!settings.triggerBelow || particle.position.y >= *settings.triggerBelow) return true;
  particle.position.y = *settings.triggerBelow;
  triggered.push_back(particle);
  return false;
}

void ParticleSystem::Move(Particle& particle, float seconds) {
  const float3 step = particle.velocity * seconds;
  const Ray path{particle.position, Normalized(step)};
  std::optional<RayHit> hit;
  if (settings.collisionMask != 0 && path.direction != float3(0)) {
    hit = runtime().Service<Physics>().Raycast(path, glm::length(step), settings.collisionMask);
  }
  if (!hit) {
    particle.position += step;
    return;
  }

  collisions.push_back({&hit->collider->object(), hit->point, particle.velocity});
  const float3 inward = hit->normal * glm::dot(particle.velocity, hit->normal);
  // With a velocity of (3, -4, 0), a level floor and a bounce of 0.4, `inward` is (0, -4, 0) and
  // the result (2.1, 1.6, 0).
  particle.velocity = (particle.velocity - inward) * slide - inward * settings.bounce;
  particle.position = hit->point + hit->normal * clearance;
  particle.spin *= slide;
}

void ParticleSystem::SendNotices() {
  for (auto first = collisions.begin(); first != collisions.end();) {
    const SceneObject* struck = first->object;
    // Brings the blows on one object together: hits on A, B, A make one call with two blows and
    // one with a single blow. The first blow matches itself, so every pass moves on.
    const auto end = std::partition(first, collisions.end(), [&](const auto& blow) { return blow.object == struck; });
    onCollision(*struck, {first, end});
    first = end;
  }
  collisions.clear();
  if (!triggered.empty()) onTrigger(triggered);
  triggered.clear();
}

}  // namespace Engine
