/*
 * Gives the drawing code its access to a draft: pens for the sketches, marks for the sites, and
 * the rules by which neighbouring sweeps join.
 */
#include "art/kit/parts/Draft.h"

namespace Isleforge::Kit {

void Draft::Clear() {
  for (auto& column : sketches) {
    for (Sketch& sketch : column) sketch.clear();
  }
  sites.clear();
}

Pen SideDraft::On(Sheet sheet) const {
  // Only leading sides have a sketch; another side draws into its partner's, and the pen is told
  // so.
  const int turn = leading() ? orientation : Other().orientation;
  return Pen(draft.sketches[turn][static_cast<int>(sheet)], !leading());
}

// Takes position and facing in the side's frame and stores them in the module's. The returned
// reference holds only until the next Mark, which may move the list.
Site& SideDraft::Mark(Site::Kind kind, Layer layer, float3 position, float3 facing) const {
  const float4x4 toModule = ModuleMath::orientations[orientation].matrix();
  return draft.sites.emplace_back(Site{.kind = kind,
                                       .position = TransformPoint(toModule, position),
                                       .facing = TransformVector(toModule, glm::normalize(facing)),
                                       .corner = column() + (layer == Layer::Upper ? 4 : 0)});
}

// The filled columns around the corner decide the cut. With only the one beside, the sweep runs
// straight on; with neither, it turns an outer corner; with both, an inner one. If the side it
// would meet does not carry the same thing, it is capped.
End JointOf(const Side& side, Layer layer, bool (*carries)(const Side&), Paint capPaint) {
  const bool beside = Side::Holds(side.beside(), layer);
  if (!Side::Holds(side.diagonal(), layer)) {
    if (beside && carries(side.Onward())) return End::Open(0);
    if (!beside && carries(side.Other())) return {End::Cut::Outer};
  } else if (carries(side.Inward())) {
    if (beside) return {End::Cut::Inner};
    if (carries(side.Other()) && carries(side.Inward().Other())) return {End::Cut::Pinch};
  }
  // At a corner the cap stays out of the plane of the next wall, where it would flicker.
  return {.z = beside ? 0.f : 1.f, .capped = true, .capPaint = capPaint};
}

void SweepQuarter(const Side& side, const Pen& pen, Section section, bool (*starts)(const Side&)) {
  const End diagonal{End::Cut::Outer};
  if (starts(side)) {
    pen.Sweep(section, starts(side.Other()) ? diagonal : End::Open(0));
  } else if (!starts(side.Other())) {
    pen.Sweep(section, End::Open(0), diagonal);
  }
}

void DrawLevel(const Side& side, const Pen& pen, Paint paint, float3 facing) {
  // The square covers the whole quarter, so drawing it from both sides would double it.
  if (!side.leading()) return;
  pen.Polygon(paint, facing,
              {{0, floorY, 0}, {cellEdge, floorY, 0}, {cellEdge, floorY, cellEdge}, {0, floorY, cellEdge}});
}

}  // namespace Isleforge::Kit
