/*
 * Draws what is seen from below where a block hangs over open space, and the posts that carry it.
 * DrawUnderside draws a post first, then chooses between a vault and a timber ceiling by the
 * column's underside, and lastly records the sites of the ceiling and of the wall it springs from.
 * All heights hang from floorY, the bottom of the upper block, and a support is a column across,
 * beside or diagonal that has a lower block.
 */
#include "art/kit/parts/Parts.h"
#include "art/kit/plan/Choices.h"

namespace Isleforge::Kit {
namespace {

using enum Surface;

constexpr int archSegments = 5;
constexpr float springY = -125;
constexpr float archBandWidth = 17, archBandOut = 5;

constexpr SectionPoint lintel[] = {{0, floorY, Coping},
                                   {archBandOut, floorY, Coping},
                                   {archBandOut, floorY + archBandWidth, Coping},
                                   {0, floorY + archBandWidth}};
constexpr SectionPoint edgeBeam[] = {{-14, floorY, Wood},    {-14, floorY - 14, Wood}, {0, floorY - 14, Wood},
                                     {5, floorY - 14, Wood}, {5, floorY + 6, Wood},    {0, floorY + 8}};

constexpr float postRadius = 15;

/// A quarter ellipse from its crown over the middle of the block down to the wall, `grown` by some width.
std::vector<SectionPoint> Arch(float grown, Paint paint) {
  // At i = 0 the point is over the block's middle at floorY + grown; at i = 5 it is `grown` out
  // from the wall at springY. With grown = 17 the curve thus lies 17 outside the plain one at both
  // ends, which gives the band an even width there.
  std::vector<SectionPoint> points;
  for (int i = 0; i <= archSegments; i++) {
    const float angle = i * pi / 2 / archSegments;
    points.push_back({(cellEdge + grown) * std::sin(angle) - cellEdge,
                      springY + (floorY - springY + grown) * std::cos(angle), paint});
  }
  return points;
}

const std::vector<SectionPoint> vault = Arch(0, Soffit);

// The inner curve from crown to foot, then the outer one back up: 12 points. The outline stays
// open at the crown, where the block's other half carries on.
const std::vector<SectionPoint> archBand = [] {
  std::vector<SectionPoint> band = Arch(0, Coping);
  const std::vector<SectionPoint> outer = Arch(archBandWidth, Coping);
  band.insert(band.end(), outer.rbegin(), outer.rend());
  return band;
}();

bool Springs(const Side& side) { return side.across().hasLower(); }
bool IsOpenVault(const Side& side) { return side.self().underside == Underside::Vault && side.across().clear(); }
bool ShowsArch(const Side& side) { return side.beside().hasLower() || side.diagonal().hasLower(); }
bool HasLintel(const Side& side) { return IsOpenVault(side) && !ShowsArch(side); }
bool HasEdgeBeam(const Side& side) { return side.self().underside == Underside::Timber && side.across().clear(); }

/// The wall above an arch, the band of stone round it, and the block that it springs from.
void DrawArchFace(const Pen& pen) {
  // From the upper corner across to the crown, then down the curve to the springing at z = 0.
  // Taking the points from `vault` makes the wall's edge match the ceiling exactly.
  std::vector<float3> spandrel{{0, floorY, 0}};
  for (const SectionPoint& point : vault) spandrel.push_back({0, point.y, -point.out});
  pen.Polygon(Wall, {-1, 0, 0}, spandrel);
  pen.Swapped().Sweep(archBand, {.z = -archBandOut, .capped = true, .capPaint = Coping}, End::Open(0));

  // The block reaches to z = -22, 5 beyond the foot of the band, and 4 further out than the band's
  // face.
  constexpr float out = archBandOut + 4;
  pen.Box(Coping, {-out, springY - 1, -archBandWidth - 5}, {1, springY + 12, 4});
}

void DrawVault(const SideDraft& side) {
  const Pen pen = side.On(Sheet::Upper);
  // The whole plan is asked, not just the neighbour across: a support on the diagonal alone still
  // makes a valley. Without any there is nothing to spring from, and the ceiling is flat.
  if (side.plan.Count(&Column::hasLower) > 0) {
    SweepQuarter(side, pen, vault, Springs);
  } else {
    DrawLevel(side, pen, Soffit, -Axis::up);
  }
  if (HasLintel(side)) {
    pen.Sweep(lintel, JointOf(side, Layer::Upper, HasLintel, Coping));
  } else if (IsOpenVault(side)) {
    DrawArchFace(pen);
  }
}

/// A stone corbel under the ceiling, from the wall outward: a square head, then an ogee that curls back into the wall.
void DrawBracket(const Pen& pen, float z) {
  constexpr float reach = 96, drop = 100, thickness = 26, head = 0.16f;
  constexpr int curveSegments = 6;
  // Takes fractions of reach and drop. The curve starts at 96 out and 16 down, passes 48 out and
  // 58 down at t = 0.5, and ends at the wall 100 down. The smoothstep in `out` makes it leave and
  // arrive vertically.
  const auto at = [z](float out, float down) { return float3(out * reach, floorY - down * drop, z - thickness / 2); };
  std::vector<float3> base{at(0, 0), at(1, 0)};
  for (int i = 0; i <= curveSegments; i++) {
    const float t = static_cast<float>(i) / curveSegments;
    base.push_back(at(1 - t * t * (3 - 2 * t), head + (1 - head) * t));
  }
  pen.Prism(Stone, Stone, {0, 0, thickness}, base);
}

/// A strut from the post up to the ceiling, along z one way or the other.
void DrawBrace(const Pen& pen, float direction) {
  constexpr float x = postAt - 6;
  const auto at = [=](float along, float down) { return float3(x, floorY - down, postAt + direction * along); };
  pen.Prism(Wood, Wood, {12, 0, 0}, {at(0, 84), at(0, 104), at(94, 0), at(76, 0)});
}

void DrawTimber(const SideDraft& side) {
  const Pen pen = side.On(Sheet::Upper);
  DrawLevel(side, pen, Wood, -Axis::up);
  if (HasEdgeBeam(side)) {
    pen.Sweep(edgeBeam, JointOf(side, Layer::Upper, HasEdgeBeam, Wood));
    pen.Box(Wood, {-13, floorY - 24, 56}, {16, floorY - 8, 72});
  }
  // Where the row of blocks ends, the bracket moves towards the corner.
  if (Springs(side)) DrawBracket(pen, side.beside().clear() ? 22 : 64);

  if (side.self().post) {
    if (side.across().clear()) DrawBrace(pen, 1);
    if (side.IsStraight(Layer::Upper)) DrawBrace(pen, -1);
  } else if (WantsPost(side) && side.beside().clear()) {
    side.Mark(Site::Kind::Unpropped, Layer::Upper, {48, floorY, 48}, {-1, 0, -1});
  }
}

/// The length of a post that lies in this cell, with its stone foot if it stands here.
void DrawPost(const SideDraft& side) {
  const Column& column = side.self();
  const Pen pen = side.On(Sheet::Fittings);
  const float2 axis(postAt);
  // A cell with neither block gets both shafts, so the post passes right through. Below an upper
  // block it only fills the lower half. On a lower block it gets the foot, and a shaft above if no
  // upper block is there.
  if (!column.hasUpper()) pen.Shaft(Wood, axis, postRadius, 4, floorY, cellEdge);
  if (!column.hasLower()) return pen.Shaft(Wood, axis, postRadius, 4, -cellEdge, floorY);

  const float footRadius = postRadius + (side.plan.seaLevel ? 13 : 8),
              footTop = side.plan.seaLevel ? waterY + 55 : floorY + 24;
  if (side.plan.seaLevel) pen.Shaft(Stone, axis, footRadius, 4, -cellEdge, floorY);
  pen.Shaft(Stone, axis, footRadius, 4, floorY, footTop);
  pen.Cone(Coping, axis, footRadius, 4, footTop, footTop + 18);
}

}  // namespace

void DrawUnderside(const SideDraft& side) {
  // This comes before the overhang check because a post also passes through cells where nothing
  // hangs over it.
  if (side.self().post && side.leading()) DrawPost(side);
  if (!side.self().overhang()) return;

  if (side.self().underside == Underside::Vault) {
    DrawVault(side);
  } else {
    DrawTimber(side);
  }
  if (!side.leading()) return;
  side.Mark(Site::Kind::Ceiling, Layer::Upper, {cellEdge, floorY, cellEdge});
  if (Springs(side)) side.Mark(Site::Kind::Springing, Layer::Upper, {0, springY, cellEdge}, {1, 0, 0});
}

}  // namespace Isleforge::Kit
