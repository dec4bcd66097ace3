#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "modules/kit/Atlas.h"
#include "modules/kit/OutlineUv.h"

namespace Isleforge::Kit {

using Atlas::Surface;

/// Lengths are in the library's raw units: a cell runs from −127 to 127 each way.
inline constexpr float cellEdge = 127;

/// A patterned surface or a flat swatch.
struct Paint {
  constexpr Paint(Surface surface = Surface::Wall) : surface(surface) {}
  static constexpr Paint Swatch(int index) {
    Paint paint(Surface::Trim);
    paint.swatch = index;
    return paint;
  }

  Surface surface;
  int swatch = -1;
};

inline constexpr Paint iron = Paint::Swatch(Atlas::ironSwatch);

/// A corner of a drawn polygon, rounded as the library stores it.
struct SketchVertex {
  int3 position() const { return {x, y, z}; }

  int8_t x, y, z;
  uint8_t u, v;
  OutlineUv outline;
  bool smooth;  ///< Shares its normal with neighbours that face nearly the same way.
  bool last;    ///< Closes its polygon.
};

/// Polygons, one after another, wound so that cross(P1 − P0, P2 − P0) points outward.
using Sketch = std::vector<SketchVertex>;

/// A point of a moulding's cross-section, with the paint of the strip from it to the next. A section is listed
/// climbing the outside, so that the solid lies to the left.
struct SectionPoint {
  float out;  ///< How far it stands out from the wall: −x.
  float y;
  Paint paint;
};
using Section = std::span<const SectionPoint>;

/// Where a sweep along z stops.
struct End {
  enum class Cut {
    Square,
    Outer,  ///< Mitred round an outer corner.
    Inner,  ///< Mitred into an inner corner.
    /// Where two blocks touch at a corner: inner outside the wall, outer inside it. The section needs a point wherever
    /// it crosses the wall.
    Pinch,
    Round,  ///< Half of a quarter circle whose centre is at x = z = `z`.
  };

  static constexpr End Open(float z) { return {Cut::Square, z}; }
  static constexpr End Capped(float z) { return {Cut::Square, z, true}; }

  Cut cut = Cut::Square;
  float z = 0;
  bool capped = false;
  Paint capPaint = Surface::Trim;
};

/// Draws into a sketch. Polygons that lie in a face of the cell are left out, since the solid goes on beyond it.
class Pen {
 public:
  explicit Pen(Sketch& sketch, bool swapped = false) : sketch(&sketch), swapped(swapped) {}

  /// The same pen with x and z exchanged.
  Pen Swapped() const { return Pen(*sketch, !swapped); }

  /// A flat polygon, convex or not, that faces roughly toward `outward`.
  void Polygon(Paint paint, float3 outward, std::span<const float3> points,
               std::span<const OutlineUv> outline = {}) const;
  void Polygon(Paint paint, float3 outward, std::initializer_list<float3> points) const {
    Polygon(paint, outward, std::span(points.begin(), points.size()));
  }

  /// Runs a section along z, from `start` down to `end`.
  void Sweep(Section section, const End& end, const End& start = End::Open(cellEdge)) const;

  /// The solid that a polygon passes through as it moves by `offset`.
  void Prism(Paint sides, Paint ends, float3 offset, std::span<const float3> base) const;
  void Prism(Paint sides, Paint ends, float3 offset, std::initializer_list<float3> base) const {
    Prism(sides, ends, offset, std::span(base.begin(), base.size()));
  }
  void Box(Paint paint, float3 min, float3 max) const;

  /// An upright shaft with no ends, whose corners lie `radius` from its axis. Four sides face along x and z.
  void Shaft(Paint paint, float2 center, float radius, int sideCount, float bottom, float top) const;
  /// A point on top of such a shaft, or below it.
  void Cone(Paint paint, float2 center, float radius, int sideCount, float base, float tip) const;

 private:
  void Cap(Section section, const End& end, float facing) const;

  Sketch* sketch;
  bool swapped;
};

/// The points of an `End::Cut::Round` corner at a distance from the wall, from the straight to the diagonal.
std::array<float2, 3> RoundCorner(float radius, float out);

}  // namespace Isleforge::Kit
