#include "art/kit/parts/Parts.h"
#include "art/kit/plan/Choices.h"

namespace Isleforge::Kit {
namespace {

using enum Surface;

// The wall leans back as it rises, through two cells.
constexpr SectionPoint footing[] = {{40, -cellEdge, Stone}, {33, waterY}};
constexpr SectionPoint lowerWall[] = {{33, waterY, Stone}, {28, cellEdge}};
constexpr SectionPoint upperWall[] = {{28, -cellEdge, Stone},          {24, -42, Coping},
                                      {copingOut, -40, Coping},        {copingOut, floorY - 5, Coping},
                                      {copingOut - 5, floorY, Coping}, {0, floorY}};

/// Low enough to be lost in the water, and high enough for one run of a surface's pattern.
constexpr float seabedY = -45;

// The steps lie along the wall, between these x, and start from a landing at the leading side's end.
constexpr float stepsInner = -20, stepsOuter = -84, landingEnd = 116;
constexpr float riser = 26.5f;

constexpr float pileRadius = 14;

bool HasQuayWall(const Side& side) {
  return side.plan.seaLevel ? side.HasWall(Layer::Upper)
                            : side.HasWall(Layer::Lower) && side.self().lower == Fill::Ground;
}

/// A solid flight whose treads end at the given z, each a riser below the last and capped with a slab.
void DrawFlight(const Pen& pen, float start, float top, float bottom, std::initializer_list<float> treadEnds) {
  constexpr float slab = 8, nosing = 6;
  std::vector<float3> outline{{stepsOuter, bottom, start}};
  float y = top, z = start;
  for (const float end : treadEnds) {
    outline.insert(outline.end(), {{stepsOuter, y - slab, z}, {stepsOuter, y - slab, end}});
    const float front = end + std::copysign(nosing, end - z);
    pen.Box(Coping, {stepsOuter - nosing, y - slab, std::min(z, front)}, {stepsInner, y, std::max(z, front)});
    y -= riser;
    z = end;
  }
  outline.push_back({stepsOuter, bottom, z});
  pen.Prism(Stone, Stone, {stepsInner - stepsOuter, 0, 0}, outline);
}

void DrawSteps(const SideDraft& side) {
  const Pen pen = side.On(Sheet::Fittings);
  if (!side.plan.seaLevel) {
    if (side.leading()) DrawFlight(pen, landingEnd, floorY - 3, -cellEdge, {72, 48, 24, 0});
  } else if (side.leading()) {
    pen.Box(Stone, {stepsOuter, seabedY, 0}, {stepsInner, cellEdge, landingEnd});
  } else {
    DrawFlight(pen, 0, cellEdge - 2, seabedY, {26, 52, 78, 110});
  }
}

/// A timber post with a painted head.
void DrawPile(const Pen& pen, float2 at, float bottom, float top) {
  pen.Shaft(Wood, at, pileRadius, 6, bottom, top - 18);
  pen.Shaft(Trim, at, pileRadius, 6, top - 18, top);
  pen.Cone(Trim, at, pileRadius, 6, top, top + 6);
}

void DrawBollard(const Pen& pen, float2 at) {
  pen.Shaft(iron, at, 9, 6, floorY, floorY + 24);
  pen.Cone(iron, at, 14, 6, floorY + 27, floorY + 12);
  pen.Cone(iron, at, 14, 6, floorY + 27, floorY + 34);
}

void DrawLadder(const Pen& pen, float bottom, float top) {
  constexpr float x = -39, near = 36, far = 80, rungGap = 32;
  for (const float z : {near, far}) pen.Box(iron, {x - 3, bottom, z - 2}, {x + 3, top, z + 2});
  for (float y = bottom + rungGap / 2; y < top - 8; y += rungGap)
    pen.Box(iron, {x - 2, y - 2, near}, {x + 2, y + 2, far});
}

/// A place to tie up: a tall pile on the leading side and a ladder on the other.
void DrawBerth(const SideDraft& side) {
  constexpr float2 pile(-47, 58);
  constexpr float pileTop = floorY + 46;
  const Pen pen = side.On(Sheet::Fittings);
  if (!side.leading())
    return side.plan.seaLevel ? DrawLadder(pen, 0, cellEdge) : DrawLadder(pen, -cellEdge, floorY + 14);
  if (side.plan.seaLevel) return pen.Shaft(Wood, pile, pileRadius, 6, seabedY, cellEdge);

  DrawPile(pen, pile, -cellEdge, pileTop);
  DrawBollard(pen, {-8, 0});
  side.Mark(Site::Kind::Perch, Layer::Lower, {pile.x, pileTop + 5, pile.y});
}

/// The arched mouth of a drain.
void DrawOutfall(const Pen& pen) {
  const auto arch = [](float x, float radius) {
    std::vector<float3> points{{x, 0, radius}};
    for (int i = 0; i <= 4; i++) {
      points.push_back({x, 78 + radius * std::sin(i * pi / 4), radius * std::cos(i * pi / 4)});
    }
    points.push_back({x, 0, -radius});
    return points;
  };
  pen.Prism(Coping, Coping, {16, 0, 0}, arch(-38, 42));
  pen.Prism(iron, iron, {4, 0, 0}, arch(-40, 28));
}

void DrawExtra(const SideDraft& side) {
  if (side.plan.extra == Extra::MooringPosts) {
    DrawPile(side.On(Sheet::Fittings), {side.leading() ? -72 : -64, 15}, seabedY, side.leading() ? 120 : 102);
  }
  if (side.plan.extra == Extra::Outfall && side.leading()) DrawOutfall(side.On(Sheet::Fittings));
}

}  // namespace

End QuayJoint(const Side& side) {
  const Layer layer = side.plan.seaLevel ? Layer::Upper : Layer::Lower;
  return side.IsCorner(layer) ? End{End::Cut::Round, quayRadius} : JointOf(side, layer, HasQuayWall);
}

void DrawQuay(const SideDraft& side) {
  if (!HasQuayWall(side)) return;
  if (side.plan.seaLevel) {
    side.On(Sheet::Submerged).Sweep(footing, QuayJoint(side));
    side.On(Sheet::Upper).Sweep(lowerWall, QuayJoint(side));
    DrawExtra(side);
  } else {
    side.On(Sheet::Lower).Sweep(upperWall, QuayJoint(side));
  }
  if (side.plan.landing == Landing::Steps) DrawSteps(side);
  if (side.plan.landing == Landing::Berth) DrawBerth(side);
}

}  // namespace Isleforge::Kit
