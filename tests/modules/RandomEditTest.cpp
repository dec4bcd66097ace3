#include <gmock/gmock.h>

#include "modules/solver/WaveFunctionCollapse.h"
#include "support/TownChecks.h"
#include "support/TownEditor.h"

namespace Isleforge {
namespace {

using testing::IsEmpty;

class InterruptedEdits : public testing::TestWithParam<int> {
 protected:
  /// A few edits, each of which cuts the rebuild of the one before short.
  void EditInABurst() {
    for (int count = 1 + edits.Below(6); count > 0; --count) {
      edits.Edit();
      if (edits.Below(5) > 0) edits.RunShortFrame();
    }
  }

  /// Stops somewhere in the solver's pass that follows the load. Now and then another load cuts in first.
  void LoadAnEarlierTown() {
    edits.BeginLoad();
    if (edits.Below(3) == 0) {
      edits.RunShortFrame();
      edits.BeginLoad();
    }
    while (game.world.shouldBeLoading()) edits.RunShortFrame();
  }

  void ExpectSoundAtRest() {
    game.Settle();
    EXPECT_THAT(CheckTownAtRest(game.world), IsEmpty());
    EXPECT_THAT(game.log.errors, IsEmpty());
  }

  const int seed = GetParam();
  TestGame game;
  TownEditor editor{game, int2(37, -20) * seed};
  // From towers with gaps to a low, wide town with courtyards.
  RandomEdits edits{editor, static_cast<uint32_t>(seed), 8 << seed % 3, 7 - 2 * (seed % 3)};
};

TEST_P(InterruptedEdits, AlwaysComeToASoundTown) {
  for (int burst = 0; burst < 200 && !HasFailure(); ++burst) {
    SCOPED_TRACE(testing::Message() << "burst " << burst);
    EditInABurst();
    if (burst % 25 == 24) {
      LoadAnEarlierTown();
      EditInABurst();
    }
    ExpectSoundAtRest();
  }
}

TEST_P(InterruptedEdits, LeaveNothingBehindOnceUndone) {
  // On the way, the solver's counter is wound back.
  WaveFunctionCollapse& solver = *game.world.waveFunctionCollapse;
  solver.propagationCounter = solver.lastStartedPropagation = 32768 - 4 * 60;
  for (int burst = 0; burst < 70 && !HasFailure(); ++burst) {
    EditInABurst();
    ExpectSoundAtRest();
  }
  ASSERT_TRUE(editor.graph.anyVoxels());
  EXPECT_LT(solver.propagationCounter, 2000);

  while (editor.maker.Undo()) edits.RunShortFrame();
  ExpectSoundAtRest();
  game.Wait(2);
  EXPECT_THAT(CheckTownIsGone(game.world), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, InterruptedEdits, testing::Range(0, 6));

TEST(Loading, GivesATownTheSameModulesWhateverCameBefore) {
  for (const char* name : {"village", "noise"}) {
    SCOPED_TRACE(name);
    TestGame game;
    TownEditor editor(game);
    game.LoadSample(name);
    EXPECT_THAT(CheckTownAtRest(game.world), IsEmpty());
    const std::vector<std::string> first = DescribeModules(game.world);

    editor.origin = editor.graph.corners()[editor.graph.corners().size() / 2].hexPos;
    RandomEdits edits(editor, 1);
    for (int i = 0; i < 40; ++i) {
      edits.Edit();
      edits.RunShortFrame();
    }
    game.LoadSample(name);
    EXPECT_EQ(DescribeModules(game.world), first);

    game.LoadSample("07-courtyard");
    game.machine.clock.readingStep = 1e-4;
    game.LoadSample(name);
    EXPECT_EQ(DescribeModules(game.world), first);
    EXPECT_THAT(game.log.errors, IsEmpty());
  }
}

// A change travels on across every face that offers a choice, so a kit that chains its choices makes edits slow.
TEST(Editing, ReopensOnlyANeighbourhoodOfTheCity) {
  TestGame game;
  game.LoadSample("city");
  const Graph& graph = *game.world.graph;
  for (int i = 0; i < graph.corners().size(); i += 23) {
    const Corner& corner = graph.corners()[i];
    if (corner.voxels().empty()) continue;
    game.world.maker->RemoveAt(corner.hexPos, corner.voxels().back().height);
    game.Settle();

    int cells = 0, reopened = 0;
    for (const Square& square : graph.squares()) {
      for (const Qube* qube : square.qubes) {
        reopened += qube->lastPropagation >= game.world.waveFunctionCollapse->propagationCounter;
      }
      cells += square.qubeCount();
    }
    ASSERT_LT(reopened, cells / 6);
  }
}

}  // namespace
}  // namespace Isleforge
