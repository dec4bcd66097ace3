/*
 * Draws the half storey between a tower's walls and its steeple, in the upper half of the cell.
 * The column's stage picks a belfry, with louvred openings in a flush wall, or a lantern room set
 * back behind a railed gallery. Both end in the same cornice, which meets the steeple that
 * DrawRoof sweeps in the cell above.
 */
#include "art/kit/parts/Parts.h"

namespace Isleforge::Kit {
namespace {

using enum Surface;

// Used without asking JointOf: these sweeps take it for granted that the tower turns an outer
// corner at the centre of the cell.
constexpr End corner{End::Cut::Outer};
constexpr float corniceY = 101;

/// How far the lantern room stands back from the tower's wall.
constexpr float lanternInset = 20;
constexpr float galleryOut = 32, galleryY = floorY + 2, galleryRailY = galleryY + 44;

/// The cornice from a wall that stands `out`, up to where the steeple takes over in the next cell.
void DrawCornice(const Pen& pen, float out) {
  const SectionPoint cornice[] = {
      {out, corniceY, Trim}, {11, 119, Trim}, {steepleOut - 1, 119, Ridge}, {steepleOut, cellEdge}};
  pen.Sweep(cornice, corner);
}

/// Half of a round-headed opening in the middle of the wall.
std::vector<float3> Opening(float x, float radius, float sill) {
  // From the sill to the side, then a quarter circle springing at 56. Radius 36 tops out at 92,
  // below the cornice at 101.
  std::vector<float3> points{{x, sill, cellEdge}, {x, sill, cellEdge - radius}};
  for (int i = 0; i <= 3; i++) {
    points.push_back({x, 56 + radius * std::sin(i * pi / 6), cellEdge - radius * std::cos(i * pi / 6)});
  }
  return points;
}

void DrawBelfry(const Pen& pen) {
  constexpr SectionPoint wall[] = {{0, floorY, Wall}, {0, corniceY}};
  pen.Sweep(wall, corner);
  DrawCornice(pen, 0);

  pen.Prism(Trim, Trim, {4, 0, 0}, Opening(-4, 36, -2));
  // Spans x from -6 to -3, so it stands 2 in front of the surround and leaves a rim of 10 at the
  // sides and 9 at the sill.
  pen.Prism(iron, iron, {3, 0, 0}, Opening(-6, 26, 7));
  for (const float y : {14.f, 32.f, 50.f}) {
    const SectionPoint slat[] = {{4, y, Wood}, {12, y, Wood}, {4, y + 11}};
    pen.Sweep(slat, {.z = cellEdge - 28, .capped = true, .capPaint = Wood});
  }
}

void DrawGallery(const Pen& pen) {
  constexpr SectionPoint deck[] = {{0, floorY - 40, Trim},
                                   {9, floorY - 20, Trim},
                                   {galleryOut, floorY - 8, Trim},
                                   {galleryOut, galleryY, Coping},
                                   {-lanternInset, galleryY}};
  constexpr float out = galleryOut - 5;
  constexpr SectionPoint rail[] = {{out, galleryRailY - 6, iron},
                                   {out + 4, galleryRailY, iron},
                                   {out - 4, galleryRailY, iron},
                                   {out, galleryRailY - 6}};
  pen.Sweep(deck, corner);
  pen.Sweep(rail, corner);
  // The posts end inside the rail's triangular section, whose lower edge is at galleryRailY - 6.
  for (const float z : {-8.f, 46.f, 100.f}) pen.Shaft(iron, {-out, z}, 3, 4, galleryY, galleryRailY - 1);
}

void DrawLanternRoom(const Pen& pen) {
  constexpr float sill = 6;
  constexpr SectionPoint wall[] = {{-lanternInset, galleryY, Trim},
                                   {-lanternInset, sill, Paint::Swatch(Atlas::lampSwatch)},
                                   {-lanternInset, corniceY}};
  pen.Sweep(wall, corner);
  DrawCornice(pen, -lanternInset);
  // The posts run 8 above the wall's top into the cornice, so no gap opens between them.
  for (const float z : {lanternInset + 1, 92.f}) pen.Shaft(Trim, {lanternInset + 1, z}, 9, 4, galleryY, corniceY + 8);
}

}  // namespace

void DrawTowerTop(const SideDraft& side) {
  // The stage alone is not enough: MarkRoof reads it on the steeple's own column too.
  if (!side.self().hasUpper()) return;
  const Pen pen = side.On(Sheet::Upper);
  if (side.self().stage == Stage::Belfry) DrawBelfry(pen);
  if (side.self().stage == Stage::Lantern) {
    DrawGallery(pen);
    DrawLanternRoom(pen);
    side.Mark(Site::Kind::Perch, Layer::Upper, {5 - galleryOut, galleryRailY, 72});
  }
}

}  // namespace Isleforge::Kit
