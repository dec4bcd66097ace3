/*
 * Counts perches, birds and flowers afresh and compares the results with the numbers that the
 * flocks keep. Each mismatch adds one line, so an empty result means that all the compared counts
 * agree.
 */
#include "support/FlockChecks.h"

#include <fmt/core.h>

#include "dressing/life/Bird.h"
#include "dressing/life/BirdLanding.h"
#include "dressing/life/ButterflyFlock.h"
#include "dressing/life/ButterflyLanding.h"
#include "engine/scene/SceneObject.h"
#include "world/WorldMaster.h"

namespace Isleforge {

Problems CheckFlocks(const WorldMaster& world) {
  Problems problems;
  const auto expect = [&](std::string_view what, int counted, ptrdiff_t found) {
    if (counted != found) problems.push_back(fmt::format("{}: counted {}, found {}", what, counted, found));
  };

  const BirdFlock& flock = *world.flock;
  const std::vector<BirdLanding*> perches = world.object().GetAllInChildren<BirdLanding>();
  const auto birdsThat = [&](auto test) { return std::ranges::count_if(flock.birds, test); };
  const auto perchesThat = [&](auto test) { return std::ranges::count_if(perches, test); };
  expect("perches", flock.birdLandingCount, std::ssize(perches));
  expect("taken perches", flock.assignedBirdsCount, perchesThat([](auto* perch) { return perch->bird; }));
  // The same number is checked from both ends: perches that hold a bird, and birds whose perch
  // points back at them. If two birds claim one perch, only the one it names is counted.
  expect("birds with a perch", flock.assignedBirdsCount,
         birdsThat([](Bird* bird) { return bird->landing && bird->landing->bird == bird; }));
  expect("birds that stay", flock.activeBirdsCount,
         birdsThat([](Bird* bird) { return bird->stateNext != BirdFlock::State::Leaving; }));
  // A bird whose height is infinite or not a number does not count as shown.
  expect("birds", flock.activeBirds->childCount(), birdsThat([](Bird* bird) { return std::isfinite(bird->pos.y); }));
  expect("flowers", world.butterflyFlock->landingCount,
         std::ssize(world.object().GetAllInChildren<ButterflyLanding>()));
  return problems;
}

}  // namespace Isleforge
