/*
 * Decides, step by step, what a gull does next: circle with the flock, approach a perch, touch
 * down, sit and fidget, or fly off for good. Step first uses up the velocity chosen last time,
 * then switches on the state, whose branch sets the velocity and, where needed, the rotation and
 * mesh for the coming step. SetLanding ties a bird to a perch; from there the state runs from
 * Landing through Stopping to Stopped, and a hop leads back to Stopping. Those three states read
 * bird.landing unchecked, so a perch must be set before any of them begins.
 */
#include "dressing/life/Bird.h"
#include "dressing/life/BirdFlock.h"
#include "dressing/life/BirdLanding.h"
#include "dressing/props/PropRadiusIterator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "graph/Graph.h"
#include "utility/SceneFunctions.h"
#include "utility/ScopedProfiler.h"
#include "world/WorldMaster.h"
#include "world/grid/GridLattice.h"

namespace Isleforge::Life {
namespace {

using ExtraMath::SetY;

// Seconds after a bird's last decision.
constexpr float fidgetAfter = 3;
constexpr float hurryToPerchAfter = 6;
constexpr float perchAfter = 8;
constexpr float giveUpPerchAfter = 9;

constexpr float approachSpeed = 0.7f;
constexpr float hopReach = 0.8f;
constexpr float seatHeight = 0.04f;
constexpr float levelPerch = 0.95f;  ///< The least y of its normal.

constexpr int maxNeighbours = 7;
constexpr float neighbourReach = 2;

constexpr float viewMargin = 0.2f;
constexpr int goneHexMargin = 400;

float SinceDecision(const Bird& bird) { return static_cast<float>(Time::time() - bird.lastActionTime); }

/// A bird banks into its change of velocity.
float3 BankedUp(const Bird& bird) { return bird.velocityNext - bird.velocityPrev + 0.5f * Axis::up; }

// On a level perch the flattened normal is zero, so the perch's −y axis alone gives the direction;
// on a steep one the normal turns the bird away from the surface. The yaw in degrees is applied
// last, about the world's vertical.
Quaternion PerchRotation(const BirdLanding& perch, float yaw) {
  float3 forward = SetY(perch.normal, 0) - perch.object().up();
  forward.y *= 0.4f;
  return Euler(0, yaw, 0) * LookRotation(forward);
}

/// What the neighbours of a flying bird add up to: keep apart, stay together, fly alike.
class FlockPull {
 public:
  explicit FlockPull(const Bird& bird) : bird(bird) {}

  void Consider(const Bird& other) {
    const float3 offset = other.pos - bird.pos;
    if (!other.flying() || SqrLength(offset) >= neighbourReach * neighbourReach) return;
    const float distance = glm::length(offset);
    const float w = 1 - distance / 4;
    const float3 velocity = LerpUnclamped(other.velocityPrev, other.velocityNext, other.progress());
    // The factor w − 0.6 changes sign at a distance of 1.6: nearer birds push away, farther ones
    // draw in. At distance 1, w is 0.75 and the push about 0.063; at 2 there is a pull of about
    // 0.013. Two birds at the same point have no direction between them, hence the test against
    // division by zero.
    if (distance > 0) sum -= w * w * w * (w - 0.6f) * offset / distance;
    sum += w * w * w * (velocity - bird.velocityNext);
    total += w * w;
    ++count;
  }

  bool full() const { return count >= maxNeighbours; }
  float3 pull() const { return total > 0 ? sum / total : float3(0); }

 private:
  const Bird& bird;
  float3 sum{0};
  float total = 0;
  int count = 0;
};

}  // namespace

float3 BirdFlock::GetLandingPos(const Bird& bird) {
  return TransformPoint(bird.landing->object().localToWorld(), {-seatHeight * bird.object().localScale().x, 0, 0});
}

bool BirdFlock::Step(int index) {
  const ScopedProfiler profiler("UpdateBird");
  Bird& bird = *birds[index];
  bird.BeginStep();
  // mf0 takes over the pose that was reached, so that mf1 is free for the new one and the two can
  // be compared at the end.
  bird.statePrev = bird.stateNext;
  bird.mf0->sharedMesh = bird.mf1->sharedMesh;

  switch (bird.stateNext) {
    case State::Boiding:
    case State::Leaving: {
      // Read before Steer, which may drop a perch after 9 seconds. That is already past the 8
      // needed here, so the bird can look for another perch within the same step.
      const bool wantsPerch = SinceDecision(bird) > perchAfter;
      if (Steer(bird)) return true;
      Flock(index);
      if (bird.stateNext == State::Leaving && IsGone(bird)) {
        // Nothing may touch the bird after this, which is why the caller is told by the false.
        Retire(bird);
        return false;
      }
      AvoidTown(bird);
      if (wantsPerch && bird.stateNext == State::Boiding) LookForPerch(bird);
      PoseInFlight(bird);
      break;
    }
    case State::Landing: Approach(bird); break;
    case State::Stopping: TouchDown(bird); break;
    case State::Stopped: Fidget(bird); break;
  }

  const bool poseChanges = bird.mf0->sharedMesh != bird.mf1->sharedMesh;
  bird.mf0->object().SetActive(poseChanges);
  if (!poseChanges) bird.mf1->object().SetLocalScale(float3(1));
  return true;
}

bool BirdFlock::Steer(Bird& bird) {
  const float waited = SinceDecision(bird);
  // The count drops as soon as one bird is sent off, so the next bird tests against the new
  // number: with 12 active and a maximum of 10, just two leave.
  if (bird.stateNext == State::Boiding && activeBirdsCount > maxBirdCount) {
    --activeBirdsCount;
    SetState(bird, State::Leaving);
  }
  if (bird.landing) return HeadForPerch(bird, waited);

  bird.velocityNext.y *= 0.7f;
  // A leaving bird holds its level course; the others are drawn towards the orbit. Only a fifth of
  // the new direction enters per step, which makes wide turns, and the result has length 1.
  const float3 wanted = bird.stateNext == State::Leaving ? SetY(bird.velocityPrev, 0) : orbitPos - bird.posMid;
  bird.velocityNext = Normalized(Lerp(bird.velocityNext, Normalized(wanted), 0.2f));
  return false;
}

bool BirdFlock::HeadForPerch(Bird& bird, float waited) {
  if (waited > giveUpPerchAfter) {
    SetLanding(bird, nullptr);
    return false;
  }
  const float3 way = bird.landing->targetPos() - bird.posMid;
  // The pull towards the perch grows with the wait: 0.1 at 6 seconds, 0.45 at 7.5 and 0.8 at 9,
  // when the bird gives up.
  const float urgency = Lerp(0.1f, 0.8f, InverseLerp(hurryToPerchAfter, giveUpPerchAfter, waited));
  bird.velocityNext = Lerp(bird.velocityNext, 2.f * ClampLength(way, 1), urgency);
  if (glm::length(way) >= 1.5f) return false;
  SetState(bird, State::Landing);
  return true;
}

void BirdFlock::Flock(int index) {
  const ScopedProfiler profiler("Boiding");
  Bird& bird = *birds[index];
  FlockPull neighbours(bird);
  // The list is sorted by x, so the walk to either side ends at the first bird that is out of reach.
  const auto visit = [&](int& cursor, int step) {
    cursor += step;
    if (neighbours.full() || cursor < 0 || cursor >= std::ssize(birds)) return false;
    if (birds[cursor]->CompareTo(bird) * step > neighbourReach) return false;
    neighbours.Consider(*birds[cursor]);
    return true;
  };
  // Both cursors start at the bird itself and move before they read, so it never counts as its own
  // neighbour. The sides take turns, which keeps one side from using up the limit of seven while
  // the other still has birds in reach.
  int ahead = index, behind = index;
  for (bool moreAhead = true, moreBehind = true; moreAhead || moreBehind;) {
    moreAhead = moreAhead && visit(ahead, 1);
    moreBehind = moreBehind && visit(behind, -1);
  }
  bird.velocityNext += neighbours.pull();
}

// Being out of view is enough, wherever the bird is; a bird in view must also have left the town's
// bounds widened by the margin. Without a camera nobody can see it go.
bool BirdFlock::IsGone(const Bird& bird) const {
  const Camera* camera = runtime().Service<Renderer>().mainCamera();
  if (!camera || !SceneFunctions::InView(*camera, bird.posMid, viewMargin)) return true;
  const int3x2& town = master->graph->bounds;
  return !ExtraMath::Contains(int3x2{town.c0 - goneHexMargin, town.c1 + goneHexMargin},
                              GridLattice::PlaneToHex(ExtraMath::GetXZ(bird.posMid)));
}

void BirdFlock::AvoidTown(Bird& bird) const {
  const float speed = glm::length(bird.velocityNext);
  // Looks two steps ahead. At speed 1 there are three samples, at 0.67, 1.33 and 2 units; a bird
  // without speed takes none. Only the first hit pushes, by twice its coverage.
  const int samples = speed > 0 ? CeilToInt(2 * speed) + 1 : 0;
  for (int k = 1; k <= samples; ++k) {
    const NormalCoverage town =
        master->graph->SampleNormalCoverage(bird.posMid + bird.velocityNext * (2.f * k / samples));
    if (town.coverage <= 0) continue;
    bird.velocityNext += Normalized(town.normal) * 2.f * town.coverage;
    return;
  }
}

BirdLanding* BirdFlock::GetLanding(const Bird& bird) const {
  const ScopedProfiler profiler("GetLanding");
  constexpr float leastAlignment = 0.8f;
  const float3 heading = Normalized(bird.velocityNext);
  BirdLanding* best = nullptr;
  float bestScore = 0;
  for (BirdLanding& perch : PerchesNear(bird.posMid + bird.velocityNext, 1)) {
    const float alignment = glm::dot(heading, Normalized(perch.targetPos() - bird.posMid));
    // Company makes up for a poorer angle: a perch at alignment 0.85 with two taken neighbours
    // scores 1.05 and beats an empty spot straight ahead at 1.
    const float score = alignment + 0.1f * perch.neighbourCount;
    if (perch.bird || alignment < leastAlignment || score <= bestScore) continue;
    best = &perch;
    bestScore = score;
  }
  return best;
}

void BirdFlock::LookForPerch(Bird& bird) {
  BirdLanding* perch = GetLanding(bird);
  if (!perch) return;
  SetLanding(bird, perch);
  SetState(bird, State::Landing);
  // The turn is limited to 0.5 per step, so the bird bends towards the perch instead of snapping
  // to it.
  bird.velocityNext =
      MoveTowards(bird.velocityNext, ClampLength(perch->targetPos() - bird.posMid, approachSpeed), 0.5f);
}

void BirdFlock::PoseInFlight(Bird& bird) const {
  const float3 up = BankedUp(bird);
  // Steady level flight at speed 1 gives 0.5 − 1 + 0.2 = −0.3, so the wings stay still; a slow
  // bird or a sharp change of velocity raises the value and makes it flap. From 0.7 to 1 the pitch
  // fades out: at 0.85 half of it is left.
  const float effort = glm::length(up) - glm::length(bird.velocityNext) + 0.2f;
  bird.mf1->sharedMesh = effort > 0.6f ? flapMesh : flyMesh;
  bird.rotation1 = LookRotation(SetY(bird.velocityNext, bird.velocityNext.y * InverseLerp(1, 0.7f, effort)), up);
}

void BirdFlock::Approach(Bird& bird) const {
  const BirdLanding& perch = *bird.landing;
  const float3 seat = GetLandingPos(bird);
  const float distance = glm::distance(seat, bird.posMid);
  const Quaternion seated = LookRotation(SetY(0.7f * perch.normal - perch.object().up(), 0));
  bird.mf1->sharedMesh = landMesh;
  if (distance < 0.3f) {
    // Covers the whole remaining way, so the next BeginStep puts posMid exactly on the seat, where
    // TouchDown can stop it.
    bird.velocityNext = seat - bird.posMid;
    bird.rotation1 = Blend(bird.rotation0, seated, 0.3f);
    SetState(bird, State::Stopping);
    return;
  }
  // The aim slides from the point out in front of the perch to the seat as the bird closes in: at
  // a distance of 0.5 it is still 60% of the way out, so the bird comes in along the normal.
  const float3 aim = Lerp(seat, perch.targetPos(), distance + 0.1f);
  bird.velocityNext = MoveTowards(bird.velocityNext, ClampLength(aim - bird.posMid, approachSpeed), 0.8f);
  bird.rotation1 = Blend(LookRotation(bird.velocityNext, BankedUp(bird)), seated, 0.1f);
}

void BirdFlock::TouchDown(Bird& bird) const {
  bird.velocityNext = float3(0);
  SetState(bird, State::Stopped);
  bird.mf1->sharedMesh = halfSitMesh;
  Settle(bird);
}

void BirdFlock::Settle(Bird& bird) {
  const BirdLanding& perch = *bird.landing;
  bird.shade->SetPosition(perch.pos());
  bird.shade->SetRotation(perch.object().rotation() * Euler(-90, 90, 0));
  bird.rotation1 = PerchRotation(perch, Random::Range(-20, 20));
}

void BirdFlock::Fidget(Bird& bird) {
  // Clears what a change of pose may have left, or the bird would creep on with each step.
  bird.velocityNext = float3(0);
  if (SinceDecision(bird) <= fidgetAfter) return;
  bird.lastActionTime = Time::time();
  // Of all decisions 10% are hops, 27% changes of pose (0.3 of the rest) and 63% turns. A hop that
  // finds no perch still uses up the decision.
  if (Random::Value() < 0.1f) return Hop(bird);
  if (Random::Value() < 0.3f) return ChangePose(bird);
  const float widestTurn = bird.landing->normal.y > levelPerch ? 40 : 20;
  bird.rotation1 = PerchRotation(*bird.landing, Random::Range(-widestTurn, widestTurn));
}

void BirdFlock::Hop(Bird& bird) {
  const auto appeal = [](const BirdLanding& perch) { return perch.neighbourCount * 0.3f + Random::Value() * 0.2f; };
  const float3 here = bird.landing->pos();
  BirdLanding* best = nullptr;
  // Its own perch sets the score to beat. One more taken neighbour is worth 0.3 and distance costs
  // its square, so apart from luck it pays for a hop of about 0.55.
  float bestScore = appeal(*bird.landing);
  for (BirdLanding& perch : PerchesNear(here, hopReach)) {
    if (perch.bird) continue;
    const float score = appeal(perch) - SqrLength(perch.pos() - here);
    if (score < bestScore) continue;
    best = &perch;
    bestScore = score;
  }
  if (!best) return;

  // Must come before GetLandingPos, which reads the new perch from the bird.
  SetLanding(bird, best);
  bird.velocityNext = GetLandingPos(bird) - bird.posMid;
  bird.mf1->sharedMesh = landMesh;
  bird.rotation1 = LookRotation(SetY(bird.velocityNext, 0));
  SetState(bird, State::Stopping);
}

void BirdFlock::ChangePose(Bird& bird) const {
  const bool rises = Random::Value() < 0.5f;
  if (bird.landing->normal.y <= levelPerch) {
    bird.mf1->sharedMesh = rises ? halfSitMesh : sitMesh;
    return;
  }
  bird.mf1->sharedMesh = rises ? standMesh : sitMesh;
  const float lift = rises ? 0.01f * bird.object().localScale().y : 0;
  // Measured from the seat and not from the present height, so standing up twice does not lift the
  // bird twice, and sitting down takes the lift away again.
  bird.velocityNext = GetLandingPos(bird) + lift * Axis::up - bird.posMid;
}

}  // namespace Isleforge::Life
