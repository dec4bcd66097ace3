/*
 * Builds the water mesh entirely in the constructor, from the outer vertices and coverage of a
 * shaped band. Points are pushed out to sea, each edge gains a middle vertex and three triangles,
 * the outer line is smoothed, and texture coordinates come last. The order matters: middles are
 * appended behind the pairs, and widths are measured on the smoothed line.
 */
#include "dressing/shore/ShallowWater.h"

#include "engine/core/Noise.h"
#include "utility/ExtraMath.h"

namespace Isleforge {
namespace {

constexpr float widest = 2, narrowest = 0.3f;  ///< At coverage 0 and 1.
constexpr int relaxPasses = 2;
constexpr float edgeTension = 0.3f;
constexpr float noiseFrequency = 0.1f;
constexpr float noiseFlattening = 0.1f;

}  // namespace

ShallowWater::ShallowWater(const ShoreBand& band) : band(band) {
  Spread();
  Triangulate();
  for (int pass = 0; pass < relaxPasses; ++pass) RelaxOuterLine();
  MapNoise();
  MapWidths();
}

void ShallowWater::Spread() {
  PooledList<float3> outward;
  outward.resize(band.pointCount());
  band.ForEachEdge([&](int a, int b) {
    const float3 back = Normalized(band.verts[a] - band.verts[b]);
    const float3 normal(0.5f * back.z, 0, -0.5f * back.x);
    // Each edge gives half a unit normal to both its ends. A point within a straight shore so gets
    // length 1, and at coverage 0 a width of 2; an end of the line, with one edge, gets half that.
    outward[a / 2] += normal;
    outward[b / 2] += normal;
  });
  for (int k = 0; k < band.pointCount(); ++k) {
    const float3 foot = band.verts[2 * k];
    verts.push_back(foot + outward[k] * Lerp(widest, narrowest, band.coverage[k]));
    verts.push_back(foot);
  }
}

void ShallowWater::Triangulate() {
  ForEachEdge([&](int a, int b, int middle) {
    // Must be appended in edge order, since `ForEachEdge` numbers `middle` by counting.
    verts.push_back(0.5f * (verts[a] + verts[b]));
    tris.insert(tris.end(), {middle, b + 1, a + 1, a, middle, a + 1, middle, b, b + 1});
  });
}

void ShallowWater::RelaxOuterLine() {
  // Moves are summed before any is applied, so the order of edges does not matter. The feet get
  // none and stay on the sand.
  PooledList<float3> moves;
  moves.resize(verts.size());
  const auto pullTogether = [&](int from, int to) {
    const float3 move = (verts[to] - verts[from]) * edgeTension;
    moves[from] += move;
    moves[to] -= move;
  };
  ForEachEdge([&](int a, int b, int middle) {
    pullTogether(a, middle);
    pullTogether(middle, b);
  });
  for (size_t i = 0; i < verts.size(); ++i) verts[i] += moves[i];
}

void ShallowWater::MapNoise() {
  for (int k = 0; k < band.pointCount(); ++k) {
    const float3 foot = verts[2 * k + 1];
    // Pulls the noise a tenth of the way to 0.5: 0 becomes 0.05, and 1 becomes 0.95.
    const float u = LerpUnclamped(PerlinNoise(noiseFrequency * foot.x, noiseFrequency * foot.z), 0.5f, noiseFlattening);
    uvs.emplace_back(u, 0);
    uvs.emplace_back(u + 1, 0);
  }
  band.ForEachEdge([&](int a, int b) { uvs.push_back(0.5f * (uvs[a] + uvs[b])); });
}

// A pair of vertices belongs to two edges, and takes half of its width from each.
void ShallowWater::MapWidths() {
  ForEachEdge([&](int a, int b, int middle) {
    const float3 seaward = Normalized(ExtraMath::Rotate90Y(verts[a + 1] - verts[b + 1]));
    const float middleWidth = glm::dot(verts[middle] - verts[b + 1], seaward);
    uvs[middle].y += middleWidth;
    for (const int outer : {a, b}) {
      const float width = glm::distance(verts[outer], verts[outer + 1]);
      uvs[outer].y += 0.5f * width;
      // Two edges together give 0.6 of the pair's own width and 0.4 of the mean width at the
      // neighbouring middles.
      uvs[outer + 1].y += 0.2f * middleWidth + 0.3f * width;
    }
  });
}

}  // namespace Isleforge
