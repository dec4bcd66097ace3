/*
 * Follows the maker's history of undo and redo steps through the saved text of the town, the count
 * of steps and the state of the world. Edits that happen open a step, discard undone ones and mark
 * the town for saving; refused edits must do none of this. The expected counts rest on `AddColumn`
 * making one step for each block, from height 0 up to the given height.
 */
#include "GraphFixture.h"
#include "input/HoverData.h"

namespace Isleforge {
namespace {

using History = GraphFixture;
using enum VoxelType;

TEST_F(History, UndoAndRedoWalkThroughEveryEarlierTown) {
  town.AddColumn(origin, 0);
  std::vector<std::string> texts = {world.GetSaveString()};
  const auto note = [&](bool happened) {
    EXPECT_TRUE(happened);
    texts.push_back(world.GetSaveString());
  };
  note(maker.AddAt(origin, 1, Blue));
  note(maker.AddAt(beside, 0, Blue));
  note(maker.PaintAt(origin, 1, Yellow));
  note(maker.RemoveAt(origin, 0));
  // Blue was asked for at height 0, where a block turns into ground.
  EXPECT_EQ(graph.FindVoxel(beside, 0)->type, Ground);
  ASSERT_TRUE(maker.Clear());
  EXPECT_FALSE(graph.anyVoxels());

  // The first undo reverts the clearing and gives the last text; the fifth gives the first.
  for (size_t i = texts.size(); i-- > 0;) {
    ASSERT_TRUE(maker.Undo());
    EXPECT_EQ(world.GetSaveString(), texts[i]);
  }
  // Starts at 1 because the town already stands at text 0. The clearing itself is not redone.
  for (size_t i = 1; i < texts.size(); ++i) {
    ASSERT_TRUE(maker.Redo());
    EXPECT_EQ(world.GetSaveString(), texts[i]);
  }
  ExpectSound();
}

TEST_F(History, UndoAndRedoMarkTheTownForSaving) {
  town.AddColumn(origin, 1);
  for (const bool redo : {false, true}) {
    game.Settle();
    world.anyChange = false;
    // The second round redoes the step that the first one undid.
    ASSERT_TRUE(redo ? maker.Redo() : maker.Undo());
    EXPECT_TRUE(world.anyChange);
    EXPECT_EQ(world.state, WorldMaster::State::NormalStart);
  }
}

TEST_F(History, ANewStepDiscardsWhatWasUndone) {
  int2 reported;
  maker.onQueueChange.Add([&](int undos, int redos) { reported = {undos, redos}; });
  town.AddColumn(origin, 2);
  maker.Undo();
  maker.Undo();
  // Three steps less two leave one to undo and two to redo. The next edit makes it two and none.
  EXPECT_EQ(reported, int2(1, 2));
  maker.AddAt(beside, 0, Red);
  EXPECT_EQ(reported, int2(2, 0));
  EXPECT_FALSE(maker.Redo());
  // The callback refers to a local variable, and the maker outlives this test's body.
  maker.onQueueChange.Clear();
}

TEST_F(History, AnEditThatDoesNotHappenOpensNoStep) {
  town.AddColumn(origin, 2);
  HoverData hover;
  // The hover keeps pointing at a voxel that has left the town, as when the pointer has not moved
  // since the removal.
  hover.voxel = maker.RemoveAt(origin, 2);
  game.Settle();

  EXPECT_FALSE(maker.RemoveClick(hover));
  EXPECT_FALSE(maker.PaintClick(hover, Blue));
  hover.voxel = nullptr;
  EXPECT_FALSE(maker.RemoveClick(hover));
  EXPECT_FALSE(maker.PaintClick(hover, Blue));
  hover.dstVert.hexPos = origin;
  // Height 1 is taken, -1 is below the town and 64 is one above the highest level.
  for (const int height : {1, -1, 64}) {
    hover.dstHeight = height;
    EXPECT_FALSE(maker.AddClick(hover, Blue));
  }
  EXPECT_FALSE(maker.AddAt(origin + int2(1, 0), 0, Blue));
  // Ground can't be painted, and painting red on red changes nothing.
  EXPECT_FALSE(maker.PaintAt(origin, 0, Blue));
  EXPECT_FALSE(maker.PaintAt(origin, 1, Red));
  // Three blocks added and one removed.
  EXPECT_EQ(maker.actionCount, 4);
  EXPECT_EQ(world.state, WorldMaster::State::Done);

  // The same hover works at a free height, so only the heights were refused above.
  hover.dstHeight = 5;
  EXPECT_TRUE(maker.AddClick(hover, Blue));
}

TEST_F(History, AStepLeftEmptyIsNotCounted) {
  town.AddColumn(origin, 0);
  maker.BeginNewAction();
  // One undo passes over the empty step and takes back the block before it.
  EXPECT_TRUE(maker.Undo());
  EXPECT_FALSE(graph.anyVoxels());
  EXPECT_FALSE(maker.Undo());
}

TEST_F(History, ForgetsItsOldestSteps) {
  town.AddColumn(origin, 1);
  // Neighbouring colours differ, so each paint is a real step. They push out the two steps that
  // built the column, and undoing the rest returns to the red block, not to an empty town.
  for (int i = 0; i < Maker::maxActionCount; ++i) maker.PaintAt(origin, 1, i % 2 ? Blue : Green);
  EXPECT_EQ(maker.actionCount, Maker::maxActionCount);
  town.UndoAll();
  EXPECT_EQ(graph.FindVoxel(origin, 1)->type, Red);
}

TEST_F(History, HoldingUndoRepeatsSlowlyAtFirst) {
  town.AddColumn(origin, 3);
  for (int frame = 0; frame < 40; ++frame) {
    game.Frames(1);
    maker.HoldUndo();
  }
  // Of four steps, 40 frames of holding undo only two.
  EXPECT_EQ(maker.actionCount, 2);
}

}  // namespace
}  // namespace Isleforge
