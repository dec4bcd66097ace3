/*
 * Draws parts as polygons and appends them to a sketch. `Sweep` carries a section along a wall and
 * `Cap` closes its ends, while `Prism`, `Shaft` and `Cone` build free shapes; each passes its
 * pieces to `Polygon`, which rounds them, finds their winding and pattern and writes their
 * vertices. Callers give only a rough outward direction, so they may list corners either way
 * round. When `swapped` is set, `Polygon` exchanges x and z, which mirrors the part across x = z.
 */
#include "art/kit/shapes/Pen.h"

#include <algorithm>
#include <stdexcept>

#include "art/kit/shapes/Dimensions.h"

namespace Isleforge::Kit {
namespace {

constexpr size_t maxCorners = 24;

/// Twice the polygon's area, along its normal.
float3 AreaVector(std::span<const float3> points) {
  float3 sum(0);
  for (size_t i = 2; i < points.size(); i++) sum += glm::cross(points[i - 1] - points[0], points[i] - points[0]);
  return sum;
}

/// Lays a surface's pattern on one polygon: level along it and upright, or from above on a floor.
class Projection {
 public:
  Projection(Paint paint, float3 normal, float3 min, float3 max) : paint(paint) {
    const float3 size = glm::abs(normal);
    isFloor = size.x + size.z < 0.05f * size.y;
    // The factor 0.9 settles upright faces near 45 degrees: their pattern runs along z, whichever
    // way rounding tips them.
    alongAxis = isFloor || size.x >= size.z * 0.9f ? 2 : 0;
    // Patterns are mirrored at the cell's centre, so a polygon beyond it can be read from the near side.
    mirror = glm::mix(float3(1), float3(-1), glm::lessThan(min + max, float3(0)));
    lowerHalf = min.y < -cellEdge * 0.39f;
  }

  float2 UvOf(float3 point) const {
    if (paint.swatch >= 0) return Atlas::SwatchUv(paint.swatch);
    const float3 mirrored = point * mirror / cellEdge;
    return Atlas::PatternUv(paint.surface, {mirrored[alongAxis], isFloor ? mirrored.x : Height(point.y)});
  }

 private:
  float Height(float y) const {
    // The foot of a steeple is shifted by a whole number of rows of tiles.
    if (paint.surface == Surface::Roof) return (y - floorY) / (ridgeY - floorY) + (lowerHalf ? 0.8f : 0);
    // A polygon that reaches well into the lower half is raised by 1, so y = −cellEdge gives 0 and
    // the centre gives 1. One shift serves all its points, or the pattern would jump inside it.
    return y / cellEdge + lowerHalf;
  }

  Paint paint;
  bool isFloor, lowerHalf;
  int alongAxis;
  float3 mirror;
};

// One bound for each face is enough, because `Polygon` has already refused points beyond the edge.
bool LiesInCellFace(float3 min, float3 max) {
  return glm::any(glm::equal(min, float3(cellEdge))) || glm::any(glm::equal(max, float3(-cellEdge)));
}

// The z where a line standing `out` from the wall stops. With `out` = 6 the line is at x = −6:
// `Outer` stops it at z = −6, on the diagonal x = z, and `Inner` at z = 6, on x = −z.
float CutAt(const End& end, float out) {
  switch (end.cut) {
    case End::Cut::Outer: return -out;
    case End::Cut::Inner: return out;
    case End::Cut::Pinch: return std::abs(out);
    default: return end.z;
  }
}

/// The corners of the line that one point of a section draws.
struct Rail {
  Rail(const SectionPoint& point, const End& start, const End& end) {
    points[count++] = {-point.out, point.y, CutAt(start, point.out)};
    if (end.cut != End::Cut::Round) {
      points[count++] = {-point.out, point.y, CutAt(end, point.out)};
      return;
    }
    for (const float2& corner : RoundCorner(end.z, point.out)) points[count++] = {corner.x, point.y, corner.y};
  }

  std::array<float3, 4> points;
  int count = 0;
};

/// Marks the long creases of a painted moulding, and the edge of a wall at an outer corner.
std::array<OutlineUv, 4> StripOutline(Paint paint, const End& end) {
  std::array<OutlineUv, 4> outline;
  for (int i = 0; i < 4; i++) {
    if (paint.surface == Surface::Trim && paint.swatch < 0) outline[i].SetY(i < 2 ? -1 : 1);
    if (paint.surface == Surface::Wall && end.cut == End::Cut::Outer) outline[i].SetX(i == 1 || i == 2);
  }
  return outline;
}

float3 RingPoint(float2 center, float radius, int sideCount, float corner, float y) {
  // A ring closes on the very angle that it began with: a full turn later, a half could round the other way.
  const float angle = (std::fmod(corner, sideCount) + 0.5f) * 2 * pi / sideCount;
  return {center.x + radius * std::cos(angle), y, center.y + radius * std::sin(angle)};
}

}  // namespace

// An eighth of a turn about (radius, radius), from the straight wall to the diagonal, where a
// mirrored half can meet it. Radius 36 and out 31 give about (−31, 36), (−26, 10) and (−11, −11).
std::array<float2, 3> RoundCorner(float radius, float out) {
  const float reach = radius + out;
  return {float2(-out, radius), radius - reach * float2(0.92388f, 0.38268f), radius - reach * float2(0.70711f)};
}

void Pen::Polygon(Paint paint, float3 outward, std::span<const float3> points,
                  std::span<const OutlineUv> outline) const {
  std::array<float3, maxCorners> corners;
  std::array<OutlineUv, maxCorners> codes;
  size_t count = 0;
  float3 min(cellEdge * 2), max(-cellEdge * 2);
  for (size_t i = 0; i < points.size(); i++) {
    const float3 point(RoundToInt(points[i].x), RoundToInt(points[i].y), RoundToInt(points[i].z));
    // Rounding can make neighbours fall together, as 9.8 and 10.2 do; dropping the repeat leaves
    // no zero-length edge.
    if (count > 0 && (point == corners[count - 1] || point == corners[0])) continue;
    codes.at(count) = outline.empty() ? OutlineUv() : outline[i];
    corners[count++] = point;
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  if (glm::any(glm::greaterThan(glm::max(max, -min), float3(cellEdge))))
    throw std::range_error("a part leaves its cell");

  const float3 normal = AreaVector({corners.data(), count});
  if (normal == float3(0) || LiesInCellFace(min, max)) return;

  // Mirroring turns the winding round, so a swapped polygon needs the opposite order. `MakeMeshes`
  // takes the face's normal from that order.
  const bool reversed = (glm::dot(normal, outward) < 0) != swapped;
  const bool smooth = paint.surface == Surface::Soffit || paint.surface == Surface::Stone ||
                      paint.surface == Surface::Hedge || paint.surface == Surface::Coping;
  const Projection projection(paint, normal, min, max);
  for (size_t step = 0; step < count; step++) {
    const size_t i = reversed ? count - 1 - step : step;
    const glm::i8vec3 at(swapped ? float3(corners[i].z, corners[i].y, corners[i].x) : corners[i]);
    // The pattern is read at the unswapped point, so a mirrored part carries the same one. Adding
    // 0.5 rounds to the nearest step.
    const glm::u8vec2 uv(projection.UvOf(corners[i]) * float(Atlas::cellSize) + 0.5f);
    sketch->push_back({at.x, at.y, at.z, uv.x, uv.y, codes[i], smooth, step + 1 == count});
  }
}

void Pen::Sweep(Section section, const End& end, const End& start) const {
  for (size_t i = 0; i + 1 < section.size(); i++) {
    const SectionPoint &from = section[i], &to = section[i + 1];
    const Rail low(from, start, end), high(to, start, end);
    // The order of the section decides which way a strip faces: going up from y = 0 to 10 gives x
    // = −10, away from the wall, and going down would face into it.
    const float3 outward(from.y - to.y, from.out - to.out, 0);
    for (int k = 0; k + 1 < low.count; k++) {
      const float3 quad[] = {low.points[k], low.points[k + 1], high.points[k + 1], high.points[k]};
      Polygon(from.paint, outward, quad, StripOutline(from.paint, end));
    }
  }
  // The start is taken to lie at the higher z, so its cap faces +z and the end's faces −z.
  Cap(section, start, 1);
  Cap(section, end, -1);
}

void Pen::Cap(Section section, const End& end, float facing) const {
  if (!end.capped) return;
  std::array<float3, maxCorners> points;
  size_t count = 0;
  for (const SectionPoint& point : section) points.at(count++) = {-point.out, point.y, end.z};
  // A section that starts on the floor and ends on the wall is closed through the corner between them.
  if (section.front().out != 0 && section.back().out == 0) points.at(count++) = {0, section.front().y, end.z};
  Polygon(end.capPaint, {0, 0, facing}, {points.data(), count});
}

void Pen::Prism(Paint sides, Paint ends, float3 offset, std::span<const float3> base) const {
  // Lets the base be listed either way round: the sign turns the sides outward.
  const float winding = glm::dot(AreaVector(base), offset) > 0 ? 1 : -1;
  std::array<float3, maxCorners> moved;
  for (size_t i = 0; i < base.size(); i++) {
    const float3 a = base[i], b = base[(i + 1) % base.size()];
    moved.at(i) = a + offset;
    Polygon(sides, glm::cross(b - a, offset) * winding, {a, b, b + offset, a + offset});
  }
  Polygon(ends, -offset, base);
  Polygon(ends, offset, {moved.data(), base.size()});
}

void Pen::Box(Paint paint, float3 min, float3 max) const {
  Prism(paint, paint, {0, max.y - min.y, 0},
        {min, {max.x, min.y, min.z}, {max.x, min.y, max.z}, {min.x, min.y, max.z}});
}

void Pen::Shaft(Paint paint, float2 center, float radius, int sideCount, float bottom, float top) const {
  const auto at = [&](float corner, float y) { return RingPoint(center, radius, sideCount, corner, y); };
  for (int i = 0; i < sideCount; i++) {
    // Half a corner on is the middle of the side, so this points straight out of it.
    const float3 outward = RingPoint({0, 0}, 1, sideCount, i + 0.5f, 0);
    Polygon(paint, outward, {at(i, bottom), at(i + 1, bottom), at(i + 1, top), at(i, top)});
  }
}

void Pen::Cone(Paint paint, float2 center, float radius, int sideCount, float base, float tip) const {
  const auto at = [&](float corner) { return RingPoint(center, radius, sideCount, corner, base); };
  // Pointing from base to tip also suits a cone that hangs tip down. The base stays open.
  for (int i = 0; i < sideCount; i++) Polygon(paint, {0, tip - base, 0}, {at(i), at(i + 1), {center.x, tip, center.y}});
}

}  // namespace Isleforge::Kit
