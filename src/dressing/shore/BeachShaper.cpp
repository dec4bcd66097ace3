/*
 * Shapes a flat band of quads along the shore into a beach, in steps that build on one another.
 * Coverage is smoothed first because it sets how far the outer line is pushed. The push also
 * leaves a unit outward direction for each shore point, which the fold repair and the final shift
 * read. A height of exactly 0 marks a vertex on the ground, so folds are flattened before
 * triangles are relaxed and slopes limited.
 */
#include "dressing/shore/BeachShaper.h"

#include <array>

#include "utility/ExtraMath.h"

namespace Isleforge {
namespace {

using ExtraMath::SetY;

constexpr int coveragePasses = 3;
constexpr int outerLinePasses = 6;
constexpr int relaxPasses = 3;

// How far the outer line moves out, in lengths of the summed edge normals, at coverage 0 and 1.
constexpr float widestPush = 0.8f, narrowestPush = 0.2f;
constexpr float beachHeight = 0.186f;
constexpr float edgeTension = 0.3f;
constexpr float idealWidth = 0.3f, widthStiffness = 0.6f;
constexpr float maxSlope = 0.4f;
constexpr float pullBack = 0.4f;  ///< How far the top of the beach reaches into the quay, for each unit of its height.

// Shore point k has its outer vertex at 2k and its inner one at 2k + 1, so vert / 2 gives the
// point.
bool IsOuter(int vert) { return vert % 2 == 0; }

/// The triangle's vertices, starting at its corner `first`.
std::array<int, 3> Rotated(const std::vector<int>& tris, int firstEntry, int first) {
  return {tris[firstEntry + first], tris[firstEntry + (first + 1) % 3], tris[firstEntry + (first + 2) % 3]};
}

}  // namespace

BeachShaper::BeachShaper(ShoreBand& band) : band(band) {
  outward.resize(band.pointCount());
  moves.resize(band.pointCount());
}

void BeachShaper::Shape() {
  const int entryCount = static_cast<int>(tris.size());
  for (int pass = 0; pass < coveragePasses; ++pass) SmoothCoverage();
  PushOut();
  for (int pass = 0; pass < outerLinePasses; ++pass) SmoothOuterLine();
  for (int k = 0; k < band.pointCount(); ++k) verts[2 * k + 1].y += beachHeight;

  for (int i = entryCount - ShoreBand::quadEntries; i >= 0; i -= ShoreBand::quadEntries) RepairFold(i);
  for (int pass = 0; pass < relaxPasses; ++pass) {
    for (int i = entryCount - 3; i >= 0; i -= 3) RelaxTriangle(i, pass == 0);
    ApplyMoves();
  }
  for (int i = entryCount - 3; i >= 0; i -= 3) LimitSlope(i);
  // Done after the slope limit, which measures distances that this shift would alter. At the full
  // height of 0.186 the top goes 0.074 into the quay.
  for (int k = 0; k < band.pointCount(); ++k) verts[2 * k + 1] -= pullBack * outward[k] * verts[2 * k + 1].y;
}

void BeachShaper::SmoothCoverage() {
  PooledList<float> changes;
  changes.resize(band.pointCount());
  band.ForEachEdge([&](int a, int b) {
    const float change = (band.coverage[b / 2] - band.coverage[a / 2]) * 0.5f;
    changes[a / 2] += change;
    changes[b / 2] -= change;
  });
  // The changes are held back until the edges are done, so that their order does not matter. A
  // point between neighbours of 0.2 and 0.8 becomes 0.5.
  for (int k = 0; k < band.pointCount(); ++k) band.coverage[k] += changes[k];
}

void BeachShaper::PushOut() {
  band.ForEachEdge([&](int a, int b) {
    const float3 along = verts[b] - verts[a];
    const float3 normal(-along.z, 0, along.x);
    outward[a / 2] += normal;
    outward[b / 2] += normal;
  });
  for (int k = 0; k < band.pointCount(); ++k) {
    // The sum still holds the edges' lengths: two straight edges of 0.5 push by 0.8 at coverage 0
    // and by 0.2 at coverage 1. Hence it is normalised only afterwards.
    verts[2 * k] += outward[k] * Lerp(widestPush, narrowestPush, band.coverage[k]);
    outward[k] = Normalized(outward[k]);
  }
}

void BeachShaper::SmoothOuterLine() {
  band.ForEachEdge([&](int a, int b) {
    const float3 move = (verts[b] - verts[a]) * 0.5f;
    moves[a / 2] += move;
    moves[b / 2] -= move;
  });
  ApplyMoves();
}

void BeachShaper::ApplyMoves() {
  // Clears the moves while applying them, ready for the next pass; the inner line stays put.
  for (int k = 0; k < band.pointCount(); ++k) verts[2 * k] += std::exchange(moves[k], float3(0));
}

// Smoothing can drag the outer line in behind the inner one. There the beach ends, in a point on the waterline.
void BeachShaper::RepairFold(int firstEntry) {
  const int a = tris[firstEntry], b = tris[firstEntry + 1];
  const int innerA = a + 1, innerB = b + 1;
  // Zero counts as folded, so a point that the neighbouring quad has already collapsed is
  // recognised again.
  const bool foldedA = glm::dot(verts[innerA] - verts[a], outward[a / 2]) >= 0;
  const bool foldedB = glm::dot(verts[innerB] - verts[b], outward[b / 2]) >= 0;

  const bool otherDiagonalIsShorter = SqrLength(verts[a] - verts[innerB]) > SqrLength(verts[b] - verts[innerA]);
  // If one end is folded, one triangle collapses. The diagonal is chosen so that the surviving one
  // uses the inner vertex there, which ApplyMoves leaves alone.
  if (!foldedB && (foldedA || otherDiagonalIsShorter)) {
    std::ranges::copy(std::array{a, b, innerA, innerB, innerA, b}, tris.begin() + firstEntry);
  }
  if (foldedA) verts[a] = verts[innerA] = SetY(verts[innerA], 0);
  if (foldedB) verts[b] = verts[innerB] = SetY(verts[innerB], 0);
}

void BeachShaper::RelaxTriangle(int firstEntry, bool keepWidth) {
  for (int first = 0; first < 3; ++first) {
    const auto [i0, i1, i2] = Rotated(tris, firstEntry, first);
    const float3 p0 = verts[i0], p1 = verts[i1], p2 = verts[i2];
    const float3 edge = SetY(p1 - p0, 0);
    // A ground edge below a raised vertex draws its outer ends together, which tightens the
    // waterline.
    if (p0.y == 0 && p1.y == 0 && p2.y > 0) {
      if (IsOuter(i0)) moves[i0 / 2] += edge * edgeTension;
      if (IsOuter(i1)) moves[i1 / 2] -= edge * edgeTension;
      return;
    }
    if (keepWidth && !IsOuter(i0) && !IsOuter(i1) && IsOuter(i2) && (p0.y > 0 || p1.y > 0)) {
      const float3 seaward = Normalized(ExtraMath::Rotate90Y(edge));
      // At a width of 0.5 the tip is moved back by 0.12, which is 0.6 of the excess over 0.3.
      moves[i2 / 2] += seaward * (idealWidth - glm::dot(seaward, p2 - p0)) * widthStiffness;
      return;
    }
  }
}

void BeachShaper::LimitSlope(int firstEntry) {
  int grounded = 0;
  for (int corner = 0; corner < 3; ++corner) grounded += verts[tris[firstEntry + corner]].y == 0;

  for (int first = 0; first < 3; ++first) {
    const auto [i0, i1, i2] = Rotated(tris, firstEntry, first);
    float3 &p0 = verts[i0], &p1 = verts[i1], &p2 = verts[i2];
    if (p0.y != 0) continue;
    // With one vertex on the ground the limit follows the distance to it; with two, the distance
    // inland from their edge, where 0.3 allows a height of 0.12.
    if (grounded == 1) {
      p1.y = std::min(p1.y, maxSlope * glm::distance(p0, p1));
      p2.y = std::min(p2.y, maxSlope * glm::distance(p0, p2));
      return;
    }
    if (p1.y == 0 && p2.y > 0) {
      const float3 inland = Normalized(glm::cross(Axis::up, p1 - p0));
      p2.y = std::min(p2.y, maxSlope * glm::dot(inland, p2 - p0));
      return;
    }
  }
}

}  // namespace Isleforge
