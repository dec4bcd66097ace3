/*
 * Works out the optional railings and hedges of a plan, each drawn into a draft of its own, with
 * the faces where it must be continued noted in its joins. All railings of a plan go into one
 * decoration and stand or fall together. Hedges are separate, exclusive decorations, offered after
 * the railing is complete.
 */
#include "art/kit/parts/Decorations.h"

#include "art/kit/parts/Parts.h"

namespace Isleforge::Kit {
namespace {

using enum Surface;

constexpr float railOut = 17, railTop = floorY + 54;
// The last point repeats the first and so closes the section into a triangle.
constexpr SectionPoint topRail[] = {
    {railOut, railTop - 5, iron}, {railOut + 3, railTop, iron}, {railOut - 3, railTop, iron}, {railOut, railTop - 5}};
constexpr SectionPoint middleRail[] = {{railOut, floorY + 25, iron}, {railOut, floorY + 28}};
/// The railing stops for a berth, and on the leading side for the head of a flight of steps.
constexpr float gapStart = 118, stepsGapEnd = 60;

constexpr SectionPoint hedge[] = {{19, floorY, Hedge},       {23, floorY + 42, Hedge},  {14, floorY + 58, Hedge},
                                  {-14, floorY + 58, Hedge}, {-23, floorY + 42, Hedge}, {-19, floorY}};

bool HasRailing(const Side& side) { return side.self().top == Top::Paving && side.across().clear(); }

void DrawRails(const SideDraft& side, const End& end, const End& start = End::Open(cellEdge)) {
  side.On(Sheet::Fittings).Sweep(topRail, end, start);
  side.On(Sheet::Flat).Sweep(middleRail, end, start);
}

void DrawStanchion(const SideDraft& side, float z) {
  side.On(Sheet::Fittings).Shaft(iron, {-railOut, z}, 3, 4, floorY, railTop - 1);
}

/// The stouter post at which a railing ends.
void DrawNewel(const SideDraft& side, float z) {
  const Pen pen = side.On(Sheet::Fittings);
  pen.Shaft(iron, {-railOut, z}, 6, 4, floorY, railTop + 4);
  pen.Cone(iron, {-railOut, z}, 6, 4, railTop + 4, railTop + 12);
}

// At a landing the rail is interrupted, otherwise it runs to the joint with the next side. For
// steps, the leading side has rail from 0 to 60 and from 118 to the cell's edge, which leaves a
// gap of 58; a berth keeps only the outer run.
void DrawRailing(const SideDraft& side) {
  const bool atSteps = side.plan.landing == Landing::Steps && side.leading();
  if (atSteps) {
    DrawRails(side, End::Open(0), End::Open(stepsGapEnd));
    DrawNewel(side, stepsGapEnd);
  }
  if (atSteps || side.plan.landing == Landing::Berth) {
    DrawRails(side, End::Open(gapStart));
    DrawNewel(side, gapStart);
    // Returns before the regular stanchions, since the one at 96 would stand in the gap.
    return;
  }
  const End joint = JointOf(side, Layer::Lower, HasRailing);
  DrawStanchion(side, 96);
  // No neighbouring railing takes over here, so the rail stops short and ends in a newel.
  if (joint.capped) {
    DrawRails(side, End::Open(quayRadius / 2));
    DrawNewel(side, quayRadius / 2);
  } else {
    DrawRails(side, QuayJoint(side));
    DrawStanchion(side, side.IsCorner(Layer::Lower) ? quayRadius + 4 : 32);
  }
}

bool IsBetweenLawns(const Side& side) { return side.self().top == Top::Garden && side.across().top == Top::Garden; }

void AddHedge(Decoration& decoration, const Side& side) {
  SideDraft(side, decoration.draft).On(Sheet::Fittings).Sweep(hedge, End::Open(0));
  decoration.joins[side.face()] = DecorJoin::Hedge;
  decoration.exclusive = true;
}

/// A hedge starts from a wall and runs straight across the lawn; it stands only if it reaches another.
void OfferHedges(const CellPlan& plan, std::vector<Decoration>& decorations) {
  for (int turn = 0; turn < 4; turn++) {
    const Side side(plan, turn), opposite(plan, (turn + 2) % 4);
    if (!IsBetweenLawns(side)) continue;
    if (side.beside().hasUpper() && side.diagonal().hasUpper()) {
      AddHedge(decorations.emplace_back(), side);
      // An empty rival: the lot can fall on it, and then no hedge stands.
      decorations.push_back({.exclusive = true});
    } else if (IsBetweenLawns(opposite) && turn < 2) {
      // A straight hedge covers two opposite sides in one decoration. Turns 2 and 3 would only
      // find the same pairs again, hence the limit on turn.
      AddHedge(decorations.emplace_back(), side);
      AddHedge(decorations.back(), opposite);
    }
  }
}

}  // namespace

std::vector<Decoration> DecorationsFor(const CellPlan& plan) {
  std::vector<Decoration> decorations;
  for (int orientation = 0; orientation < 8; orientation++) {
    const Side side(plan, orientation);
    if (!HasRailing(side)) continue;
    // Only railings have been added so far, so back() is the one shared railing. OfferHedges must
    // therefore come after this loop.
    Decoration& railing = decorations.empty() ? decorations.emplace_back() : decorations.back();
    DrawRailing(SideDraft(side, railing.draft));
    railing.joins[side.face()] = DecorJoin::Railing;
  }
  OfferHedges(plan, decorations);
  return decorations;
}

}  // namespace Isleforge::Kit
