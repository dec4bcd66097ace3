/*
 * Plays towns at the limits of height, width and number of stored saves. Each test puts its towns
 * on the disk, starts the game, and then removes a block, undoes that and restarts, comparing the
 * town shown with the one before. Errors in the machine's log fail the test at the end.
 */
#include "engine/codecs/Image.h"
#include "persistence/SaveFixture.h"
#include "persistence/TextSaveSystem.h"
#include "persistence/menu/SaveMenu.h"
#include "support/Menus.h"
#include "support/TownChecks.h"

namespace Isleforge {
namespace {

/// A block at every height of every hex position within `extent` of the origin, grid vertex or not.
SaveData Solid(int extent, int height) {
  SaveData town;
  for (int x = -extent; x <= extent; ++x) {
    // Keeps x, y and x + y all within the extent, which makes a hexagon: an extent of 1 gives 2 +
    // 3 + 2 = 7 positions.
    for (int y = std::max(-extent, -extent - x); y <= std::min(extent, extent - x); ++y) {
      town.corners.push_back({x, y, height});
      // The type changes every four levels and every 30 steps of x. Adding 15 keeps the remainder
      // from going negative for x above -480: h = 5 at x = -45 gives (1 - 1 + 15) % 15 = 0.
      for (int h = 0; h < height; ++h)
        town.voxels.push_back({uint8_t(h == 0 ? 15 : (h / 4 + x / 30 + 15) % 15), uint8_t(h)});
    }
  }
  return town;
}

class Limits : public SaveTest {
 protected:
  void TearDown() override { EXPECT_THAT(machine.log.errors, testing::IsEmpty()); }

  /// The world itself picks the grid's vertices out of the solid.
  void StartWithEveryBlock(int extent, int height) {
    // The solid is loaded once to learn which blocks the grid accepts. That town is then stored,
    // and a second start loads it from the disk.
    Start();
    game->Load(Solid(extent, height));
    const SaveData town = Shown();
    EXPECT_LT(world->graph->voxelPool->childCount(), 1000) << "the rest should never have been made";
    Quit();
    PutAsLast("full.binholm", town);
    Start();
  }

  /// Takes a block away with the mouse and has it back, and finds the town whole after a restart.
  void ExpectToPlay() {
    const SaveData town = Shown();
    Hands hands(*game);
    game->Wait(2);
    hands.Click(float2(machine.host.display.size) / 2.f, MouseButton::Right);
    game->Settle();
    EXPECT_EQ(ShownSize(), town.voxels.size() - 1);
    hands.Tap(Key::Z);
    game->Settle();
    EXPECT_THAT(CheckTownAtRest(*world), testing::IsEmpty());

    SaveData shared;
    // The shared text must carry the whole town, so it is read back and compared before the
    // restart.
    TextSaveSystem::LoadFromString(world->GetSaveString(), shared.corners, shared.voxels);
    EXPECT_TRUE(shared == town);
    Start();
    EXPECT_TRUE(Shown() == town);
  }
};

TEST_F(Limits, TheTallestTownLoadsAndPlays) {
  StartWithEveryBlock(Graph::borderExtentMin, Graph::maxHeightMax);
  EXPECT_EQ(world->graph->boundsHeight, Graph::maxHeightMax);
  EXPECT_EQ(ShownSize(), 169u * Graph::maxHeightMax);
  ExpectToPlay();
}

TEST_F(Limits, TheWidestTownLoadsAndPlays) {
  StartWithEveryBlock(Graph::borderExtentMax, Graph::maxHeightMin);
  EXPECT_EQ(world->graph->boundsHeight, Graph::maxHeightMin);
  EXPECT_EQ(ShownSize(), 1475u * Graph::maxHeightMin);
  ExpectToPlay();
}

TEST_F(Limits, AnyOfTwoHundredStoredTownsLoadsAndPlays) {
  constexpr int townCount = 200;
  SaveData village;
  TextSaveSystem::LoadFromString(SampleText("village"), village.corners, village.voxels);
  village.bigJpg = EncodeJpeg(Image(512, 512, {200, 100, 50, 255}), 80);
  for (int i = 0; i < townCount; ++i) {
    // Later numbers get older times, so T199 is the oldest.
    village.lastWriteTime = townCount - i;
    Put(fmt::format("T{}.binholm", i), village);
  }
  PutAsLast("T0.binholm", Tower(1, townCount));
  // A copy taken before the start, to show afterwards which files the session wrote.
  const auto before = disk;
  Start();
  AwaitWorldSwitch(*game);
  ASSERT_EQ(std::ssize(Listed()), townCount);

  // The oldest is at the far end of the list.
  ClickSideEntry(*game, "Load");
  game->Wait(1);
  Hands hands(*game);
  hands.MoveTo(float2(machine.host.display.size) / 2.f);
  // More turns than the list should need, so that the last visible card is the oldest town.
  for (int turn = 0; turn < 50; ++turn) hands.Send(HostEvent::Wheel{{0, -10}});
  game->Wait(2);
  hands.Click(OnScreen(world->uiMaster->saveMenu->VisibleCards().back()->object()));
  AwaitWorldSwitch(*game);
  ASSERT_EQ(ShownSize(), village.voxels.size());
  ExpectToPlay();

  std::vector<std::string> changed;
  for (const auto& [path, content] : disk) {
    if (!before.contains(path) || before.at(path) != content) changed.push_back(path.filename());
  }
  // Of all the stored towns only the one that was opened and played may have been rewritten.
  EXPECT_THAT(changed, testing::UnorderedElementsAre("Sett.ings", "T199.binholm"));
}

}  // namespace
}  // namespace Isleforge
