/*
 * Follows birds and butterflies through their lives: perching, being startled, flying, landing
 * again and leaving when their places go. The tests load a sample town or lay out loose landings,
 * then change the world through clicks, the prop placer or the flock itself and let the game's
 * clock run. After each test the fixture checks both flocks and the error log, so a test need only
 * state what is special to it.
 */
#include <gtest/gtest.h>

#include "dressing/effects/ClickEffect.h"
#include "dressing/life/Bird.h"
#include "dressing/life/BirdLanding.h"
#include "dressing/life/Butterfly.h"
#include "dressing/life/ButterflyLanding.h"
#include "dressing/props/PropPlacer.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "support/FlockChecks.h"
#include "support/TownEditor.h"

namespace Isleforge {
namespace {

using BirdState = BirdFlock::State;

class Flocks : public testing::Test {
 protected:
  // Creatures think three times a second, so long frames show them just as well.
  Flocks() { game.machine.clock.frameStep = 0.1; }

  // Runs after a failed assertion too, so a broken flock may be reported along with the failure
  // that came first.
  void TearDown() override {
    EXPECT_EQ(CheckFlocks(game.world), Problems{});
    EXPECT_EQ(game.log.errors, Problems{});
  }

  /// Perches or flowers that belong to no cell, in rows of ten over the water.
  template <class Landing>
  std::vector<Landing*> ShowLoose(int count) {
    std::vector<Landing*> landings;
    for (int i = 0; i < count; ++i) {
      SceneObject& object = game.world.object().AddChild("Loose", false);
      // The divisions are of whole numbers: landing 23 stands at x = 0.6 and z = 0.4.
      object.SetPosition({i % 10 * 0.2f, 1, i / 10 * 0.2f});
      PropNode& node = object.Add<PropNode>();
      // The listener and the collider have to be in place before RecursiveCheck looks at the node.
      node.listener = landings.emplace_back(&object.Add<Landing>());
      node.colliders = {&object.Add<PropCollider>(PropCollider::Layer::Self, Bounds::FromCenter({}, float3(0.1f)))};
      node.colliders[0]->node = &node;
      game.world.propPlacer->RecursiveCheck(node);
    }
    return landings;
  }

  void SetShown(const Component& landing, bool shown) {
    PropNode& node = *landing.object().Get<PropNode>();
    // The placer takes whether to hide, hence the negation. The check after it lets the node act
    // on the new count.
    PropPlacer::ChangeHideCount(node, !shown);
    game.world.propPlacer->RecursiveCheck(node);
  }

  // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
  // stop as well.
  void LoadVillage() {
    game.LoadSample("village");
    game.Wait(1);
    ASSERT_GE(flock.birds.size(), 3u);
  }

  // Counts by the state that a bird is going into, which changes before `statePrev` does.
  int CountBirds(BirdState state) const { return std::ranges::count(flock.birds, state, &Bird::stateNext); }
  int CountButterflies() const { return butterflies.activeButterflies->childCount(); }

  TestGame game;
  TownEditor editor{game};
  BirdFlock& flock = *game.world.flock;
  ButterflyFlock& butterflies = *game.world.butterflyFlock;
};

TEST_F(Flocks, TheVillagesBirdsPerchScatterAtAClickAndLandAgain) {
  ASSERT_NO_FATAL_FAILURE(LoadVillage());
  ASSERT_EQ(CountBirds(BirdState::Stopped), std::ssize(flock.birds));
  Bird& near = *flock.birds[flock.birds.size() / 2];
  // A copy, since the bird's own position changes once it flies.
  const float3 seat = near.pos;
  EXPECT_LT(glm::distance(seat, near.landing->pos()), 0.1f);

  game.world.clickEffect->Click(true, ExtraMath::GetXZ(seat), FloorToInt(seat.y), VoxelType::Red);
  // The bird must react within the click itself, before another frame has run.
  EXPECT_EQ(near.stateNext, BirdState::Boiding);
  // Birds may lose their perch only within 1.5 of the click. Any bird farther off must have kept
  // its own.
  for (const Bird* bird : flock.birds) EXPECT_TRUE(bird->landing || glm::distance(bird->pos, seat) < 1.5f);
  game.Wait(2);
  EXPECT_GT(glm::distance(near.pos, seat), 1);

  flock.UprootAllBirds();
  // Birds that fly together turn wider than the village is, and may circle it for minutes.
  game.RunUntil([&] { return CountBirds(BirdState::Stopped) > std::ssize(flock.birds) / 2; }, 50000);
  // Longer than one thinking step of a third of a second, so birds that had just stopped can
  // settle into that state.
  game.Wait(0.4);
  for (const Bird* bird : flock.birds) {
    // Leaves out birds still in flight or between two states, whose bodies need not be at a perch
    // yet.
    if (bird->statePrev != BirdState::Stopped || bird->stateNext != BirdState::Stopped) continue;
    EXPECT_LT(glm::distance(bird->body->position(), bird->landing->pos()), 0.1f);
    EXPECT_TRUE(bird->shade->activeSelf());
  }
}

TEST_F(Flocks, ALoneBirdSoonFindsAnotherPerch) {
  ASSERT_NO_FATAL_FAILURE(LoadVillage());
  std::vector<double> flights;
  for (size_t i = 0; i < 15; ++i) {
    // With fewer than 15 birds the count wraps round, and some fly more than once.
    Bird& bird = *flock.birds[i % flock.birds.size()];
    const double start = Time::time();
    flock.UprootBird(bird, 1);
    game.RunUntil([&] { return bird.stateNext == BirdState::Stopped; }, 5000);
    flights.push_back(Time::time() - start);
  }
  std::ranges::sort(flights);
  EXPECT_GT(flights.front(), 8);
  // Of 15 sorted flights this is number 7, the median, so a few long searches do not fail the
  // test.
  EXPECT_LT(flights[flights.size() / 2], 30);
}

TEST_F(Flocks, WhenTheTownGoesItsBirdsGoToo) {
  ASSERT_NO_FATAL_FAILURE(LoadVillage());
  Bird &startled = *flock.birds[0], &vanished = *flock.birds[1];
  // Other perches are still free at this point, so losing its own only sends the bird flying.
  SetShown(*startled.landing, false);
  EXPECT_EQ(startled.stateNext, BirdState::Boiding);

  // Hiding just the empty perches leaves the seated birds alone, but gives the next one to lose
  // its perch nowhere to go.
  for (BirdLanding* perch : game.world.object().GetAllInChildren<BirdLanding>()) {
    if (!perch->bird) SetShown(*perch, false);
  }
  SetShown(*vanished.landing, false);
  EXPECT_EQ(vanished.object().parent(), flock.disabledBirds) << "There are now too many for the perches";
  EXPECT_LT(glm::distance(flock.featherEffect->particles().front().position, vanished.pos), 0.3f);

  editor.maker.Clear();
  game.Settle();
  game.RunUntil([&] { return flock.birds.empty(); }, 1000);
  EXPECT_EQ(CountButterflies(), 0);
}

TEST_F(Flocks, CreationGivesUpWhenNoPerchCanBeFound) {
  // 88 is the least that makes the flock want a bird here: with one perch hidden, the last check
  // gets false.
  const std::vector<BirdLanding*> perches = ShowLoose<BirdLanding>(88);
  EXPECT_TRUE(flock.IterateBirdCreation());
  editor.AddColumn(editor.origin, 0);
  editor.UndoAll();
  // The world must come to Done although the loose perches have given the flock a reason to create
  // birds.
  game.RunUntil([&] { return game.world.state == WorldMaster::State::Done; }, 100);

  SetShown(*perches[0], false);
  EXPECT_FALSE(flock.IterateBirdCreation()) << "87 perches are too few for a bird";
}

TEST_F(Flocks, TwoBirdsAtOnePointFlyOn) {
  ASSERT_NO_FATAL_FAILURE(LoadVillage());
  flock.UprootAllBirds();
  for (Bird* bird : flock.birds) {
    // All birds share one position and one velocity, so no direction leads from one to another.
    // Steering that divides by their distance would get NaN.
    bird->RestAt({0, 20, 0});
    bird->velocityPrev = bird->velocityNext = Axis::right;
    bird->time -= Bird::dt;
  }
  game.Wait(1);
  // A comparison with NaN is false, so this also catches a bird whose position was spoilt.
  for (const Bird* bird : flock.birds) EXPECT_GT(glm::distance(bird->pos, float3(0, 20, 0)), 1);
}

TEST_F(Flocks, ALeavingBirdThatIsStartledCountsAgain) {
  ASSERT_NO_FATAL_FAILURE(LoadVillage());
  Bird& bird = *flock.birds[0];
  flock.UprootBird(bird, 1);
  flock.minBirdCount = 0;
  // One fewer than there are now, so the flock has to send a bird away. The bird just uprooted is
  // the one expected to go.
  flock.maxBirdCount = flock.activeBirdsCount - 1;
  game.RunUntil([&] { return bird.stateNext == BirdState::Leaving; }, 10);
  flock.UprootBird(bird, 1);
  // Startling the leaving bird must bring it back into the count, or the count would stay one
  // short of the list.
  EXPECT_EQ(flock.activeBirdsCount, flock.birds.size());
}

TEST_F(Flocks, TheCourtyardsButterfliesStayByTheirFlowersAndSettle) {
  game.LoadSample("07-courtyard");
  const int count = CountButterflies();
  ASSERT_GE(count, 1);
  bool flew = false, sat = false;
  // Looks once a second for 400 seconds. The two flags gather what was seen at any time, as one
  // look may find all butterflies sitting or all flying.
  for (int second = 0; second < 400; ++second) {
    game.Wait(1);
    for (const Butterfly& butterfly : ChildrenOf<Butterfly>(*butterflies.activeButterflies)) {
      ASSERT_TRUE(butterfly.landing);
      ASSERT_LT(glm::distance(butterfly.pos, butterfly.landing->object().position()), 3);
      flew |= butterfly.model->sharedMesh == butterflies.flapMesh;
      sat |= butterfly.state == ButterflyFlock::State::Stopped;
    }
  }
  EXPECT_TRUE(flew && sat);
  EXPECT_EQ(CountButterflies(), count);
}

TEST_F(Flocks, ButterfliesFollowTheNumberOfFlowers) {
  std::vector<ButterflyLanding*> flowers = ShowLoose<ButterflyLanding>(40);
  ASSERT_EQ(CountButterflies(), 2);
  // Relies on the layout: among these 40 flowers, number 11 is one that has a butterfly.
  Butterfly& first = *flowers[11]->butterfly;

  SetShown(*flowers[11], false);
  game.Wait(1);
  EXPECT_EQ(CountButterflies(), 2);
  EXPECT_TRUE(first.landing && first.landing != flowers[11]) << "It finds another flower";

  // A spare butterfly keeps its claim on a flower, which must not get in a new one's way.
  butterflies.OnReset();
  ButterflyLanding& claimed = *butterflies.disabledButterflies->child(1).Get<Butterfly>()->landing;
  SetShown(claimed, false);
  Butterfly& spare = *butterflies.disabledButterflies->child(1).Get<Butterfly>();
  // Hiding the flower may have cost the spare its claim, so it is put back by hand. The flower
  // then reappears while a butterfly that is not in play still holds it.
  ButterflyFlock::SetLanding(spare, &claimed);
  SetShown(claimed, true);
  ASSERT_EQ(CountButterflies(), 1);
  EXPECT_EQ(spare.landing, nullptr);
}

}  // namespace
}  // namespace Isleforge
