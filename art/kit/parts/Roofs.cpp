/*
 * Draws the roof of a column whose top is sloped. DrawRoof sweeps the section of the top's kind
 * from the sides whose edge is a slope, and then lets the side's edge and its neighbours decide
 * what finishes it: eaves and hips where it slopes, a verge or a party wall where the ridge runs
 * through, a stepped gable where the edge is stepped. MarkRoof comes last and only records sites.
 * Sections count outward from the wall as positive, so a point at -cellEdge lies over the middle
 * of the block.
 */
#include "art/kit/parts/Parts.h"
#include "art/kit/plan/Choices.h"

namespace Isleforge::Kit {
namespace {

using enum Surface;

// From the top of the wall to the middle of the block. The last points are half of the ridge cap.
constexpr SectionPoint pitched[] = {{0, floorY, Roof}, {-113, 98, Ridge}, {-118, 114, Ridge}, {-cellEdge, ridgeY}};
constexpr SectionPoint spire[] = {{0, floorY, Roof}, {-52, 11, Roof}, {-117, 110, Ridge}, {-cellEdge, 126}};

// Unlike the other two it begins at the bottom of the cell, at steepleOut, where the cornice of
// the tower top ends in the cell below. It therefore covers the height where other columns have
// their lower wall.
constexpr SectionPoint steeple[] = {{steepleOut, -cellEdge, Ridge},
                                    {steepleOut + 1, -124, Roof},
                                    {-14, -100, Roof},
                                    {-48, -46, Roof},
                                    {-120, 111, Ridge},
                                    {-cellEdge, 126}};

// A coved cornice, the soffit, the edge of the tiles, and their last rows, which kick out flatter.
constexpr float eaveOut = 23, eaveY = -34;
constexpr SectionPoint eave[] = {
    {0, -60, Trim}, {11, -43, Trim}, {eaveOut - 2, -43, Ridge}, {eaveOut, eaveY, Roof}, {0, floorY}};

constexpr float vergeOut = 16;
// Swept through a swapped pen, so `out` runs along the gable here. Sharing the points of `pitched`
// keeps its top flush with the slope. The last point repeats the first and closes the outline.
constexpr SectionPoint verge[] = {
    {0, floorY - 19, Trim}, pitched[0],      pitched[1], pitched[2], {-cellEdge, ridgeY, Trim},
    {-cellEdge, 94, Trim},  {0, floorY - 19}};

constexpr float steppedThickness = 18;
constexpr float hipRise = 8, hipWidth = 11;

bool Slopes(const Side& side) { return side.edge() == Edge::Slope; }
bool HasEave(const Side& side) { return Slopes(side) && side.across().clear() && side.self().top != Top::Steeple; }
bool HasVerge(const Side& side) {
  return side.edge() == Edge::Ridge && (side.across().clear() || side.across().top == Top::Terrace);
}
// The ridge runs on into the roof across. With equal colours nothing parts the two.
bool HasPartyWall(const Side& side) {
  return side.edge() == Edge::Ridge && side.across().sloped() && side.self().lowerColor != side.across().lowerColor;
}

void DrawEave(const Side& side, const Pen& pen) {
  const End joint = JointOf(side, Layer::Lower, HasEave);
  if (!side.IsCorner(Layer::Lower) || !HasVerge(side.Other())) return pen.Sweep(eave, joint);

  // It runs on past the corner to meet the verge, and has no wall behind it there.
  const SectionPoint back[] = {{0, floorY, Trim}, eave[0]};
  // Ending at z = -vergeOut brings it level with the verge, which stands out from the gable by the
  // same 16.
  pen.Sweep(eave, End::Capped(-vergeOut));
  pen.Sweep(back, End::Open(-vergeOut), End::Open(0));
}

/// This side's half of the row of cap tiles on the diagonal.
void DrawHip(const Pen& pen, Section slope, bool overEaves) {
  // The points of the diagonal, where x equals z. Leading points that are not Roof are skipped,
  // which drops the first one of the steeple, and the first such point after the tiles ends the
  // line, so the hip stops at the ridge cap. `pitched` gives (0, floorY) and (113, 98); with
  // eaves, (-22, -34) comes before them.
  std::vector<float2> line;
  if (overEaves) line.emplace_back(1 - eaveOut, eaveY);
  for (const SectionPoint& point : slope) {
    if (line.empty() && point.paint.surface != Roof) continue;
    line.emplace_back(-point.out, point.y);
    if (point.paint.surface != Roof) break;
  }
  const auto crest = [](float2 p) { return float3(p.x, p.y + hipRise, p.x); };
  // The foot sits 1 below the slope, so that no gap shows, and stops short of the block's middle
  // however wide the cap is.
  const auto foot = [](float2 p) { return float3(p.x, p.y - 1, std::min(p.x + hipWidth, cellEdge - 1)); };
  const auto root = [](float2 p) { return float3(p.x, p.y - 1, p.x); };
  for (size_t i = 1; i < line.size(); i++) {
    pen.Polygon(Ridge, Axis::up, {crest(line[i - 1]), foot(line[i - 1]), foot(line[i]), crest(line[i])});
  }
  pen.Polygon(Ridge, {-1, 0, 0}, {crest(line.front()), foot(line.front()), root(line.front())});
  pen.Polygon(Ridge, {1, 0, 0}, {crest(line.back()), foot(line.back()), root(line.back())});
}

void DrawGable(const Pen& pen) {
  // The wall's upper edge climbs from floorY to 106, above the verge's lower edge from floorY - 19
  // to 94, so the verge covers the seam.
  pen.Polygon(Wall, {-1, 0, 0}, {{0, floorY, 0}, {0, floorY, cellEdge}, {0, 106, cellEdge}});
  pen.Swapped().Sweep(verge, End::Capped(-vergeOut), End::Open(0));
}

void DrawSteppedGable(const SideDraft& side) {
  // Where two meet at a corner, the leading one takes the corner.
  const float start = !side.leading() && side.Other().edge() == Edge::Stepped ? steppedThickness : 0;
  std::vector<float3> outline{{0, floorY, cellEdge}, {0, floorY, start}};
  float z = start;
  // Each pair is the z where a step ends and its height. A start of 18 leaves the first step 8
  // wide instead of 26.
  for (const float2& step : {float2(26, 20), float2(52, 46), float2(78, 73), float2(104, 99), float2(cellEdge, 126)}) {
    outline.insert(outline.end(), {{0, step.y, z}, {0, step.y, step.x}});
    z = step.x;
  }
  side.On(Sheet::Lower).Prism(Trim, Wall, {steppedThickness, 0, 0}, outline);
  if (side.leading()) side.Mark(Site::Kind::Perch, Layer::Lower, {steppedThickness / 2, 126, cellEdge - 8});
}

// The slab is centred on x = 0 and reaches equally into both roofs. At z = 114 its top is at 112,
// while the slope is at 98 at 113.
void DrawPartyWall(const Pen& pen) {
  constexpr float x = -partyWallHalfWidth;
  pen.Prism(Stone, Coping, {-2 * x, 0, 0},
            {{x, -36, -12}, {x, -17, -12}, {x, 112, 114}, {x, 124, cellEdge}, {x, -36, cellEdge}});
}

/// This side's half of a dormer on the centre line. Its back is lost in the slope.
void DrawDormer(const SideDraft& side) {
  constexpr float front = 12, back = 116, halfWidth = 36, wallTop = 52, peak = 84;
  const Pen pen = side.On(Sheet::Lower);
  pen.Polygon(Wall, {-1, 0, 0},
              {{front, -8, 0}, {front, -8, halfWidth}, {front, wallTop, halfWidth}, {front, peak, 0}});
  pen.Polygon(Wall, {0, 0, 1}, {{front, -8, halfWidth}, {front, wallTop, halfWidth}, {74, wallTop, halfWidth}});
  // The roof overhangs the cheek by 9, to z = 45, and the front by 9, to x = 3.
  constexpr SectionPoint roof[] = {
      {0, peak + 8, Roof}, {-halfWidth - 9, wallTop, Ridge}, {-halfWidth - 9, wallTop - 9, Trim}, {0, peak - 3}};
  pen.Swapped().Sweep(roof, End::Capped(front - 9), End::Open(back));
  if (side.leading()) side.Mark(Site::Kind::Dormer, Layer::Lower, {front, 28, 0});
}

void MarkRoof(const SideDraft& side) {
  if (side.self().top != Top::Pitched) {
    const Stage stage = side.self().stage;
    const Site::Kind kind = stage == Stage::Lantern  ? Site::Kind::LighthouseTip
                            : stage == Stage::Belfry ? Site::Kind::SteepleTip
                                                     : Site::Kind::Apex;
    if (side.leading()) side.Mark(kind, Layer::Lower, {cellEdge, 124, cellEdge});
    return;
  }
  if (Slopes(side)) {
    // A corner where both sides slope gets no site, and a dormer takes the place of one.
    if (!Slopes(side.Other()) && side.plan.extra != Extra::Dormer)
      side.Mark(Site::Kind::Slope, Layer::Lower, {88, 72, 48});
    return;
  }
  if (!side.leading()) return;
  side.Mark(Site::Kind::Ridge, Layer::Lower, {64, ridgeY, cellEdge});
  if (HasVerge(side) || side.edge() == Edge::Stepped) {
    side.Mark(Site::Kind::Gable, Layer::Lower, {0, 22, cellEdge}).ground = GroundOf(side.across().top);
  }
}

}  // namespace

void DrawRoof(const SideDraft& side) {
  if (!side.self().sloped()) return;
  const Pen pen = side.On(Sheet::Lower);
  const Top top = side.self().top;
  const Section slope = top == Top::Pitched ? Section(pitched) : top == Top::Spire ? Section(spire) : Section(steeple);

  SweepQuarter(side, pen, slope, Slopes);
  if (HasEave(side)) DrawEave(side, pen);
  // The hip starts out over the eaves only if they are mitred round the corner; otherwise it
  // starts at the wall.
  if (Slopes(side) && Slopes(side.Other()))
    DrawHip(pen, slope, HasEave(side) && JointOf(side, Layer::Lower, HasEave).cut == End::Cut::Outer);
  if (HasVerge(side)) DrawGable(pen);
  if (side.edge() == Edge::Stepped) DrawSteppedGable(side);
  if (HasPartyWall(side) && side.leading()) DrawPartyWall(pen);
  if (side.plan.extra == Extra::Dormer && IsPlainEaves(side)) DrawDormer(side);
  MarkRoof(side);
}

}  // namespace Isleforge::Kit
