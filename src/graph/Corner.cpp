/*
 * Places squares round a corner in order of bearing, and derives from the quads at its vertex the
 * collider prism and the outline. Filling colliderMesh is also what makes the corner count as
 * integrated.
 */
#include "graph/Corner.h"

#include "graph/Square.h"
#include "utility/ExtraMath.h"
#include "utility/ListPool.h"
#include "world/grid/Vert.h"

namespace Isleforge::Graphs {
namespace {

// From a voxel's own origin, which is half a unit above its height.
constexpr float prismBottom = -0.7f;
// The prism is one unit tall, so stacked voxels meet: at height 2 the origin is 2.5 and the prism
// spans 1.8 to 2.8.
constexpr float prismTop = 0.3f;

}  // namespace

float2 Corner::planePos() const { return ExtraMath::GetXZ(object().localPosition()); }

// Bearings come from local positions, so the corner and the square must be in place before this
// call.
void Corner::AddSquare(Square& square) {
  const auto bearing = [this](const Square* other) {
    const float2 offset = ExtraMath::GetXZ(other->object().localPosition()) - planePos();
    return std::atan2(offset.x, offset.y);
  };
  squares.insert(std::ranges::upper_bound(squares, bearing(&square), {}, bearing), &square);
}

void Corner::BuildPrism(const Vert& vert) {
  PooledList<float3> points(2 * vert.q.size());
  for (Quad quad : vert.quads()) {
    const float2 center = quad.planePos() - vert.planePos;
    points.push_back(ExtraMath::GetXYZfromXZ(center, prismBottom));
    points.push_back(ExtraMath::GetXYZfromXZ(center, prismTop));

    quad.Rotate(static_cast<int>(std::ranges::find(quad.v, hexPos) - quad.v.begin()));
    blitVerts.push_back(quad.p[1] - vert.planePos);
    blitVerts.push_back(quad.p[2] - vert.planePos);
  }
  colliderMesh.emplace().SetPoints(points);
}

}  // namespace Isleforge::Graphs
