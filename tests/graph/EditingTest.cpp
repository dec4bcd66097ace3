/*
 * Edits towns through the maker and directly through the graph, then lets `ExpectSound` compare
 * the graph's records with its voxels. The tests cover long random runs, edits that must be
 * refused, and corners whose blocks change before the game has settled. Timing is the point of
 * many of them: a missing `Settle` between two edits means that the second meets unfinished work.
 */
#include "GraphFixture.h"
#include "engine/physics/Physics.h"
#include "world/LayerMaster.h"

namespace Isleforge {
namespace {

using Editing = GraphFixture;
using enum VoxelType;

TEST_F(Editing, KeepsEveryRecordTrueThroughRandomEditsAndLoads) {
  RandomEdits edits(town, 7);
  for (int round = 0; round < 40 && !HasFailure(); ++round) {
    for (int i = 0; i < 25; ++i) {
      // The cast gives both arms of the conditional the type void.
      edits.Below(60) == 0 ? edits.BeginLoad() : void(edits.Edit());
      // Steps the machine without settling it, so the next edit or load can arrive in the middle
      // of the work. Settling comes once per round, in `ExpectSound`.
      edits.StepMachine(30);
    }
    ExpectSound();
  }
  // The message is built only on failure, so `front` is not called on an empty list.
  EXPECT_TRUE(game.log.errors.empty()) << game.log.errors.front();

  // Switching the graph back on has to refill both dictionaries from the squares and corners that
  // are still there.
  graph.SetEnabled(false);
  graph.edgeDict.clear();
  graph.cornerDict.clear();
  graph.SetEnabled(true);
  ExpectSound();
}

TEST_F(Editing, UndoingEverythingLeavesNothingBehind) {
  RandomEdits edits(town, 11);
  for (int i = 0; i < 300; ++i) edits.Edit();
  // Without any voxels here, the checks after the undo would prove nothing.
  ASSERT_TRUE(graph.anyVoxels());
  town.UndoAll();
  ExpectSound();
  EXPECT_FALSE(graph.anyVoxels());
  EXPECT_TRUE(graph.squares().empty());
  EXPECT_TRUE(graph.edgeDict.empty());
}

TEST_F(Editing, ABlockCanBePickedUntilItIsRemoved) {
  const Voxel* voxel = maker.AddAt(origin, 2, Blue);
  const Ray down{voxel->object().position() + float3(0, 7.5f, 0), -Axis::up};
  const auto pick = [&] { return game.runtime.Service<Physics>().Raycast(down, 100, LayerMaster::clickMask); };
  game.Settle();
  ASSERT_TRUE(pick());
  // The block at height 2 has its top 0.8 above its level.
  EXPECT_NEAR(pick()->point.y, 2.8f, 1e-4f);
  maker.Undo();
  // No settling in between: the block must stop being hit as soon as it is undone.
  EXPECT_FALSE(pick());
}

TEST_F(Editing, AChangeThatCannotBeMadeIsLoggedAndChangesNothing) {
  town.AddColumn(origin, 1);
  Voxel& spare = *maker.AddAt(origin, 3, Red);
  // Takes the red block out while `spare` still refers to it, which gives `RemoveVoxel` a voxel
  // that is not in the town.
  maker.Undo();
  const SaveData before = town.Records();

  EXPECT_EQ(graph.AddVoxel(origin, 1, Blue, true), nullptr);
  graph.RemoveVoxel(spare);
  // An action reads position, height, old type, new type. These three name a corner that does not
  // exist, a height above the column, and a corner without blocks.
  graph.ApplyAction({{500, 7}, 1, Red, Empty}, false);
  graph.ApplyAction({origin, 2, Red, Empty}, false);
  graph.ApplyAction({beside, 1, Red, Blue}, false);
  graph.PaintVoxel(*graph.FindVoxel(origin, 0), Blue);

  EXPECT_EQ(game.log.errors.size(), 5u);
  EXPECT_TRUE(game.log.Contains("Failed to get corner at int2(500, 7)"));
  EXPECT_EQ(town.Records().voxels, before.voxels);
  ExpectSound();
}

TEST_F(Editing, AWaitingCornerLeavesItsNeighboursCellsAlone) {
  town.AddColumn(origin, 0);
  game.Settle();
  Voxel& high = *graph.AddVoxel(beside, 9, Red, false);
  Voxel& ground = *graph.AddVoxel(beside, 0, Ground, false);
  graph.PaintVoxel(high, Blue);
  graph.RemoveVoxel(high);
  graph.RemoveVoxel(ground);
  // These edits all fall on a corner that has not been settled since its first block, so no cell
  // may be queued for them.
  EXPECT_TRUE(graph.qubeUpdateQueue.empty());
  world.ResetState();
  ExpectSound();
}

TEST_F(Editing, AWaitingCornerOutlivesTheSquaresItLayOn) {
  town.AddColumn(origin, 0);
  game.Settle();
  graph.AddVoxel(beside, 2, Blue, false);
  // Removes the town's only settled block while the corner beside it still waits. That corner must
  // find its place without the squares that go.
  maker.RemoveAt(origin, 0);
  ExpectSound();
  EXPECT_TRUE(graph.CheckVoxel(beside, 2));
}

TEST_F(Editing, ACornerThatCanNeverStandIsRemoved) {
  // The first position lies between the grid's vertices, the second outside the grid altogether.
  const int2 offTheGrid = origin + int2(1, 0), beyondAllGrid(3600, 0);
  for (const int2& hexPos : {offTheGrid, beyondAllGrid}) {
    game.Load({});
    town.AddColumn(origin, 1);
    graph.AddVoxel(hexPos, 5, Red, false);
    ExpectSound();
    EXPECT_TRUE(game.log.Contains(fmt::format("Removing invalid corner at int2({}, {})", hexPos.x, hexPos.y)));
    EXPECT_EQ(graph.FindCorner(hexPos), nullptr);
    EXPECT_TRUE(graph.CheckVoxel(origin, 1));
  }
}

TEST_F(Editing, ACornerWaitsForGridThatIsStillToCome) {
  // The temporary editor serves only to find a vertex near that far point.
  const int2 farPatchCenter = TownEditor(game, {2160, 0}).origin;
  game.Load({});
  graph.AddVoxel(farPatchCenter, 0, Ground, true);
  // Enters the graph's state directly. Unlike the corner in the test above, this one must be kept
  // until its grid arrives.
  world.state = WorldMaster::State::Graph;
  ExpectSound();
  EXPECT_TRUE(graph.CheckVoxel(farPatchCenter, 0));
}

TEST_F(Editing, AnEditInTheCityQueuesOnlyTheCellsItTouches) {
  game.LoadSample("city");
  const SaveData city = town.Records();
  const int2 hexPos(city.corners[city.corners.size() / 2].x, city.corners[city.corners.size() / 2].y);
  const Corner& corner = *graph.FindCorner(hexPos);
  ASSERT_TRUE(maker.AddAt(hexPos, corner.voxels().back().height + 1, Red));
  // A cell spans two heights, so a block belongs to two cells of each square around it: 8 cells
  // for a corner with 4 squares.
  EXPECT_EQ(graph.qubeUpdateQueue.size(), 2 * corner.squares.size());
  EXPECT_FALSE(graph.recalculateHexBounds || graph.recalculateHeightBounds);
}

}  // namespace
}  // namespace Isleforge
