/*
 * Turns simple figures into lists of coloured triangles with normals. Everything reaches `corners`
 * by way of `AddTriangle`, which drops slivers and settles the winding, so the builders must
 * supply right normals but need not mind the corner order. `Box` and `Ball` are unit lathes
 * stretched by `Add`, while the wall pieces take a flat outline and place it with `OnWall`.
 * Outlines must run anticlockwise, or the normals of their sides point inwards.
 */
#include "art/props/Shape.h"

namespace Isleforge::PropArt {
namespace {

/// Walls bend at the middle of a block, just where windows go, so whatever is on a wall reaches this far into it.
constexpr float sunk = -20;

// The outline's x becomes z, and `out` becomes x, the way the prop faces.
float3 OnWall(float2 point, float out, float along = 0) { return {out, point.y, point.x + along}; }

/// Outlines run anticlockwise.
float2 OutwardOf(float2 from, float2 to) { return glm::normalize(float2(to.y - from.y, from.x - to.x)); }

// Sums the whole fan, so three points in a line at the start do no harm. Points that enclose no
// area leave a zero vector, which cannot be normalized.
float3 NormalOf(const std::vector<float3>& points) {
  float3 sum(0);
  for (size_t i = 2; i < points.size(); ++i) sum += glm::cross(points[i - 1] - points[0], points[i] - points[0]);
  return glm::normalize(sum);
}

}  // namespace

Outline Rectangle(float halfWidth, float bottom, float top) {
  return {{-halfWidth, bottom}, {halfWidth, bottom}, {halfWidth, top}, {-halfWidth, top}};
}

Outline Arch(float halfWidth, float bottom, float top, int segments) {
  Outline outline{{-halfWidth, bottom}, {halfWidth, bottom}};
  for (int i = 0; i <= segments; ++i) {
    const float angle = pi * i / segments;
    // With five segments the highest corners are at 72 degrees, whose sine is about 0.951, so 0.95
    // brings them level with `top`.
    outline.emplace_back(halfWidth * std::cos(angle), top - halfWidth * (0.95f - std::sin(angle)));
  }
  return outline;
}

Outline Circle(float radius, float centreY, int sides) {
  Outline outline;
  for (int i = 0; i < sides; ++i) {
    outline.emplace_back(radius * std::cos(2 * pi * i / sides), centreY + radius * std::sin(2 * pi * i / sides));
  }
  return outline;
}

Outline Grown(const Outline& outline, float margin) {
  Outline grown;
  for (size_t i = 0, count = outline.size(); i < count; ++i) {
    const float2 before = OutwardOf(outline[(i + count - 1) % count], outline[i]);
    const float2 after = OutwardOf(outline[i], outline[(i + 1) % count]);
    // Moves both edges at a corner out by `margin`: at a right angle the sum of the normals is
    // used whole, on a straight run it is halved. The order of corners is kept, as `Frame` pairs
    // the two outlines by index.
    grown.push_back(outline[i] + (before + after) * margin / (1 + glm::dot(before, after)));
  }
  return grown;
}

/// Wound so that it is seen from the side of its normals.
void Shape::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  const float3 area = glm::cross(b.position - a.position, c.position - a.position);
  // Quads that shrink to a point in `Lathe` rely on this to lose their empty half. The limit also
  // applies to unit shapes before `Add` stretches them.
  if (SqrLength(area) < 1e-6f) return;
  const bool reversed = glm::dot(area, a.normal + b.normal + c.normal) < 0;
  corners.insert(corners.end(), {a, reversed ? c : b, reversed ? b : c});
}

Shape& Shape::Polygon(Paint paint, float3 facing, const std::vector<float3>& points) {
  float3 normal = NormalOf(points);
  if (glm::dot(normal, facing) < 0) normal = -normal;
  for (size_t i = 2; i < points.size(); ++i) {
    AddTriangle({points[0], normal, paint}, {points[i - 1], normal, paint}, {points[i], normal, paint});
  }
  return *this;
}

Shape& Shape::Sheet(Paint paint, const std::vector<float3>& points) {
  return Polygon(paint, NormalOf(points), points).Polygon(paint, -NormalOf(points), points);
}

Shape& Shape::Box(Paint paint, float3 min, float3 max) {
  const float3 size = max - min, foot = min + size * float3(0.5f, 0, 0.5f);
  // A four-sided lathe has its corners at 45 degrees, so this radius puts them at 0.5 along x and
  // z, and scaling by `size` then fills the box exactly.
  const float corner = std::sqrt(0.5f);
  return Add(Shape().Lathe(paint, float3(0), 4, {{corner, 0}, {corner, 1}, {0, 1}}), foot, float3(0), size);
}

Shape& Shape::Rod(Paint paint, float3 from, float3 to, float radius, int sides) {
  const float3 along = glm::normalize(to - from);
  // An upright rod is parallel to the up axis, which would make the cross product vanish, so steep
  // rods use another axis.
  const float3 u = glm::normalize(glm::cross(along, std::abs(along.y) > 0.9f ? Axis::right : Axis::up));
  const float3 v = glm::cross(u, along);
  const auto at = [&](float3 end, int side) {
    const float angle = 2 * pi * (side % sides) / sides;
    const float3 normal = v * std::cos(angle) + u * std::sin(angle);
    return Vertex{end + normal * radius, normal, paint};
  };
  for (int side = 0; side < sides; ++side) {
    AddTriangle(at(from, side), at(from, side + 1), at(to, side));
    AddTriangle(at(to, side), at(from, side + 1), at(to, side + 1));
  }
  return *this;
}

Shape& Shape::Lathe(Paint paint, float3 foot, int sides, const std::vector<float2>& profile, Shading shading) {
  const auto turned = [sides](float2 point, float side) {
    // The half step sets a four-sided lathe square to the axes, with corner 0 at 45 degrees.
    // Wrapping `side` makes the last corner match the first exactly.
    const float angle = 2 * pi * (std::fmod(side, sides) + 0.5f) / sides;
    return float3(point.x * std::cos(angle), point.y, point.x * std::sin(angle));
  };
  const int last = static_cast<int>(profile.size()) - 1;
  const auto smooth = [&](int row, int side) {
    // On the axis all sides share one point, so its normal is straight down on the first row and
    // up on the others.
    const float2 outward = profile[row].x == 0
                               ? float2(0, row == 0 ? -1 : 1)
                               : OutwardOf(profile[std::max(row - 1, 0)], profile[std::min(row + 1, last)]);
    return Vertex{foot + turned(profile[row], side), turned(outward, side), paint};
  };
  for (int row = 0; row < last; ++row) {
    const float2 low = profile[row], high = profile[row + 1];
    if (high.x == 0 && low.y == high.y) {
      std::vector<float3> lid;
      for (int side = 0; side < sides; ++side) lid.push_back(foot + turned(low, side));
      Polygon(paint, Axis::up, lid);
      continue;
    }
    for (int side = 0; side < sides; ++side) {
      const Vertex a = smooth(row, side), b = smooth(row, side + 1), c = smooth(row + 1, side + 1),
                   d = smooth(row + 1, side);
      if (shading == Shading::Flat) {
        Polygon(paint, turned(OutwardOf(low, high), side + 0.5f), {a.position, b.position, c.position, d.position});
      } else {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
      }
    }
  }
  return *this;
}

Shape& Shape::Ball(Paint paint, float3 centre, float3 radii, int sides) {
  const int rings = sides / 2 + 1;
  std::vector<float2> profile;
  for (int ring = 0; ring <= rings; ++ring) {
    // The poles get an exact 0, as the sine of a rounded pi is not quite 0 and `Lathe` tests for
    // it. Six sides give four rings, with radii 0, 0.71, 1, 0.71 and 0.
    profile.emplace_back(ring % rings == 0 ? 0 : std::sin(pi * ring / rings), -std::cos(pi * ring / rings));
  }
  return Add(Shape().Lathe(paint, float3(0), sides, profile, Shading::Smooth), centre, float3(0), radii);
}

Shape& Shape::Bud(Paint paint, float3 centre, float radius) {
  return Lathe(paint, centre, 5, {{radius, -0.35f * radius}, {0, 0.45f * radius}}, Shading::Smooth);
}

/// Rounded outlines are shaded smooth.
void Shape::AddRim(Paint paint, const Outline& outline, float out, float along) {
  constexpr float gentleBend = 0.6f;
  const size_t count = outline.size();
  const auto outward = [&](size_t edge) { return OutwardOf(outline[edge % count], outline[(edge + 1) % count]); };
  const auto at = [&](size_t point, size_t edge, float depth) {
    const float2 before = outward(point + count - 1), after = outward(point);
    // Bends under about 53 degrees share one normal and look round, such as the 45 degrees of an
    // eight-sided circle; a right angle keeps a normal for each edge.
    const float2 normal = glm::dot(before, after) > gentleBend ? glm::normalize(before + after) : outward(edge);
    return Vertex{OnWall(outline[point % count], depth, along), OnWall(normal, 0), paint};
  };
  for (size_t edge = 0; edge < count; ++edge) {
    AddTriangle(at(edge, edge, sunk), at(edge + 1, edge, sunk), at(edge + 1, edge, out));
    AddTriangle(at(edge, edge, sunk), at(edge + 1, edge, out), at(edge, edge, out));
  }
}

Shape& Shape::Panel(Paint paint, const Outline& outline, float out, float along) {
  const auto at = [&](size_t i) { return Vertex{OnWall(outline[i], out, along), Axis::right, paint}; };
  for (size_t i = 2; i < outline.size(); ++i) AddTriangle(at(0), at(i - 1), at(i));
  return *this;
}

Shape& Shape::Slab(Paint paint, const Outline& outline, float out, float along) {
  AddRim(paint, outline, out, along);
  return Panel(paint, outline, out, along);
}

Shape& Shape::Frame(Paint paint, const Outline& opening, float width, float out, float openingOut) {
  const Outline outer = Grown(opening, width);
  AddRim(paint, outer, out, 0);
  const auto crest = [&](size_t i) { return Vertex{OnWall(outer[i], out), Axis::right, paint}; };
  const auto foot = [&](size_t i) {
    return Vertex{OnWall(opening[i], openingOut), glm::normalize(OnWall(opening[i] - outer[i], 2 * width)), paint};
  };
  for (size_t i = 0; i < opening.size(); ++i) {
    const size_t next = (i + 1) % opening.size();
    AddTriangle(foot(i), foot(next), crest(next));
    AddTriangle(foot(i), crest(next), crest(i));
  }
  return *this;
}

Shape& Shape::Add(const Shape& other, float3 offset, float3 degrees, float3 scale) {
  const Quaternion turn = Euler(degrees);
  const auto moved = [&](const Vertex& vertex) {
    // Dividing by the scale keeps normals at right angles to surfaces that are stretched unevenly,
    // so no part of the scale may be 0.
    return Vertex{turn * (vertex.position * scale) + offset, glm::normalize(turn * (vertex.normal / scale)),
                  vertex.paint};
  };
  for (size_t i = 0; i < other.corners.size(); i += 3) {
    AddTriangle(moved(other.corners[i]), moved(other.corners[i + 1]), moved(other.corners[i + 2]));
  }
  return *this;
}

}  // namespace Isleforge::PropArt
