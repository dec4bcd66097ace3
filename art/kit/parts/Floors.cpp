/*
 * Draws the level top of a column's lower block and whatever edges it. DrawFloor runs for each
 * side: the surface first, then the parapet and corner pier of a terrace, and last MarkFloor
 * records the sites. Work that belongs to the whole column hangs on the leading side, so that it
 * is done once, while each side sweeps the mouldings along its own stretch of wall.
 */
#include "art/kit/parts/Parts.h"

namespace Isleforge::Kit {
namespace {

using enum Surface;

constexpr float parapetTop = 34;
constexpr SectionPoint parapet[] = {
    {0, floorY - 22, Trim},     {8, floorY - 10, Trim},      {8, floorY - 2, Trim}, {0, floorY, Wall},
    {0, parapetTop - 10, Trim}, {5, parapetTop - 8, Trim},   {5, parapetTop, Trim}, {0, parapetTop, Trim},
    {-19, parapetTop, Trim},    {-19, parapetTop - 8, Wall}, {-14, floorY}};

bool HasParapet(const Side& side) { return side.self().top == Top::Terrace && side.across().clear(); }

/// A path of flags along the foot of a garden's walls.
constexpr SectionPoint path[] = {{36, floorY, Coping}, {34, floorY + 3, Coping}, {0, floorY + 3}};

bool HasPath(const Side& side) { return side.self().hasUpper() && side.across().top == Top::Garden; }

// The box reaches from 7 - 16 = -9 to 7 + 16 = 23 on both axes, so it swallows the corner of the
// parapet, which spans 8 outward and 19 inward. The four-sided cap's radius is the box's half
// diagonal, 16 * sqrt(2), about 22.6.
void DrawCornerPier(const Pen& pen) {
  constexpr float2 center(7);
  constexpr float top = parapetTop + 10;
  pen.Box(Trim, {center.x - 16, floorY - 6, center.y - 16}, {center.x + 16, top, center.y + 16});
  pen.Cone(Trim, center, 22.6f, 4, top, top + 12);
}

/// This side's half of the paving inside a rounded corner of the quay.
void DrawRoundPaving(const Pen& pen) {
  std::vector<float3> outline{{cellEdge, floorY, cellEdge}, {0, floorY, cellEdge}};
  for (const float2& point : RoundCorner(quayRadius, 0)) outline.push_back({point.x, floorY, point.y});
  pen.Polygon(Paving, Axis::up, outline);
}

void MarkFloor(const SideDraft& side) {
  const Site::Ground ground = GroundOf(side.self().top);
  if (side.self().top == Top::Paving && side.across().clear() && side.plan.landing == Landing::None) {
    side.Mark(Site::Kind::QuayEdge, Layer::Lower, {12, floorY, 76}).ground = ground;
  }
  if (!side.leading()) return;

  side.Mark(Site::Kind::FloorCenter, Layer::Lower, {cellEdge, floorY, cellEdge}).ground = ground;
  if (side.self().post) return;
  // Faces away from a house: +x with one across or with none at all, +z with one beside only.
  const float3 facing = side.across().hasUpper() || !side.beside().hasUpper() ? float3(1, 0, 0) : float3(0, 0, 1);
  Site& site = side.Mark(Site::Kind::Floor, Layer::Lower, {64, floorY, 64}, facing);
  site.ground = ground;
  site.byWall = side.across().hasUpper() || side.beside().hasUpper();
}

}  // namespace

Site::Ground GroundOf(Top top) {
  switch (top) {
    case Top::Paving: return Site::Ground::Paving;
    case Top::Garden: return Site::Ground::Garden;
    case Top::Terrace: return Site::Ground::Terrace;
    case Top::None: return Site::Ground::Air;
    default: return Site::Ground::Roof;
  }
}

void DrawFloor(const SideDraft& side) {
  // The path hangs on the house's side though it lies in the garden across, so it comes before the
  // checks on this column's own top.
  if (HasPath(side)) side.On(Sheet::Upper).Sweep(path, JointOf(side, Layer::Upper, HasPath, Coping));
  const Top top = side.self().top;
  if (top == Top::None || side.self().sloped()) return;

  const Pen pen = side.On(Sheet::Lower);
  if (top == Top::Paving && side.IsCorner(Layer::Lower)) {
    DrawRoundPaving(pen);
  } else {
    DrawLevel(side, pen, top == Top::Paving ? Paving : top == Top::Garden ? Grass : Terrace, Axis::up);
  }
  if (HasParapet(side)) {
    pen.Sweep(parapet, JointOf(side, Layer::Lower, HasParapet));
    if (side.leading() && side.IsCorner(Layer::Lower) && HasParapet(side.Other())) DrawCornerPier(pen);
    side.Mark(Site::Kind::Perch, Layer::Lower, {7, parapetTop, 64}).ground = Site::Ground::Terrace;
  }
  MarkFloor(side);
}

}  // namespace Isleforge::Kit
