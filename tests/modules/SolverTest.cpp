/*
 * Tests the solver's choice of modules and decorations on small stacks of blocks with hand-made
 * candidates. Ids for a post and a rail mark faces that must meet their own kind, so a cheap
 * candidate in one cell can force choices in the cells above or below. Some tests fill a single
 * cell and read its candidates and variation mask; others solve or edit the town, let it settle,
 * and check the whole with CheckTownAtRest.
 */
#include <gmock/gmock.h>

#include "PlainKit.h"
#include "graph/Maker.h"
#include "modules/kit/ModuleMath.h"
#include "modules/solver/WaveFunctionCollapse.h"
#include "support/TownChecks.h"

namespace Isleforge {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The plain kit's own faces use the ids 0 and 1, so these two can only match themselves.
constexpr uint16_t post = 7, rail = 8;

std::vector<OrientedModule> ListOf(const Qube& qube) {
  std::vector<OrientedModule> list;
  for (const OrientedModuleSides& candidate : qube.possibleModules) list.push_back(candidate.orientedModule);
  return list;
}

class Solver : public testing::Test, public PlainKitGame {
 protected:
  /// The cell's candidates with no neighbour consulted; returns its variation mask.
  int FillAlone(Qube& qube) {
    // The raised count sets the cell apart from its neighbours, which are then left out of the
    // fill.
    qube.lastPropagation += 4;
    return solver.FillQubePossibilities(qube);
  }

  /// Lets a cheap post run down from a block at height 5 to the top of one at height 1, in one square.
  void OfferPost() {
    // Cell 5 lies under the upper block and cell 2 on top of the lower one. Cells 3 and 4 between
    // them are empty alike and share one list, so the offer made through cell 4 serves both. Only
    // cell 5 is solved, and the choice has to travel down from there.
    Stack({1, 5});
    OffersFor(Cell(5)).push_back(NewModule({.v4 = post}, 0));
    OffersFor(Cell(4)).push_back(NewModule({.v4 = post, .v5 = post}, 0));
    OffersFor(Cell(2)).push_back(NewModule({.v5 = post}, 0));
    Solve({&Cell(5)});
  }

  // Looks at the lowest cell, so it holds only if the post came all the way down.
  bool HasPost() const { return Cell(2).possibleModules.front().sides.v5 == post; }

  WaveFunctionCollapse& solver = *world.waveFunctionCollapse;
};

// The post through the top has no cell to go on into and is rejected despite its cost of 0. Of the
// alike ones, 5 beats 9. The two left differ in the face below, which is the one bit in the mask.
TEST_F(Solver, RanksCandidatesAndKeepsTheCheapestOfAlikeOnes) {
  Stack({1});
  const OrientedModule dear = NewModule({}, 9), cheap = NewModule({}, 5), cheapest = NewModule({.v4 = post}, 1);
  OffersFor(Cell(2)) = {dear, cheap, dear, NewModule({.v5 = post}, 0), cheapest};
  EXPECT_EQ(FillAlone(Cell(2)), 1 << Qube::faceBelow);
  EXPECT_THAT(ListOf(Cell(2)), ElementsAre(cheapest, cheap));
}

// The second candidate fails at the top but shares its lower id with the third. If it were noted
// before being rejected, the third would seem to add nothing new and the bit would be lost.
TEST_F(Solver, ARejectedCandidateHidesNoVariation) {
  Stack({1});
  OffersFor(Cell(2)) = {NewModule({}, 0), NewModule({.v4 = post, .v5 = post}, 0), NewModule({.v4 = post}, 0)};
  EXPECT_EQ(FillAlone(Cell(2)), 1 << Qube::faceBelow);
}

TEST_F(Solver, ARejectedDecorationHidesNoVariation) {
  Stack({1});
  // There is no cell above for the first to run on into.
  ModuleOf(Cell(2)).decorModules = {NewDecor({.v4 = rail, .v5 = rail}, 0), NewDecor({.v4 = rail}, 0)};
  EXPECT_EQ(solver.FillDecorPossibilities(Cell(2)), 1 << Qube::faceBelow);
}

// The last candidate stays even when its removal is asked for; the call returns false and logs an
// error instead. The second error comes from a cell whose only offer does not fit.
TEST_F(Solver, ReportsACellThatNothingFitsAndNeverTakesItsLast) {
  Stack({1});
  EXPECT_FALSE(solver.RemovePossibleModule(Cell(2), 0, {}));
  EXPECT_EQ(Cell(2).possibleModules.size(), 1u);
  OffersFor(Cell(2)) = {NewModule({.v5 = post}, 0)};
  FillAlone(Cell(2));
  EXPECT_THAT(log.errors, ElementsAre("No Modules", "No inital modules"));
}

TEST_F(Solver, AChoiceRunsThroughSettledCellsAndGoesWithItsCause) {
  OfferPost();
  EXPECT_TRUE(HasPost());
  world.maker->RemoveAt(column, 5);
  Settle();
  EXPECT_FALSE(HasPost());
  EXPECT_THAT(CheckTownAtRest(world), IsEmpty());
}

TEST_F(Solver, ACellThatLosesItsNeighbourPassesThatOn) {
  // The post now ends a level lower, so the cell that is left on top had it on both ends.
  Stack({0, 1, 5});
  // Without the block at 5, cell 2 is on top and cannot keep its upper end. Its lower end goes
  // with it, so cell 1 has to change too.
  OffersFor(Cell(5)).push_back(NewModule({.v4 = post}, 0));
  OffersFor(Cell(4)).push_back(NewModule({.v4 = post, .v5 = post}, 0));
  OffersFor(Cell(2)).push_back(NewModule({.v4 = post, .v5 = post}, 0));
  OffersFor(Cell(1)).push_back(NewModule({.v5 = post}, 0));
  Solve({&Cell(5)});
  ASSERT_TRUE(HasPost());
  world.maker->RemoveAt(column, 5);
  Settle();
  EXPECT_THAT(CheckTownAtRest(world), IsEmpty());
}

// Each round removes the post, brings it back by undo, and interrupts the rebuild one step later
// than the round before. The last round is the first in which the solver's pass is already over,
// and it still runs the checks.
TEST_F(Solver, AnEditElsewhereLosesNoWorkAtWhicheverStepItComes) {
  OfferPost();
  for (int steps = 0, finished = false; !finished; ++steps) {
    SCOPED_TRACE(testing::Message() << "after " << steps << " steps");
    world.maker->RemoveAt(column, 5);
    Settle();
    world.maker->Undo();
    for (int i = 0; i < steps; ++i) world.Iterate();
    finished = world.state > WorldMaster::State::WaveFunctionCollapseReset;

    Solve({&Cell(0)});
    ASSERT_TRUE(HasPost());
    ASSERT_THAT(CheckTownAtRest(world), IsEmpty());
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

// Bench costs 3 and pot 1, so the bench gives way. The lamp overlaps neither and stays although it
// is the dearest, listed after the pot by cost.
TEST_F(Solver, OfOverlappingDecorationsTheCheaperStays) {
  Stack({1});
  const OrientedModule bench = NewDecor({}, 3), pot = NewDecor({}, 1), lamp = NewDecor({}, 5);
  kit.decorOverlaps = {ModuleMath::GetBidirectionalHash(bench, pot)};
  const OrientedModule module = ListOf(Cell(2)).front();
  ModuleOf(Cell(2)).decorModules = {lamp, bench, pot};
  Solve({&Cell(2)});
  EXPECT_THAT(ListOf(Cell(2)), ElementsAre(module, pot, lamp));
  EXPECT_THAT(CheckTownAtRest(world), IsEmpty());
}

TEST_F(Solver, ADecorationStandsOnlyWhereItCanGoOn) {
  Stack({1});
  ModuleOf(Cell(2)).decorModules = {NewDecor({.v5 = rail}, 0), NewDecor({.v4 = rail}, 0)};
  Solve({&Cell(2)});
  EXPECT_EQ(ListOf(Cell(2)).size(), 1u);

  // Now cell 1 can take up the rail from above. Only cell 2 is solved, yet both have to gain their
  // decoration, so each lists a module and one more.
  ModuleOf(Cell(1)).decorModules = {NewDecor({.v5 = rail}, 0)};
  Solve({&Cell(2)});
  EXPECT_EQ(ListOf(Cell(1)).size(), 2u);
  EXPECT_EQ(ListOf(Cell(2)).size(), 2u);
  EXPECT_THAT(CheckTownAtRest(world), IsEmpty());
}

TEST_F(Solver, ASettledCellStopsShowingADecorationThatItLoses) {
  Stack({1, 2});
  ModuleOf(Cell(3)).decorModules = {NewDecor({.v4 = rail}, 0)};
  ModuleOf(Cell(2)).decorModules = {NewDecor({.v4 = rail, .v5 = rail}, 0)};
  ModuleOf(Cell(1)).decorModules = {NewDecor({.v5 = rail}, 0)};
  Solve({&Cell(1), &Cell(2), &Cell(3)});
  ASSERT_EQ(ListOf(Cell(1)).size(), 2u);

  // Cell 3 no longer offers the rail, so the one in cell 2 has nothing above to meet. Cell 1 is
  // two cells from the change and must still lose its own.
  ModuleOf(Cell(3)).decorModules = {NewDecor({}, 0)};
  Solve({&Cell(3)});
  EXPECT_EQ(ListOf(Cell(1)).size(), 1u);
  EXPECT_THAT(CheckTownAtRest(world), IsEmpty());
}

}  // namespace
}  // namespace Isleforge
