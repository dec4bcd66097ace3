/*
 * Turns outlines and lines into triangles with soft edges. The path builders return closed lists
 * of points; Fill tidies such a list, triangulates it once and stores the result as a shape.
 * BuildMesh later adds the fringe, whose width depends on the object's scale. A shape's triangles
 * are indices into its tidied outline, so the two must stay together.
 */
#include "engine/canvas/Drawing.h"

#include <numeric>

namespace Engine {
namespace {

constexpr int stepsPerCorner = 8;
constexpr int smoothingRounds = 3;

// Positive when b points to the left of a.
float Cross(float2 a, float2 b) { return a.x * b.y - a.y * b.x; }
// A quarter turn clockwise: (1, 0) becomes (0, -1).
float2 RightOf(float2 direction) { return {direction.y, -direction.x}; }

const float2& Around(const Path& outline, int index) { return outline[Mod(index, static_cast<int>(outline.size()))]; }

// Adds 9 points, both ends included, turning anticlockwise: from (r, 0) they run to (0, r).
void AddQuarter(Path& path, float2 center, float2 from) {
  for (int step = 0; step <= stepsPerCorner; ++step) {
    const float angle = pi / 2 * static_cast<float>(step) / stepsPerCorner;
    path.push_back(center + from * std::cos(angle) - RightOf(from) * std::sin(angle));
  }
}

/// Drops repeated points and turns the outline anticlockwise.
void Tidy(Path& outline) {
  const auto same = [](float2 a, float2 b) { return SqrLength(a - b) < 1e-6f; };
  outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
  // The outline closes by itself, so a last point equal to the first would make an edge of no
  // length.
  if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();
  // The sum is twice the signed area: 2 for an anticlockwise unit square, negative for a clockwise
  // outline.
  float area = 0;
  for (int i = 0; i < std::ssize(outline); ++i) area += Cross(outline[i], Around(outline, i + 1));
  if (area < 0) std::ranges::reverse(outline);
}

/// Clips one ear after another.
std::vector<int> Triangulate(const Path& outline) {
  std::vector<int> left(outline.size()), triangles;
  std::iota(left.begin(), left.end(), 0);
  // A whole round of refused tips ends the loop, leaving the rest unfilled. A square 0 to 3 yields
  // (3, 0, 1) and then (1, 2, 3).
  for (size_t tip = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++tip) {
    tip %= left.size();
    const int corners[] = {left[(tip + left.size() - 1) % left.size()], left[tip], left[(tip + 1) % left.size()]};
    const float2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
    const auto isInside = [&](int index) {
      const float2 p = outline[index];
      // Strict comparisons keep the triangle's own corners, which are also in the list, from
      // counting as inside.
      return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) > 0;
    };
    ++misses;
    // In an anticlockwise outline a right turn is a dent and cannot be an ear. A straight corner
    // passes and is removed with a triangle of no area.
    if (Cross(b - a, c - b) < 0 || std::ranges::any_of(left, isInside)) continue;
    triangles.insert(triangles.end(), std::begin(corners), std::end(corners));
    left.erase(left.begin() + static_cast<ptrdiff_t>(tip));
    misses = 0;
  }
  return triangles;
}

}  // namespace

Path Paths::Circle(float2 center, float radius) { return RoundedBox(center, float2(2 * radius), radius); }

Path Paths::RoundedBox(float2 center, float2 size, float radius) {
  // The arcs' centres lie this far from the middle: a 10 by 6 box with radius 2 has them at 3 and
  // 1. The radius must not exceed half the shorter side, at which the centres meet.
  const float2 inner = size / 2.f - radius;
  Path path;
  AddQuarter(path, center + inner, {radius, 0});
  AddQuarter(path, center + inner * float2(-1, 1), {0, radius});
  AddQuarter(path, center - inner, {-radius, 0});
  AddQuarter(path, center + inner * float2(1, -1), {0, -radius});
  return path;
}

Path Paths::Smoothed(Path outline) {
  for (int round = 0; round < smoothingRounds; ++round) {
    Path finer;
    for (int i = 0; i < std::ssize(outline); ++i) {
      // Two points replace each corner, so the count doubles in a round: 4 points become 32 after
      // three.
      for (const float t : {0.25f, 0.75f}) finer.push_back(Lerp(outline[i], Around(outline, i + 1), t));
    }
    outline = std::move(finer);
  }
  return outline;
}

Path Paths::Rounded(const Path& outline, float reach) {
  Path path;
  for (int i = 0; i < std::ssize(outline); ++i) {
    const float2 corner = outline[i];
    // A reach above half an edge would make the curves of its two corners overlap.
    const float2 from = MoveTowards(corner, Around(outline, i - 1), reach);
    const float2 to = MoveTowards(corner, Around(outline, i + 1), reach);
    for (int step = 0; step <= stepsPerCorner; ++step) {
      const float t = static_cast<float>(step) / stepsPerCorner;
      // A quadratic curve that the corner pulls on without being touched; halfway it is a quarter
      // of each end plus half the corner.
      path.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
  }
  return path;
}

Drawing& Drawing::Fill(Path outline, const Color& color, float blur) {
  Tidy(outline);
  std::vector<int> triangles = Triangulate(outline);
  shapes.push_back({std::move(outline), std::move(triangles), color, blur});
  SetVerticesDirty();
  return *this;
}

Drawing& Drawing::Line(const Path& points, float width, const Color& color) {
  for (size_t i = 1; i < points.size(); ++i) {
    const float2 side = RightOf(Normalized(points[i] - points[i - 1])) * width / 2.f;
    Path capsule;
    // The four quarters run anticlockwise: right side to tip, tip to left side, then likewise
    // round the segment's start. Segments are separate shapes that overlap at the joints.
    AddQuarter(capsule, points[i], side);
    AddQuarter(capsule, points[i], -RightOf(side));
    AddQuarter(capsule, points[i - 1], -side);
    AddQuarter(capsule, points[i - 1], RightOf(side));
    Fill(std::move(capsule), color);
  }
  return *this;
}

void Drawing::Clear() {
  shapes.clear();
  SetVerticesDirty();
}

void Drawing::BuildMesh(UiMesh& mesh) {
  // One screen pixel in the drawing's units, 0.5 at scale 2. The lower bound keeps the division
  // finite at scale zero.
  const float pixel = 1 / std::max(std::abs(object().lossyScale().x), 0.01f);
  for (const Shape& shape : shapes) {
    // Each point of the outline becomes an opaque vertex just inside it and a clear one just outside.
    const int first = static_cast<int>(mesh.vertices.size()), count = static_cast<int>(shape.outline.size());
    const Color solid = shape.color * color();
    for (int i = 0; i < count; ++i) {
      const float2 point = shape.outline[i];
      // Averages the directions of the two edges that meet here; the right of an anticlockwise
      // outline is its outside.
      const float2 normal = Normalized(
          RightOf(Normalized(point - Around(shape.outline, i - 1)) + Normalized(Around(shape.outline, i + 1) - point)));
      const float2 inward = normal * pixel / 2.f, outward = normal * std::max(pixel / 2, shape.blur);
      mesh.vertices.push_back({.position = float3(point - inward, 0), .color = solid});
      mesh.vertices.push_back({.position = float3(point + outward, 0), .color = Color(float3(solid), 0)});
      // Inner vertices have even offsets and outer ones odd; the remainder joins the last point to
      // the first.
      const int here = first + 2 * i, next = first + 2 * ((i + 1) % count);
      mesh.indices.insert(mesh.indices.end(), {here, here + 1, next + 1, here, next + 1, next});
    }
    // The fill uses the inner vertices, hence the doubling: with first at 10, outline point 3 is
    // vertex 16.
    for (const int index : shape.triangles) mesh.indices.push_back(first + 2 * index);
  }
}

}  // namespace Engine
