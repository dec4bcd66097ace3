/*
 * Runs the butterflies: how many there are, which flower each one keeps to and how it moves.
 * Flowers that appear or vanish adjust the number, with spares parked under disabledButterflies.
 * OnUpdate takes the steps that are due, then places every active butterfly on its curve. In a
 * step a flying butterfly flutters above its flower, and by chance changes flowers or begins to
 * settle; a settling one sinks until it sits, and a sitting one waits for a chance to take off.
 * Butterfly and flower point at each other, so links are changed through SetLanding.
 */
#include "dressing/life/ButterflyFlock.h"

#include <limits>

#include "dressing/life/Butterfly.h"
#include "dressing/life/ButterflyLanding.h"
#include "dressing/props/PropRadiusIterator.h"
#include "engine/core/Log.h"
#include "engine/core/Noise.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "graph/Graph.h"
#include "utility/ScopedProfiler.h"
#include "world/WorldMaster.h"

namespace Isleforge::Life {
namespace {

constexpr float butterfliesPerFlower = 0.05f;
constexpr float flowerReach = 0.8f;
constexpr float3 searchLift{0, 0.4f, 0};
constexpr float cruisingSpeed = 0.2f;

// Chances in each step.
constexpr float takeOffChance = 0.004f;
constexpr float settleChance = 0.004f;
constexpr float changeFlowerChance = 0.05f;

// Needs a flower, as that is where the butterfly restarts. A NaN left in the velocity would enter
// posMid at the next BeginStep and never leave it.
void RecoverFromNaN(Butterfly& butterfly) {
  const float3 velocity = butterfly.velocityNext;
  if (!glm::any(glm::isnan(velocity))) return;
  Log::Error("Butterfly Velocity is NaN ({:.2f}, {:.2f}, {:.2f})", velocity.x, velocity.y, velocity.z);
  butterfly.rotation0 = butterfly.rotation1 = noRotation;
  butterfly.RestAt(butterfly.landing->object().position());
}

void FaceForward(Butterfly& butterfly) {
  const float3 velocity = butterfly.velocityNext;
  // Half the climb is kept, so the body tilts less than the path. Without speed the model's own
  // level direction serves, and a heading close to zero leaves the rotation as it was.
  const float3 heading = velocity != float3(0) ? ExtraMath::SetY(velocity, velocity.y / 2)
                                               : ExtraMath::SetY(butterfly.model->object().forward(), 0);
  if (SqrLength(heading) > 0.001f) butterfly.rotation1 = LookRotation(heading);
}

}  // namespace

void ButterflyFlock::OnReset() {
  // Counts down because each SetParent takes a child out of the list.
  for (int i = activeButterflies->childCount() - 1; i >= 0; --i)
    activeButterflies->child(i).SetParent(*disabledButterflies);
}

// Lets go of the old flower before it takes the new one. The new flower must be free: SetButterfly
// logs an error over a taken one but still overwrites its pointer.
void ButterflyFlock::SetLanding(Butterfly& butterfly, ButterflyLanding* landing) {
  if (butterfly.landing == landing) return;
  if (butterfly.landing) SetButterfly(*butterfly.landing, nullptr);
  if (landing) SetButterfly(*landing, &butterfly);
  butterfly.landing = landing;
}

void ButterflyFlock::SetButterfly(ButterflyLanding& landing, Butterfly* butterfly) {
  if (landing.butterfly == butterfly) return;
  if (landing.butterfly && butterfly) Log::Error("landing.bird");
  landing.butterfly = butterfly;
}

Butterfly& ButterflyFlock::TakeButterfly() {
  if (disabledButterflies->childCount() > 0) {
    SceneObject& spare = disabledButterflies->child(0);
    spare.SetParent(*activeButterflies);
    return *spare.Get<Butterfly>();
  }
  Butterfly& butterfly = srcButterfly(*activeButterflies);
  butterfly.object().SetLocalScale(float3(Random::Range(0.8f, 1.2f)));
  return butterfly;
}

void ButterflyFlock::AddLanding(ButterflyLanding& landing) {
  // Adding works with 0.9 of the ideal and removing with 1.1, so a few flowers coming and going do
  // not make butterflies flicker in and out. With 200 flowers new ones appear only below 9, and
  // one is put away only above 11.
  const int wanted = std::min(absoluteMaxButterflyCount, RoundToInt(++landingCount * butterfliesPerFlower * 0.9f));
  if (activeButterflies->childCount() >= wanted) return;

  // A flower that comes out of its pool may still be claimed by a spare butterfly.
  if (landing.butterfly) SetLanding(*landing.butterfly, nullptr);

  Butterfly& butterfly = TakeButterfly();
  butterfly.RestAt(landing.object().position());
  butterfly.rotation0 = butterfly.rotation1 = landing.object().rotation();
  butterfly.object().SetPosition(butterfly.pos);
  butterfly.object().SetRotation(butterfly.rotation1);
  // Scattered start times keep the butterflies from all stepping in the same frame.
  butterfly.time = Time::time() - Random::Range(0, 2);
  butterfly.state = Random::Value() < 0.5f ? State::Flying : State::Stopped;
  butterfly.model->sharedMesh = butterfly.state == State::Flying ? flapMesh
                                : Random::Value() < 0.2f         ? sitFlapMesh
                                                                 : sitMesh;
  // Also releases the flower that a reused butterfly still held.
  SetLanding(butterfly, &landing);
}

void ButterflyFlock::RemoveLanding(ButterflyLanding& landing) {
  Butterfly* butterfly = landing.butterfly;
  if (RoundToInt(--landingCount * butterfliesPerFlower * 1.1f) < activeButterflies->childCount()) {
    (butterfly ? butterfly->object() : activeButterflies->child(0)).SetParent(*disabledButterflies);
  } else if (butterfly) {
    // There is still room for this butterfly, so it takes wing and looks for a new flower in its
    // next step.
    SetLanding(*butterfly, nullptr);
    butterfly->model->sharedMesh = flapMesh;
    butterfly->state = State::Flying;
  }
}

void ButterflyFlock::OnUpdate() {
  const ChildrenOf<Butterfly> butterflies(*activeButterflies);
  // Goes backwards because Step may move a butterfly without a flower to the pool.
  for (int i = activeButterflies->childCount() - 1; i >= 0; --i) {
    if (butterflies[i].stepIsDue()) Step(butterflies[i]);
  }
  for (Butterfly& butterfly : butterflies) {
    const float s = butterfly.progress();
    butterfly.pos = butterfly.PositionAt(s);
    butterfly.object().SetPosition(butterfly.pos);
    butterfly.object().SetRotation(butterfly.RotationAt(s));
  }
}

void ButterflyFlock::Step(Butterfly& butterfly) {
  const ScopedProfiler profiler("UpdateButterfly");
  butterfly.BeginStep();
  if (butterfly.state == State::Stopped) return Rest(butterfly);
  if (!butterfly.landing) ClaimFlower(butterfly);
  // No flower in reach: it goes to the pool, and the code below can rely on landing.
  if (!butterfly.landing) return butterfly.object().SetParent(*disabledButterflies);

  // It aims above its flower; when it settles, the aim sinks as it comes closer.
  const bool settling = butterfly.state == State::Stopping;
  const float4x4& flower = butterfly.landing->object().localToWorld();
  const float3 seat = TransformPoint(flower, {0, 0.01f, 0});
  // For a settling butterfly the height shrinks with the square of the distance: 0.5 away it is
  // 0.3 × 0.25 = 0.075, in the flower's units.
  const float3 above = TransformVector(flower, {0, 0.3f, 0}) * (settling ? SqrLength(seat - butterfly.posMid) : 1);
  const float3 toAim = seat + above - butterfly.posMid;
  if (settling && SqrLength(toAim) < 0.02f) return SitDown(butterfly, seat);

  float3& velocity = butterfly.velocityNext;
  velocity *= 0.7f;
  if (settling) {
    velocity += 0.1f * toAim;
  } else {
    Flutter(butterfly, toAim);
  }
  // Draws the speed towards 0.2 without fixing it: 0.5 becomes 0.41.
  velocity = Lerp(velocity, cruisingSpeed * Normalized(velocity), 0.3f);
  RecoverFromNaN(butterfly);
  // Comes after the speed is evened out, so half of the way left is added in full and the
  // butterfly reaches its flower.
  if (settling) velocity = (velocity + toAim) / 2.f;
  FaceForward(butterfly);
  if (!settling) ChangeItsMind(butterfly);
}

void ButterflyFlock::Rest(Butterfly& butterfly) const {
  butterfly.velocityNext = float3(0);
  // At 0.004 per step it sits for 250 steps on average.
  if (Random::Value() >= takeOffChance) return;
  butterfly.state = State::Flying;
  butterfly.velocityNext = TransformVector(butterfly.object().localToWorld(), {0, 0.4f, 0.2f});
  butterfly.model->sharedMesh = flapMesh;
}

void ButterflyFlock::ClaimFlower(Butterfly& butterfly) const {
  const float3 centre = butterfly.posMid + butterfly.velocityNext + searchLift;
  for (ButterflyLanding& flower : master->propPlacer->GetPropIterator<ButterflyLanding>(centre, flowerReach)) {
    if (!flower.butterfly) SetLanding(butterfly, &flower);
  }
}

void ButterflyFlock::SitDown(Butterfly& butterfly, float3 seat) const {
  butterfly.state = State::Stopped;
  // The whole way left, which the next BeginStep covers; Rest then sets the velocity to zero.
  butterfly.velocityNext = seat - butterfly.posMid;
  const float3 facing = butterfly.object().forward() + 0.2f * Axis::up + 0.5f * Random::InsideUnitSphere();
  butterfly.rotation1 = LookRotation(butterfly.landing->object().up(), facing) * Euler(90, 0, 0);
  butterfly.model->sharedMesh = Random::Value() < 0.2f ? sitMesh : sitFlapMesh;
}

void ButterflyFlock::Flutter(Butterfly& butterfly, float3 toAim) const {
  constexpr float sqLeash = 0.5f;
  constexpr float tooClose = 0.3f;
  float3& velocity = butterfly.velocityNext;
  const float3 at = butterfly.posMid;
  // A leash that is slack up to about 0.71 from the aim and then tightens quickly: at distance 1
  // it adds 0.25.
  velocity += std::max(0.f, SqrLength(toAim) - sqLeash) * toAim * 0.5f;

  const auto drift = static_cast<float>(butterfly.time * 0.01);
  // Each axis reads the noise at another coordinate and offset, so the three do not sway together;
  // the slow drift changes the breeze over time.
  const float3 breeze{PerlinNoise(at.y, drift + 0.5412f), PerlinNoise(at.z, drift + 4.1235f),
                      PerlinNoise(at.x, drift + 9.8441f)};
  velocity += 0.4f * (breeze - 0.5f);

  // Tests slightly below the point it is heading for. Coverage up to 0.3 is ignored, and 0.5
  // pushes by 0.4 along the normal.
  const NormalCoverage town = master->graph->SampleNormalCoverage(at + velocity - 0.1f * Axis::up);
  if (town.coverage > tooClose) velocity += town.normal * (town.coverage - tooClose) * 2.f;
}

void ButterflyFlock::ChangeItsMind(Butterfly& butterfly) const {
  if (Random::Value() < settleChance) {
    butterfly.state = State::Stopping;
    return;
  }
  if (Random::Value() >= changeFlowerChance) return;

  const float3 centre = butterfly.posMid - searchLift;
  ButterflyLanding* best = nullptr;
  float leastCost = std::numeric_limits<float>::infinity();
  for (ButterflyLanding& flower : master->propPlacer->GetPropIterator<ButterflyLanding>(centre, flowerReach)) {
    if (flower.butterfly) continue;
    // Chance adds up to 1 and distance at most about 0.64 within reach, so a nearer flower is
    // favoured but not certain.
    const float cost = Random::Value() + SqrLength(flower.object().position() - centre);
    if (cost >= leastCost) continue;
    best = &flower;
    leastCost = cost;
  }
  if (best) SetLanding(butterfly, best);
}

}  // namespace Isleforge::Life
