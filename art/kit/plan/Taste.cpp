#include "art/kit/plan/Taste.h"

#include "art/kit/plan/Choices.h"

namespace Isleforge::Kit {
namespace {

constexpr int timberCost = 4;
constexpr int unproppedCost = 2;
// The tops of a free corner. All cost something, so that the runs of roof between, which know which way the ridge goes,
// choose first.
constexpr int lanternCost = 2, steepleCost = 3, spireCost = 4, roofEndCost = 5, terraceCost = 10;

bool IsGable(const Side& side) { return side.edge() > Edge::Slope && side.across().clear(); }

/// A gable whose ridge branches off another.
bool IsCrossGable(const Side& side) { return IsGable(side) && side.Other().edge() != Edge::Slope; }

int EdgeCost(const Side& side) {
  if (side.across().clear()) {
    const bool welcome = IsPlainEaves(side) && side.edge() == Edge::Ridge && !IsGable(side.Onward());
    return IsCrossGable(side) && !welcome;
  }
  const bool alongWall = side.across().hasUpper() && side.diagonal().hasUpper() && side.beside().sloped();
  return alongWall ? side.edge() == Edge::Ridge : side.edge() == Edge::Slope;
}

int ColumnCost(const Side& side) {
  const Column& column = side.self();
  switch (column.top) {
    case Top::Paving: return 1;
    case Top::Terrace: return terraceCost;
    case Top::Steeple: return column.stage == Stage::Lantern ? lanternCost : steepleCost;
    case Top::Spire: return spireCost;
    case Top::Pitched:
      return EdgeCost(side) + EdgeCost(side.Other()) + (side.across().clear() && side.beside().clear()) * roofEndCost;
    default: return column.underside == Underside::Timber ? timberCost : column.stage != Stage::None;
  }
}

}  // namespace

int CostOf(const CellPlan& plan) {
  int cost = 0;
  for (int turn = 0; turn < 4; turn++) cost += ColumnCost(Side(plan, turn));

  const bool hasPost = AnySide(plan, [](const Side& side) { return side.self().post; });
  if (AnySide(plan, WantsPost)) return cost + (hasPost ? 0 : unproppedCost);
  // Posts and landings are asked for from above.
  return cost + hasPost + (plan.seaLevel && plan.landing != Landing::None);
}

int WeightOf(const CellPlan& plan, int turn) {
  if (AnySide(plan, IsPlainEaves)) return AnySide(plan, IsGable) ? 1 : plan.extra == Extra::Dormer ? 4 : 7;
  if (AnySide(plan, IsOpenQuay)) {
    if (plan.landing == Landing::None) return plan.extra != Extra::None ? 1 : plan.seaLevel ? 3 : 4;
    // One lot in five is still too many for a landing, so each kind is offered in one turn only.
    return plan.seaLevel || turn == (plan.landing == Landing::Steps ? 2 : 3);
  }
  return AnySide(plan, [](const Side& side) { return IsGable(side) && side.edge() == Edge::Ridge; }) ? 2 : 1;
}

}  // namespace Isleforge::Kit
