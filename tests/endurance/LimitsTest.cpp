#include "persistence/SaveFixture.h"
#include "persistence/TextSaveSystem.h"
#include "support/Hands.h"
#include "support/TownChecks.h"

namespace Isleforge {
namespace {

/// A block at every height of every hex position within `extent` of the origin, grid vertex or not.
SaveData Solid(int extent, int height) {
  SaveData town;
  for (int x = -extent; x <= extent; ++x) {
    for (int y = std::max(-extent, -extent - x); y <= std::min(extent, extent - x); ++y) {
      town.corners.push_back({x, y, height});
      for (int h = 0; h < height; ++h) town.voxels.push_back({uint8_t(h == 0 ? 15 : (h / 4 + x / 30 + 15) % 15), uint8_t(h)});
    }
  }
  return town;
}

class Limits : public SaveTest {
 protected:
  void TearDown() override { EXPECT_THAT(machine.log.errors, testing::IsEmpty()); }

  /// The world itself picks the grid's vertices out of the solid.
  void StartWithEveryBlock(int extent, int height) {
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

}  // namespace
}  // namespace Isleforge
