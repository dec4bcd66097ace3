/*
 * Checks the staged world build, starting and quitting the game, coroutines on a frame budget,
 * scaled time and the removal of objects by platform. Time comes from a stepped clock, where
 * `readingStep` is what a reading costs, so a test decides how much work fits in a frame. Tests of
 * the build call `Iterate` by hand or run frames, then compare `world.state` or the save string.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "app/Scenes.h"
#include "engine/core/Time.h"
#include "engine/host/Assets.h"
#include "support/ScratchFolder.h"
#include "support/TestGame.h"
#include "world/BootMaster.h"
#include "world/FastCoroutines.h"
#include "world/TimeManager.h"

namespace Isleforge {
namespace {

using State = WorldMaster::State;

// Steps the world by hand and lists the states it passes through; a state that takes several calls
// in a row is entered once. The loop ends when `Iterate` returns false or the state becomes
// `RefreshSaveSystem`, which is then left out.
std::vector<int> StatesVisited(WorldMaster& world) {
  std::vector<int> visited;
  do {
    if (visited.empty() || visited.back() != static_cast<int>(world.state)) visited.push_back(int(world.state));
  } while (world.Iterate() && world.state != State::RefreshSaveSystem);
  return visited;
}

// Appends `first` to `last`, both included. `Counting(25, 40, Counting(1, 18))` gives 1 to 18 and
// then 25 to 40, so a visit to states 19 to 24 fails the comparison.
std::vector<int> Counting(int first, int last, std::vector<int> before = {}) {
  for (int state = first; state <= last; ++state) before.push_back(state);
  return before;
}

TEST(WorldMaster, ALoadSkipsTheStartOfTheRebuildPath) {
  TestGame game;
  game.machine.clock.readingStep = 0;
  game.world.ResetState();
  EXPECT_EQ(StatesVisited(game.world), Counting(19, 40));
  game.world.New();
  game.world.Load(game.world.saveData);
  EXPECT_EQ(StatesVisited(game.world), Counting(25, 40, Counting(1, 18)));
}

TEST(WorldMaster, ALoadWaitsForTheDimAndNoEditCutsItShort) {
  TestGame game;
  game.world.awaitingDim = true;
  game.world.New();
  game.world.Load(game.world.saveData);
  game.Frames(5);
  // The reset that an edit would cause must not move the state on while the dim is pending.
  game.world.ResetState();
  EXPECT_EQ(game.world.state, State::AwaitDim);
  game.world.awaitingDim = false;
  game.Settle();
}

TEST(WorldMaster, TextGoingInOrOutLeavesALoadUnderWayAlone) {
  TestGame game;
  ASSERT_TRUE(game.world.Load(SampleText("village")));
  EXPECT_EQ(game.world.GetSaveString(), SampleText("village"));
  EXPECT_FALSE(game.world.Load(SampleText("city").substr(0, 200) + "?"));
  game.Settle();
  EXPECT_EQ(game.world.GetSaveString(), SampleText("village"));
}

TEST(Boot, CanBeQuitPartWayAndTheNextStartHasTheWholeFirstTown) {
  const std::string firstTown = TestGame().world.GetSaveString();
  bool finished = false;
  // The frame counts run 0, 1, 3, 7, 15 and so on, until a start gets past `Props` before it is
  // cut off.
  for (int frames = 0; !finished; frames += 1 + frames) {
    TestMachine machine;
    {
      // The engine ends with this block, which is the quit. The machine outlives it, so the next
      // start meets whatever the interrupted one left there.
      machine.clock.readingStep = 0.001;
      TestEngine interrupted(machine);
      StartGame(interrupted.runtime);
      interrupted.Frames(frames);
      const WorldMaster* world = BootMaster::instance->worldMaster;
      finished = world && world->state > State::Props;
    }
    machine.clock.readingStep = SteppedClock().readingStep;
    ASSERT_EQ(TestGame(machine).world.GetSaveString(), firstTown) << frames;
    ASSERT_THAT(machine.log.errors, testing::IsEmpty()) << frames;
  }
}

TEST(Boot, EndsWithTheNameOfADamagedAsset) {
  namespace fs = std::filesystem;
  const ScratchFolder folder;
  fs::copy(BuildPath("assets"), folder.path, fs::copy_options::recursive);
  for (const char* name : {"input/Actions.json", "fonts/Comfortaa-Bold.ttf", "modules.kit", "grid/patches.jsonc"}) {
    TestMachine machine;
    machine.host.assetFolder = folder.path;
    std::ofstream(folder.path / name) << "{ damaged";
    EXPECT_THAT([&] { TestGame{machine}; }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(name)));
    // Put back, so that the next round has a single damaged asset to name.
    fs::copy(BuildPath("assets") / name, folder.path / name, fs::copy_options::overwrite_existing);
  }
}

TEST(Boot, FullScreenTakesTheLargestListedSizeOrJustSwitchesOn) {
  TestEngine engine;
  ScriptedHost& host = engine.machine.host;
  host.fullscreenSizes = {{800, 600}, {1920, 1080}};
  BootMaster::DoFullscreen();
  EXPECT_EQ(host.askedFullscreenSize, int2(1920, 1080));
  EXPECT_TRUE(host.display.fullscreen);

  host.SetFullscreen(false);
  host.askedFullscreenSize.reset();
  host.fullscreenSizes.emplace();
  BootMaster::DoFullscreen();
  EXPECT_EQ(host.askedFullscreenSize, std::nullopt);
  EXPECT_TRUE(host.display.fullscreen);
}

TEST(WorldMaster, StopsWhenTheFramesBudgetIsSpent) {
  TestGame game;
  game.machine.clock.readingStep = 0.003;
  game.world.ResetState();
  game.Frames(1);
  EXPECT_GT(game.world.state, State::NormalStart);
  EXPECT_LE(game.world.state, State::GridFocus);
}

// Each pass sets the cost of the clock readings that follow it. The routine keeps references
// across its suspensions, so the counter and the clock must outlive it.
Routine CountSteps(int& steps, SteppedClock& clock) {
  for (const double cost : {0.001, 0.001, 0.007, 0.001}) {
    ++steps;
    clock.readingStep = cost;
    co_yield true;
  }
  ++steps;
  co_yield nextFrame;
  ++steps;
}

TEST(FastCoroutines, GoOnUntilAStepIsSlowOrWaits) {
  TestEngine engine;
  int steps = 0;
  FastCoroutines::StartFastCoroutine(engine.top.Add<Component>(), CountSteps(steps, engine.machine.clock), 6);
  // With a budget of 6 ms, the 7 ms step ends the first run at 3. The next frame takes the fourth
  // step and stops at `nextFrame` with 5, and the one after reaches 6.
  for (const int expected : {3, 5, 6}) {
    EXPECT_EQ(steps, expected);
    engine.Frames(1);
  }
}

TEST(FastCoroutines, TheQueueIsWorkedInOrderOverSeveralFrames) {
  TestEngine engine;
  int steps = 0, stepsSeen = 0;
  FastCoroutines::Queue(CountSteps(steps, engine.machine.clock));
  FastCoroutines::Queue([&] { stepsSeen = steps; });
  EXPECT_TRUE(FastCoroutines::FastIterate(5));
  engine.top.Add<FastCoroutineUpdater>();
  engine.Frames(1);
  // The lambda copies the count when its turn comes, so 6 means that the routine queued before it
  // had finished.
  EXPECT_EQ(stepsSeen, 6);
  EXPECT_FALSE(FastCoroutines::FastIterate(5));
}

TEST(TimeManager, SlowsScaledTimeOnly) {
  TestEngine engine;
  TimeManager::SetDimScale(0.2f);
  TimeManager::SetSlowmo(true);
  engine.Frames(60);
  // Sixty frames make one second. The dim scale alone would give 0.2, and slow motion cuts that to
  // a quarter.
  EXPECT_NEAR(Time::time(), 0.05, 1e-4);
  EXPECT_NEAR(Time::unscaledTime(), 1, 1e-4);
}

TEST(SceneProcessing, KeepsAnObjectOnlyOnItsPlatforms) {
  using enum PlatformDependent::Mode;
  TestEngine engine;
  for (const auto& [mode, target, stays] : {std::tuple{Needs, TargetPlatform::PC, true},
                                            {Needs, TargetPlatform::Mobile, false},
                                            {CantHave, TargetPlatform::PC, false},
                                            {CantHave, TargetPlatform::Console, true}}) {
    SceneObject& parent = engine.top.AddChild();
    auto& marker = parent.AddChild().Add<PlatformDependent>();
    marker.mode = mode;
    marker.targetPlatform = target;
    PostProcessScene(parent, TargetPlatform::Linux);
    // `stays` converts to a count of 1 or 0. The marker itself is gone in either case, even where
    // its object is kept.
    EXPECT_EQ(parent.childCount(), stays);
    EXPECT_EQ(parent.GetInChildren<PlatformDependent>(), nullptr);
  }
}

}  // namespace
}  // namespace Isleforge
