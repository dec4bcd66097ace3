#include "art/kit/plan/Choices.h"

#include <algorithm>

namespace Isleforge::Kit {
namespace {

using Plans = std::vector<CellPlan>;

int Next(int column) { return (column + 1) % 4; }
int Previous(int column) { return (column + 3) % 4; }

/// Replaces each plan by one copy for each of its options.
template <class Options, class Apply>
void Branch(Plans& plans, Options optionsOf, Apply apply) {
  Plans result;
  for (const CellPlan& plan : plans) {
    for (const auto& option : optionsOf(plan)) apply(result.emplace_back(plan), option);
  }
  plans = std::move(result);
}

/// Drops the plans in which two neighbouring columns of one region have chosen differently.
template <class Choice>
void KeepRegionsWhole(Plans& plans, bool (Column::*inRegion)() const, Choice Column::*choice) {
  std::erase_if(plans, [&](const CellPlan& plan) {
    return AnySide(plan, [&](const Side& side) {
      return (side.self().*inRegion)() && (side.across().*inRegion)() && side.self().*choice != side.across().*choice;
    });
  });
}

bool StandsFree(const CellPlan& plan, int column) {
  return plan.columns[Next(column)].clear() && plan.columns[Previous(column)].clear();
}

/// The inside of one house's wide roof, or a ledge of it that runs along or round a taller house.
bool TooWideToPitch(const CellPlan& plan) {
  if (plan.Count(&Column::hasLower) < 4) return false;
  const auto joinsOwnRoof = [](const Side& side) {
    return side.self().roof() && side.across().roof() && side.self().lowerColor == side.across().lowerColor;
  };
  const auto partsHouses = [](const Side& side) {
    const Column &self = side.self(), &across = side.across();
    return self.roof() ? across.roof() && self.lowerColor != across.lowerColor
                       : across.hasUpper() && self.upperColor != across.upperColor;
  };
  return AnySide(plan, joinsOwnRoof) && !AnySide(plan, partsHouses);
}

std::vector<Top> TopsOf(const CellPlan& plan, int i) {
  if (plan.columns[i].openGround()) {
    const bool waterside = !plan.columns[Next(i)].hasLower() || !plan.columns[Previous(i)].hasLower();
    return waterside ? std::vector{Top::Paving} : std::vector{Top::Paving, Top::Garden};
  }
  if (!plan.columns[i].roof()) return {Top::None};
  if (TooWideToPitch(plan)) return {Top::Terrace};
  if (StandsFree(plan, i)) return {Top::Terrace, Top::Pitched, Top::Spire};
  return {Top::Terrace, Top::Pitched};
}

/// Only a corner with nothing else in its cell counts storeys. An edit is solved anew as far as there are faces with a
/// choice, so a count that roofs or gardens took part in would tie a whole city together.
std::vector<Stage> StagesOf(const Side& side) {
  const Column& column = side.self();
  if (column.lower != Fill::House || side.plan.Count(&Column::clear) < 3) return {Stage::None};
  if (column.top == Top::Spire) return {Stage::None, Stage::Belfry, Stage::Lantern};
  if (!column.hasUpper()) return {Stage::None};

  std::vector<Stage> stages;
  for (int stage = 0; stage <= static_cast<int>(Stage::LanternFoot); stage++)
    stages.push_back(static_cast<Stage>(stage));
  return stages;
}

void ChooseStage(Plans& plans, int turn) {
  const auto options = [turn](const CellPlan& plan) { return StagesOf(Side(plan, turn)); };
  Branch(plans, options, [turn](CellPlan& plan, Stage stage) {
    Column& column = plan.columns[Side(plan, turn).column()];
    column.stage = stage;
    if (column.top == Top::Spire && IsUnderSteeple(stage)) column.top = Top::Steeple;
  });
}

/// A vault needs something to spring from, which a free corner has not.
std::vector<Underside> UndersidesOf(const CellPlan& plan, int i) {
  if (!plan.columns[i].overhang()) return {Underside::None};
  return StandsFree(plan, i) ? std::vector{Underside::Timber} : std::vector{Underside::Timber, Underside::Vault};
}

/// The edges that a sloped roof may show to the column `to`.
std::vector<Edge> EdgesBetween(const CellPlan& plan, int from, int to) {
  const Column &roof = plan.columns[from], &next = plan.columns[to];
  const Column &beside = plan.columns[(to + 2) % 4], &diagonal = plan.columns[(from + 2) % 4];
  if (roof.top != Top::Pitched) return {Edge::Slope};
  if (next.clear()) {
    const bool crowded = beside.hasUpper() || (beside.hasLower() && diagonal.hasLower());
    return crowded ? std::vector{Edge::Slope} : std::vector{Edge::Slope, Edge::Ridge, Edge::Stepped};
  }
  if (next.hasUpper()) return {Edge::Slope, Edge::Ridge};
  if (next.top == Top::Terrace || next.lowerColor == roof.lowerColor) return {Edge::Ridge};
  // Houses that stand back to back keep their own roofs, with a gutter between them.
  return plan.Count(&Column::roof) == 4 ? std::vector{Edge::Slope} : std::vector{Edge::Slope, Edge::Ridge};
}

void ChooseEdge(Plans& plans, int i, int j) {
  const auto options = [=](const CellPlan& plan) {
    if (plan.columns[i].sloped()) return EdgesBetween(plan, i, j);
    return plan.columns[j].sloped() ? EdgesBetween(plan, j, i) : std::vector{Edge::None};
  };
  Branch(plans, options, [=](CellPlan& plan, Edge edge) {
    if (plan.columns[i].sloped()) plan.columns[i].edges[j] = edge;
    if (plan.columns[j].sloped()) plan.columns[j].edges[i] = edge;
  });
}

/// Posts pass through open air and stand on the ground or in the sea, but keep away from houses.
bool LetsPostDown(const Side& side) {
  const CellPlan& plan = side.plan;
  if (plan.seaLevel) return !side.self().hasUpper();
  return plan.Count(&Column::clear) + plan.Count(&Column::openGround) == 4;
}

/// The columns that may hold the cell's one post, after −1 for none.
std::vector<int> PostsOf(const CellPlan& plan) {
  std::vector<int> posts{-1};
  for (int turn = 0; turn < 4; turn++) {
    const Side side(plan, turn);
    if (WantsPost(side) || LetsPostDown(side)) posts.push_back(side.column());
  }
  return posts;
}

bool HasPost(const CellPlan& plan) { return std::ranges::any_of(plan.columns, &Column::post); }

std::vector<Landing> LandingsOf(const CellPlan& plan) {
  if (!AnySide(plan, IsOpenQuay) || HasPost(plan)) return {Landing::None};
  return {Landing::None, Landing::Steps, Landing::Berth};
}

bool FitsDormer(const Side& side) {
  return IsPlainEaves(side) && side.edge() == Edge::Slope && side.Onward().edge() == Edge::Slope &&
         side.self().lowerColor == side.beside().lowerColor;
}

std::vector<Extra> ExtrasOf(const CellPlan& plan) {
  if (AnySide(plan, FitsDormer)) return {Extra::None, Extra::Dormer};
  if (plan.seaLevel && AnySide(plan, IsOpenQuay) && plan.landing == Landing::None && !HasPost(plan)) {
    return {Extra::None, Extra::MooringPosts, Extra::Outfall};
  }
  return {Extra::None};
}

}  // namespace

bool WantsPost(const Side& side) {
  return side.leading() && side.self().underside == Underside::Timber && side.across().clear() &&
         side.plan.Count(&Column::hasLower) == 0;
}

bool IsOpenQuay(const Side& side) {
  if (side.plan.seaLevel) return side.IsStraight(Layer::Upper);
  return side.IsStraight(Layer::Lower) && side.self().openGround() && side.plan.Count(&Column::hasUpper) == 0;
}

bool IsPlainEaves(const Side& side) {
  return side.self().top == Top::Pitched && side.beside().top == Top::Pitched && side.across().clear() &&
         side.diagonal().clear() && side.Other().edge() == Edge::Ridge;
}

std::vector<CellPlan> PlansFor(const ByteQube& key) {
  Plans plans{CellPlan(key)};
  for (int i = 0; i < 4; i++) {
    const auto tops = [i](const CellPlan& plan) { return TopsOf(plan, i); };
    const auto undersides = [i](const CellPlan& plan) { return UndersidesOf(plan, i); };
    Branch(plans, tops, [i](CellPlan& plan, Top top) { plan.columns[i].top = top; });
    Branch(plans, undersides, [i](CellPlan& plan, Underside underside) { plan.columns[i].underside = underside; });
  }
  KeepRegionsWhole(plans, &Column::openGround, &Column::top);
  KeepRegionsWhole(plans, &Column::overhang, &Column::underside);

  for (int i = 0; i < 4; i++) ChooseStage(plans, i);
  for (int i = 0; i < 4; i++) ChooseEdge(plans, i, Next(i));
  Branch(plans, PostsOf, [](CellPlan& plan, int column) {
    if (column >= 0) plan.columns[column].post = true;
  });
  Branch(plans, LandingsOf, [](CellPlan& plan, Landing landing) { plan.landing = landing; });
  Branch(plans, ExtrasOf, [](CellPlan& plan, Extra extra) { plan.extra = extra; });
  return plans;
}

}  // namespace Isleforge::Kit
