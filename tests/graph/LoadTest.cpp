/*
 * Loads saves over a town that is already there and checks what was planned, what was kept and
 * what was logged. `LoadRecords` runs a load to its end and checks the graph, while `PlanOf` stops
 * halfway, so whatever follows it meets a load in progress. In a save the corners come first, each
 * with a count, and the voxels follow in one list that is dealt out to the corners by those
 * counts.
 */
#include <climits>

#include "GraphFixture.h"

namespace Isleforge {
namespace {

using enum VoxelType;
using Voxels = std::vector<SaveData::V>;

class Load : public GraphFixture {
 protected:
  void LoadRecords(std::vector<SaveData::C> corners, Voxels voxels) {
    SaveData records;
    records.corners = std::move(corners);
    records.voxels = std::move(voxels);
    // What a test finds in the log afterwards then belongs to this load alone.
    game.log.Clear();
    game.Load(records);
    ExpectSound();
  }

  /// Starts a load and stops it where it has planned its changes.
  std::vector<std::string> PlanOf(const SaveData& records) {
    world.Load(records);
    // Both the world and the graph must have reached their step. The load is left standing there,
    // with its plan in the maker's own list of actions.
    while (world.state != WorldMaster::State::LoadGraph || graph.loadState != Graph::LoadState::ApplyActions) {
      world.Iterate();
    }
    std::vector<std::string> plan;
    for (const Action& action : maker.actions) plan.push_back(action.ToString());
    return plan;
  }
};

TEST_F(Load, EverySampleTownReplacesTheLastWholeAndSavesToItsOwnText) {
  for (const char* name :
       {"01-quay", "02-cottage", "03-row", "04-wings", "05-towers", "06-terraces", "07-courtyard", "08-archway",
        "09-bridge", "10-overhang", "11-afloat", "12-lane", "13-palette", "city", "noise", "village"}) {
    SCOPED_TRACE(name);
    // There is no clearing in between, so anything left from the sample before would show in the
    // text. Nothing of a load may be undone.
    game.LoadSample(name);
    EXPECT_EQ(world.GetSaveString(), SampleText(name));
    EXPECT_FALSE(maker.CanUndo() || maker.CanRedo());
  }
  ExpectSound();
  EXPECT_TRUE(game.log.errors.empty()) << game.log.errors.front();
}

TEST_F(Load, ChangesOnlyWhatDiffers) {
  town.AddColumn(origin, 3);
  SaveData records = town.Records();
  // Loading the town onto itself plans no change.
  EXPECT_TRUE(PlanOf(records).empty());

  records.voxels[1].t = ToByte(Blue);
  records.voxels[3].h = 5;
  const auto at = [&](const char* rest) { return fmt::format("({}, {}, {}", origin.x, origin.y, rest); };
  // Moving the top block from 3 to 5 becomes a removal and an addition. Removals come first, then
  // paint, then additions.
  EXPECT_EQ(PlanOf(records), (std::vector{at("3) Red -> Empty"), at("1) Red -> Blue"), at("5) Empty -> Red")}));

  // The history's list is the load's until it ends.
  EXPECT_FALSE(maker.Redo());
  EXPECT_FALSE(maker.AddAt(beside, 0, Red));
  ExpectSound();
  EXPECT_EQ(town.Records().voxels, records.voxels);
}

TEST_F(Load, AnEmptyTownKeepsItsCenter) {
  town.AddColumn(origin, 1);
  int raised = 0;
  graph.onEmptyBoundsLoaded.Add([&] { ++raised; });
  LoadRecords({{5, -3, 0}}, {});
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(town.Records().corners, (std::vector<SaveData::C>{{5, -3, 0}}));
  // The third cube coordinate is -5 + 3 = -2.
  EXPECT_TRUE(game.log.Contains("Save int3(5, -3, -2)"));
}

TEST_F(Load, CanBeCutShortByAnother) {
  town.AddColumn(origin, 1);
  town.AddColumn(beside, 1);
  const SaveData kept = town.Records();
  SaveData empty;
  empty.corners = {{900, 0, 0}};
  // Leaves a load half done that was about to empty the town. The next one must replace its plan
  // and its center.
  PlanOf(empty);
  LoadRecords(kept.corners, kept.voxels);
  EXPECT_EQ(town.Records().corners, kept.corners);
}

TEST_F(Load, LeavesOutWhatIsOverTheBudget) {
  // The corners without voxels make the town so wide that it may be 40 high.
  LoadRecords({{origin.x - 130, origin.y, 0}, {origin.x, origin.y, 3}, {origin.x + 130, origin.y, 1}},
              {{15, 0}, {1, 30}, {1, 50}, {15, 0}});
  // The counts 0, 3 and 1 give the middle corner its first three voxels and the last corner the
  // fourth. The block at 50 and that last ground block are dropped.
  EXPECT_EQ(town.Records().voxels, (Voxels{{15, 0}, {1, 30}}));
  EXPECT_TRUE(game.log.Contains("Some voxels fell outside the border and was not loaded"));
}

TEST_F(Load, SkipsDamagedRecordsAndKeepsTheRest) {
  const SaveData::C sound{origin.x, origin.y, 2};
  const Voxels house = {{15, 0}, {2, 1}};
  // The cases are a corner with two bad voxels, a count far beyond the list, a negative count, and
  // positions at the limits of int. In the last case the bad first corner still uses up its one
  // voxel, so the sound one gets the two after it. Each must leave the same house.
  const std::pair<std::vector<SaveData::C>, Voxels> cases[] = {
      {{{origin.x, origin.y, 4}}, {{15, 0}, {2, 1}, {18, 2}, {200, 250}}},
      {{sound, {beside.x, beside.y, INT_MAX}}, {{15, 0}, {2, 1}, {15, 0}}},
      {{{beside.x, beside.y, -1}, sound}, house},
      {{{INT_MIN, INT_MIN, 1}, sound, {INT_MAX, 0, 0}}, {{15, 0}, {15, 0}, {2, 1}}},
  };
  for (const auto& [corners, voxels] : cases) {
    LoadRecords(corners, voxels);
    EXPECT_TRUE(game.log.Contains("damaged records"));
    EXPECT_EQ(town.Records().corners, std::vector{sound});
    EXPECT_EQ(town.Records().voxels, house);
  }

  // With no usable corner there is no center to keep, and the box falls back to zero.
  LoadRecords({{INT_MAX, INT_MAX, 0}}, {});
  EXPECT_EQ(graph.bounds, int3x2{});
}

TEST_F(Load, PutsGroundAtHeightZeroOnly) {
  LoadRecords({{origin.x, origin.y, 2}}, {{4, 0}, {15, 1}});
  // The type is corrected by height: 4 at height 0 becomes 15, and 15 at height 1 becomes 0.
  EXPECT_EQ(town.Records().voxels, (Voxels{{15, 0}, {0, 1}}));
}

}  // namespace
}  // namespace Isleforge
