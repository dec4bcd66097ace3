/*
 * Pins down how an eased value reports its changes and how it moves. The first test drives an
 * unregistered state by hand, so every recorded event comes straight from the call; the second
 * lets the running game advance it.
 */
#include <gmock/gmock.h>

#include "support/TestGame.h"
#include "ui/UiMaster.h"
#include "ui/UpdateState.h"
#include "world/TimeManager.h"

namespace Isleforge {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(UpdateState, RaisesItsEventsInOrder) {
  UpdateState state;
  std::vector<std::string> events;
  state.onValueChanged.Add([&](float value) { events.push_back(fmt::format("value {}", value)); });
  state.onTargetChange.Add([&](float target) { events.push_back(fmt::format("target {}", target)); });
  state.onStart.Add([&] { events.push_back("start"); });
  state.onStop.Add([&] { events.push_back("stop"); });
  const auto after = [&](FunctionRef<void()> change) {
    change();
    // Takes the events and leaves the list empty, so each step sees just its own.
    return std::exchange(events, {});
  };

  EXPECT_THAT(after([&] { state.SetTarget(0); }), IsEmpty());
  EXPECT_THAT(after([&] { state.SetTarget(1); }), ElementsAre("target 1", "start", "value 0"));
  EXPECT_THAT(after([&] { state.SetCurrentOrTarget(0.5f); }),
              ElementsAre("value 0.5", "target 0.5", "value 0.5", "stop"));
  EXPECT_THAT(after([&] { state.SnapTo(2); }), ElementsAre("value 2"));
  EXPECT_THAT(after([&] { state.Follow(3); }), ElementsAre("target 3", "start", "value 2", "value 3", "stop"));
  // A difference of 0.00005 is announced as a target but is too small to start a movement.
  EXPECT_THAT(after([&] { state.SetTarget(3.00005f); }), ElementsAre("target 3.00005", "value 3"));
}

TEST(UpdateState, EasesInUnscaledTimeOnlyOnceRegisteredAndAlwaysArrives) {
  // At 5000 neighbouring floats lie about 0.0005 apart, so ever smaller steps could round away to
  // nothing before the target; the state must finish all the same.
  UpdateState registered, forgotten, far{5000};
  TestGame game;
  TimeManager::SetSlowmo(true);
  UiMaster::AddState(registered);
  UiMaster::AddState(far);
  registered.SetTarget(1);
  forgotten.SetTarget(1);
  far.SetTarget(5001);

  game.Frames(1);
  // One frame of 1/60 second covers 1 - exp(-16/60), about 0.234 of the way, in spite of the slow
  // motion.
  EXPECT_NEAR(registered.current(), 1 - std::exp(-16.f / 60), 1e-4);
  game.Frames(33);
  // After 34 frames exp(-34 * 16/60), about 0.000115, is left; after 35 it is about 0.000088,
  // small enough to snap to the target.
  EXPECT_TRUE(registered.isUpdating());
  game.Frames(1);
  EXPECT_TRUE(registered.currentBool());
  EXPECT_FALSE(far.isUpdating());
  EXPECT_EQ(forgotten.current(), 0);
}

}  // namespace
}  // namespace Isleforge
