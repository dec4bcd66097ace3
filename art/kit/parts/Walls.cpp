/*
 * Draws the outer walls of houses, one layer at a time, with the mouldings that run along them.
 * DrawWalls handles the lower layer first and goes on to plinth, string course, upper wall and
 * sites only if the upper layer is a house wall too. The Has... predicates serve twice, to decide
 * whether a side draws a moulding and, through JointOf, whether it is mitred into the wall that
 * follows.
 */
#include "art/kit/parts/Parts.h"

namespace Isleforge::Kit {
namespace {

using enum Surface;

constexpr SectionPoint plinth[] = {{6, floorY, Stone}, {6, floorY + 24, Coping}, {0, floorY + 30}};
constexpr SectionPoint stringCourse[] = {
    {0, floorY - 9, Trim}, {7, floorY - 5, Trim}, {7, floorY + 4, Trim}, {0, floorY + 7}};

constexpr float partyWallOut = 4;

bool HasHouseWall(const Side& side, Layer layer) {
  return side.HasWall(layer) && (layer == Layer::Lower ? side.self().lower : side.self().upper) == Fill::House;
}

bool HasPlinth(const Side& side) {
  return HasHouseWall(side, Layer::Upper) && (side.self().lower == Fill::Ground || side.across().openGround());
}

/// Where a house of one colour stands on a house of another.
bool HasStringCourse(const Side& side) {
  return HasHouseWall(side, Layer::Lower) && HasHouseWall(side, Layer::Upper) &&
         side.self().lowerColor != side.self().upperColor;
}

// Compares only the colours, so callers first make sure that the wall runs straight on into the
// column beside.
bool ColorChanges(const Side& side, Layer layer) {
  const auto color = layer == Layer::Lower ? &Column::lowerColor : &Column::upperColor;
  return side.self().*color != side.beside().*color;
}

bool HasPartyWall(const Side& side, Layer layer) {
  return HasHouseWall(side, layer) && side.IsStraight(layer) && ColorChanges(side, layer);
}

/// The end of the wall between two houses, which stands a little proud of both.
void DrawPartyWall(const SideDraft& side, Layer layer, float bottom, float top) {
  // The leading side draws the front across both houses, from -z to z, while each side draws only
  // the flank on its own half.
  constexpr float x = -partyWallOut, z = partyWallHalfWidth;
  const Pen pen = side.On(layer);
  if (side.leading()) pen.Polygon(Coping, {-1, 0, 0}, {{x, bottom, -z}, {x, bottom, z}, {x, top, z}, {x, top, -z}});
  pen.Polygon(Coping, {0, 0, 1}, {{x, bottom, z}, {0, bottom, z}, {0, top, z}, {x, top, z}});

  const bool lower = layer == Layer::Lower;
  // The strip needs a closing face at floorY only if it does not go on in the other layer: the
  // lower one is closed on top, the upper one from below.
  if (side.leading() && !HasPartyWall(side, lower ? Layer::Upper : Layer::Lower)) {
    pen.Polygon(Coping, {0, lower ? 1 : -1, 0}, {{x, floorY, -z}, {x, floorY, z}, {0, floorY, z}, {0, floorY, -z}});
  }
}

void DrawWall(const SideDraft& side, Layer layer) {
  const float bottom = layer == Layer::Lower ? -cellEdge : floorY, top = layer == Layer::Lower ? floorY : cellEdge;
  const SectionPoint wall[] = {{0, bottom, Wall}, {0, top}};
  side.On(layer).Sweep(wall, side.IsCorner(layer) ? End{End::Cut::Outer} : End::Open(0));
  if (HasPartyWall(side, layer)) DrawPartyWall(side, layer, bottom, top);
}

void MarkWall(const SideDraft& side) {
  if (!side.leading()) return;
  const auto mark = [&](Site::Kind kind, float z, float3 facing) -> Site& {
    // Draft keeps its sites in a vector, so the reference must be filled in before the next site
    // is marked.
    Site& site = side.Mark(kind, Layer::Upper, {0, floorY, z}, facing);
    site.ground = GroundBefore(side);
    site.groundFloor = HasPlinth(side);
    return site;
  };
  mark(Site::Kind::Wall, cellEdge, {-1, 0, 0});
  if (side.IsCorner(Layer::Upper)) mark(Site::Kind::WallCorner, 0, {-1, 0, -1});
  if (side.IsStraight(Layer::Upper)) {
    mark(Site::Kind::WallJoint, 0, {-1, 0, 0}).colorChanges = ColorChanges(side, Layer::Upper);
  }
}

}  // namespace

Site::Ground GroundBefore(const Side& side) {
  const Column& across = side.across();
  if (across.clear()) return side.self().lower == Fill::Ground ? Site::Ground::Ledge : Site::Ground::Air;
  // The neighbour's edge towards this column is asked first, since GroundOf would call a slope
  // that drains against the wall just a roof.
  return across.edges[side.column()] == Edge::Slope ? Site::Ground::Gutter : GroundOf(across.top);
}

void DrawWalls(const SideDraft& side) {
  // A steeple's section starts at the bottom of the cell and takes the place of this wall.
  if (HasHouseWall(side, Layer::Lower) && side.self().top != Top::Steeple) DrawWall(side, Layer::Lower);
  if (!HasHouseWall(side, Layer::Upper)) return;

  const Pen pen = side.On(Sheet::Upper);
  if (HasPlinth(side)) pen.Sweep(plinth, JointOf(side, Layer::Upper, HasPlinth, Stone));
  if (HasStringCourse(side)) pen.Sweep(stringCourse, JointOf(side, Layer::Upper, HasStringCourse));
  // DrawTowerTop draws the wall here instead. The plinth and the string course above still apply,
  // but no wall sites are recorded.
  if (IsUnderSteeple(side.self().stage)) return;
  DrawWall(side, Layer::Upper);
  MarkWall(side);
}

}  // namespace Isleforge::Kit
