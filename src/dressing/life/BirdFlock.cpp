/*
 * Keeps a flock whose size follows the number of perches, moving it in fixed steps and drawing
 * between them. AddOrRemoveLanding marks the target counts as stale, IterateBirdCreation seats new
 * birds, and clicks or lost perches send birds flying. OnUpdate then recalls leavers, moves the
 * orbit, sorts, steps and draws. The list is kept close to sorted by x, which UprootRadius relies
 * on. Retired birds wait under disabledBirds for reuse, and activeBirdsCount leaves out those that
 * are leaving.
 */
#include "dressing/life/BirdFlock.h"

#include "dressing/audio/ManySoundsManager.h"
#include "dressing/life/Bird.h"
#include "dressing/life/BirdLanding.h"
#include "dressing/props/PropRadiusIterator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "graph/Graph.h"
#include "utility/BinarySearch.h"
#include "utility/ScopedProfiler.h"
#include "world/WorldMaster.h"
#include "world/grid/GridLattice.h"

namespace Isleforge::Life {
namespace {

using SoundType = ManySoundsManager::SoundType;

constexpr int squaresToTry = 100;
/// Creation gives up until the next rebuild after this many calls in a row that found no free perch.
constexpr int maxFruitlessCreations = 20;

constexpr float orbitSpeed = 10;
constexpr int orbitHexMargin = 8;
constexpr float orbitScatter = 7;
constexpr float lowestOrbit = 0.4f;

constexpr float shadeSize = 0.22f;
constexpr float standingShade = 0.7f;

BirdLanding* PickPerchIn(const SceneObject& square) {
  BirdLanding* picked = nullptr;
  int seen = 0;
  square.ForEachInChildren<BirdLanding>(Inactive::Skip, [&](BirdLanding& perch) {
    // Picks evenly in one pass without knowing the count: the first perch is always taken, the
    // second replaces it half the time, the third a third of the time.
    if (Random::Range(0, ++seen) == 0) picked = &perch;
  });
  return picked;
}

float Cube(float x) { return x * x * x; }

}  // namespace

void BirdFlock::OnReset() {
  while (!birds.empty()) {
    Bird& bird = *birds.back();
    bird.mf0->sharedMesh = glideMesh;
    bird.mf1->sharedMesh = glideMesh;
    SetLanding(bird, nullptr);
    bird.statePrev = bird.stateNext = State::Leaving;
    // This takes the bird out of the list, which is what ends the loop.
    Retire(bird);
  }
  activeBirdsCount = 0;
  fruitlessCreations = 0;
  CalculateOptimalLandings();
}

void BirdFlock::CalculateOptimalLandings() {
  if (!std::exchange(optimalBirdCountDirty, false)) return;
  if (birdLandingCount <= 0) {
    idealBirdCount = minBirdCount = maxBirdCount = 0;
    return;
  }
  // With 256 perches and no cap in the way, the count is 16 - 6 = 10, so 7 at least and 13 at
  // most. Up to 36 perches give 0, with a maximum of 2.
  const float count = std::clamp<float>(std::sqrt(static_cast<float>(birdLandingCount)) - 6, 0, absoluteMaxBirdCount);
  idealBirdCount = static_cast<uint8_t>(count);
  minBirdCount = static_cast<uint8_t>(std::max(0.f, 0.9f * count - 2));
  maxBirdCount = static_cast<uint8_t>(1.1f * count + 2);
}

ChunkRange BirdFlock::GetSearchCoordinates(float3 pos, float radius) { return ChunkRange::Around(pos, radius); }

PropRadiusIterator<BirdLanding> BirdFlock::PerchesNear(float3 pos, float radius) const {
  return master->propPlacer->GetPropIterator<BirdLanding>(pos, radius);
}

// Bird and perch point at each other, so links are changed through here to keep both sides and the
// counts in step. It also sets lastActionTime, so a caller that wants SetState's random delay
// calls that afterwards.
void BirdFlock::SetLanding(Bird& bird, BirdLanding* landing) {
  if (bird.landing == landing) return;
  if (bird.landing) SetBird(*bird.landing, nullptr);
  if (landing) SetBird(*landing, &bird);
  bird.landing = landing;
  bird.lastActionTime = Time::time();
}

void BirdFlock::SetBird(BirdLanding& landing, Bird* bird) {
  if (landing.bird == bird) return;
  if (landing.bird && bird) Log::Error("landing.bird");
  landing.bird = bird;
  const int change = bird ? 1 : -1;
  assignedBirdsCount += change;
  // Perches keep a running count of the birds around them, so both arrival and departure must
  // reach the same neighbours.
  for (BirdLanding& near : PerchesNear(landing.pos(), landingNeigbourRadius)) {
    near.neighbourCount += change;
  }
}

void BirdFlock::SetState(Bird& bird, State state) {
  if (state == State::Landing && !bird.landing) Log::Error("No landing");
  bird.stateNext = state;
  bird.lastActionTime = Time::time() + Random::Value();
}

void BirdFlock::AddOrRemoveLanding(BirdLanding& landing, bool landingAdded) {
  optimalBirdCountDirty = true;
  if (landingAdded) {
    if (assignedBirdsCount != 0) {
      // A new perch missed the earlier arrivals around it, so it counts them itself.
      for (BirdLanding& near : PerchesNear(landing.pos(), landingNeigbourRadius)) {
        if (near.bird) ++landing.neighbourCount;
      }
    }
    // The first perch brings the orbit straight to the town instead of letting it drift there.
    if (birdLandingCount++ == 0) orbitPos = orbitTarget = landing.targetPos();
    return;
  }

  --birdLandingCount;
  if (landing.bird) {
    // The limits must reflect the loss before they decide the bird's fate: a surplus bird
    // vanishes, any other takes off.
    CalculateOptimalLandings();
    maxBirdCount < activeBirdsCount ? Vanish(*landing.bird) : UprootBird(*landing.bird, 1);
  }
  // Comes last, as freeing the bird above changes the counts of perches nearby.
  landing.neighbourCount = 0;
}

void BirdFlock::Vanish(Bird& bird) {
  // The feathers need the perch's place and normal, so they are played before the landing is
  // cleared.
  featherEffect->object().SetPosition(bird.landing->pos());
  featherEffect->object().SetRotation(LookRotation(bird.landing->normal));
  featherEffect->Play();
  SetLanding(bird, nullptr);
  SetState(bird, State::Leaving);
  Retire(bird);
  --activeBirdsCount;
}

// Leaves activeBirdsCount to the caller, because a bird that is already leaving is no longer
// counted.
void BirdFlock::Retire(Bird& bird) {
  std::erase(birds, &bird);
  bird.object().SetParent(*disabledBirds);
}

BirdLanding* BirdFlock::TryGetRandomLanding() const {
  const SceneObject& squares = *master->graph->squareContainer;
  // Squares may hold no perch, so the tries are bounded, and null can come back even when perches
  // exist.
  for (int i = 0; i < squaresToTry && squares.childCount() > 0; ++i) {
    if (BirdLanding* perch = PickPerchIn(squares.child(Random::Range(0, squares.childCount())))) return perch;
  }
  return nullptr;
}

// Seats one cluster of birds around a random perch. True means that it should be called again,
// even if this call found nothing.
bool BirdFlock::IterateBirdCreation() {
  CalculateOptimalLandings();
  if (activeBirdsCount >= minBirdCount || ++fruitlessCreations > maxFruitlessCreations) {
    fruitlessCreations = 0;
    return false;
  }

  const float radius = Random::Range(0.2f, 0.6f);
  const BirdLanding* centre = TryGetRandomLanding();
  if (!centre) return true;
  for (BirdLanding& perch : PerchesNear(centre->sortPos(), radius)) {
    if (perch.bird) continue;
    SeatNewBird(perch);
    fruitlessCreations = 0;
    // A cluster may pass the minimum but stops at the maximum, and the bird that reaches it
    // appears without a sound.
    if (++activeBirdsCount == maxBirdCount) break;
    master->manySoundsManager->PlaySound(SoundType::BirdAppear, perch.bird->pos, 0, 1);
  }
  return true;
}

Bird& BirdFlock::TakeBird() {
  if (disabledBirds->childCount() > 0) {
    SceneObject& spare = disabledBirds->child(disabledBirds->childCount() - 1);
    spare.SetParent(*activeBirds);
    return *spare.Get<Bird>();
  }
  Bird& bird = srcBird(*activeBirds);
  // An irrational offset spreads the birds' steps over the frames.
  bird.time = Time::time() + totalBirdCount++ / pi;
  bird.object().SetLocalScale(float3(Random::Range(0.8f, 1.2f)));
  return bird;
}

void BirdFlock::SeatNewBird(BirdLanding& landing) {
  Bird& bird = TakeBird();
  // A reused bird's clock may be far behind. Whole steps are added, so one that is 2.5 steps late
  // advances by 2 and keeps its phase.
  bird.time += std::floor((Time::time() - bird.time) / Bird::dt) * Bird::dt;
  // Appended out of order; the passes in OnUpdate carry it to its place by x.
  birds.push_back(&bird);
  // Before SetLanding, which overwrites the random delay, so the wait added below counts from now.
  SetState(bird, State::Stopping);
  SetLanding(bird, &landing);
  bird.RestAt(GetLandingPos(bird));
  bird.object().SetPosition(bird.pos);
  // With no old pose to shrink, the bird grows out of nothing.
  bird.mf0->sharedMesh = nullptr;
  // One in ten starts in the landing pose, and the rest split evenly, about 45% each.
  bird.mf1->sharedMesh = Random::Value() < 0.1f ? landMesh : Random::Value() < 0.5f ? halfSitMesh : sitMesh;
  Settle(bird);
  bird.rotation0 = bird.rotation1;
  bird.lastActionTime += Random::Range(3.f, 25.f);
}

void BirdFlock::UprootBird(Bird& bird, float speed) {
  // Only a bird at rest needs a push off its perch; others keep their velocity. The normal must be
  // read before SetLanding clears the perch.
  if (bird.stateNext == State::Stopped) {
    const float3 velocity = (bird.landing->normal + 0.5f * Random::InsideUnitSphere()) * speed;
    bird.velocityPrev = bird.velocityNext = velocity;
    bird.posMid = bird.pos - 0.5f * velocity + velocity * (1 - bird.progress());
  }
  // A leaving bird was already taken off the count, so turning it back adds it again.
  if (bird.stateNext == State::Leaving) ++activeBirdsCount;
  SetLanding(bird, nullptr);
  SetState(bird, State::Boiding);
  bird.mf1->sharedMesh = flapMesh;
  master->manySoundsManager->PlaySound(SoundType::BirdTakeoff, bird.pos, 0, 1);
  master->manySoundsManager->PlaySound(SoundType::BirdTakeoff1, bird.pos, 0, 1);
}

void BirdFlock::UprootRadius(float3 pos, float radius, float speed) {
  // A search without an exact match returns the complement of the insertion point. The scan starts
  // there and ends past the right edge: for x = 5 and radius 1 it covers 4 to 6.
  const int found = ExtraMath::BinarySearch(birds, pos - Axis::right * radius);
  for (size_t i = found < 0 ? ~found : found; i < birds.size() && birds[i]->pos.x <= pos.x + radius; ++i) {
    if (SqrLength(birds[i]->pos - pos) <= radius * radius) UprootBird(*birds[i], speed);
  }
}

void BirdFlock::UprootAllBirds() {
  for (Bird* bird : birds) {
    if (bird->landing) UprootBird(*bird, 1);
  }
}

void BirdFlock::OnUpdate() {
  const ScopedProfiler profiler("BirdFlock");
  CalculateOptimalLandings();
  if (activeBirdsCount < minBirdCount) RecallLeavingBirds();
  if (birdLandingCount >= 1) MoveOrbit();

  // One pass per frame is enough, as birds move little between frames. It can carry a bird far to
  // the right, but only one place to the left.
  for (size_t i = 1; i < birds.size(); ++i) {
    if (birds[i - 1]->CompareTo(*birds[i]) > 0) std::swap(birds[i - 1], birds[i]);
  }
  for (int i = 0; i < std::ssize(birds);) {
    // When Step returns false the index stays, so whichever bird is then at that place is looked
    // at next.
    if (!birds[i]->stepIsDue() || Step(i)) ++i;
  }
  for (Bird* bird : birds) Draw(*bird);
}

void BirdFlock::RecallLeavingBirds() {
  for (Bird* bird : birds) {
    if (bird->stateNext != State::Leaving) continue;
    SetState(*bird, State::Boiding);
    // Recalls up to the ideal rather than the minimum, so that the next departure does not trigger
    // it again at once.
    if (++activeBirdsCount >= idealBirdCount) return;
  }
}

void BirdFlock::MoveOrbit() {
  if (Time::time() > lastOrbitTime) {
    lastOrbitTime = Time::time() + Random::Range(8, 20);
    orbitTarget = PickOrbitTarget();
    orbitTarget += Random::InsideUnitSphere() * Random::Range(0.f, orbitScatter);
    // The scatter may point downward, so the height is limited afterwards.
    orbitTarget.y = std::max(orbitTarget.y, lowestOrbit);
  }
  orbitPos = MoveTowards(orbitPos, orbitTarget, orbitSpeed * Time::deltaTime());
}

float3 BirdFlock::PickOrbitTarget() const {
  // Half the time the flock heads for a perch. Otherwise, or if none is found, it heads for a
  // random point in or just around the town's bounds.
  if (const BirdLanding* perch = Random::Value() < 0.5f ? TryGetRandomLanding() : nullptr) return perch->targetPos();
  const Graph& graph = *master->graph;
  const float3 low(graph.bounds.c0 - orbitHexMargin), high(graph.bounds.c1 + orbitHexMargin);
  const float3 hex{Random::Range(low.x, high.x), Random::Range(low.y, high.y), Random::Range(low.z, high.z)};
  return ExtraMath::GetXYZfromXZ(GridLattice::HexToPlane(hex), Random::Range(0, graph.boundsHeight));
}

void BirdFlock::Draw(Bird& bird) const {
  const float s = bird.progress();
  // The sort and the radius search read this position, so they work with the last one drawn.
  bird.pos = bird.PositionAt(s);
  bird.body->SetPosition(bird.pos);
  bird.body->SetRotation(bird.RotationAt(s));

  const auto shadeOf = [this](State state, const MeshFilter& pose) {
    return state != State::Stopped ? 0 : pose.sharedMesh == standMesh ? standingShade : 1;
  };
  // The mark fades in on landing and out on takeoff, as each end of the step has its own strength.
  const float from = shadeOf(bird.statePrev, *bird.mf0), to = shadeOf(bird.stateNext, *bird.mf1);
  bird.shade->SetActive(from > 0 || to > 0);
  if (bird.shade->activeSelf()) bird.shade->SetLocalScale(float3(shadeSize * Lerp(from, to, s)));

  if (bird.mf0->object().activeSelf()) {
    // The curves overlap so that the bird does not seem to shrink: halfway, both poses are at
    // 0.875 of their size.
    bird.mf0->object().SetLocalScale(float3(1 - Cube(s)));
    bird.mf1->object().SetLocalScale(float3(1 - Cube(1 - s)));
  }
}

}  // namespace Isleforge::Life
