/*
 * Computes where the vertices of one patch end up. `Reset`, `PlaceVerts`, `Relax` and `Compose`
 * must run in this order and for the same patch, since they rework one list in place. `GetQuad`
 * then pairs the patch's whole hex positions with the computed ones.
 */
#include "world/grid/GridBit.h"

#include "engine/scene/SceneObject.h"
#include "utility/ExtraMath.h"
#include "utility/ListPool.h"
#include "world/grid/GridLattice.h"

namespace Isleforge::Quads::GridGeneration {
namespace {

float2 CornerAt(int corner) { return GridLattice::HexToPlane(GridLattice::GetClusterOffset(corner)); }

/// Points inward from the middle of an edge, scaled so that a dot product with it gives a barycentric weight.
float2 BaryVector(int edge) {
  // Measured from a corner of the edge, the product is 0 along the edge and 1 at the hexagon's
  // centre.
  const float2 middle = (CornerAt(edge) + CornerAt(edge + 1)) / 2.f;
  return -middle / SqrLength(middle);
}

/// Which of the hexagon's six triangles holds the point: k lies between corners k and k + 1.
int Sector(float2 local) {
  const float2 firstCorner = GridLattice::HexToPlane(int2(1, -1));
  // `Angle` has no sign, so the cross product supplies it: −30 degrees becomes 330 and gives
  // sector 5. The centre itself gives sector 0.
  const float angle = GridLattice::Angle(local, firstCorner) * (ExtraMath::Cross2(local, firstCorner) < 0 ? -1 : 1);
  return FloorToInt(std::fmod(angle + 360, 360.f) / 60);
}

}  // namespace

void GridBit::Reset(int2 position) {
  hexPos = position;
  relaxationSteps = clusterCount = 0;
  state = State::Verts;
  verts.clear();
  object().SetPosition(ExtraMath::GetXYZfromXZ(GridLattice::HexToPlane(position)));
}

void GridBit::PlaceVerts(const HexPatch& patch) {
  for (const int2& vert : patch.verts) verts.push_back(GridLattice::HexToPlane(vert - hexPos));
}

void GridBit::Relax(const HexPatch& patch, Relaxer& relaxer, StepPredicate keepGoing) {
  PooledList<int> corners(patch.quads.size());
  corners.assign(patch.quads.begin(), patch.quads.end());
  relaxer.Relax(verts, corners, relaxationSteps, keepGoing);
}

void GridBit::Compose(const HexPatch& patch, const std::array<const HexCluster*, 6>& clusters) {
  const float2 centre = GridLattice::HexToPlane(hexPos);

  for (int i = 0; i < std::ssize(verts); ++i) {
    const auto byCluster = [&](int corner) {
      // Corner 0 finds this patch in the cluster's slot 2, corner 1 in slot 1, corner 2 in slot 0,
      // and corners 3 to 5 repeat this. `corner` reaches 6 after sector 5, hence the wrap below.
      const int ownSlot = 2 - corner % 3;
      return CornerAt(corner) + clusters[corner % 6]->RelaxedVert(ownSlot, i);
    };
    const float2 local = GridLattice::HexToPlane(patch.verts[i] - hexPos);
    const int sector = Sector(local);
    // The three weights sum to 1. At the centre only the bit's own relaxation counts; on the outer
    // edge its weight is 0, so both neighbours take the position from the clusters they share.
    const float ownWeight = glm::dot(local - CornerAt(sector), BaryVector(sector));
    const float firstWeight = glm::dot(local - CornerAt(sector + 1), BaryVector(sector + 2));
    const float secondWeight = glm::dot(local, BaryVector(sector + 4));
    verts[i] = centre + firstWeight * byCluster(sector) + ownWeight * verts[i] + secondWeight * byCluster(sector + 1);
  }
}

Quad GridBit::GetQuad(const HexPatch& patch, int index) const {
  Quad quad{.quadIndex = static_cast<uint8_t>(index)};
  for (int corner = 0; corner < 4; ++corner) {
    quad.v[corner] = patch.verts[patch.corners(index)[corner]];
    quad.p[corner] = verts[patch.corners(index)[corner]];
  }
  return quad;
}

}  // namespace Isleforge::Quads::GridGeneration
