/*
 * Turns relaxed quads into two kinds of mesh. Line meshes draw a whole patch, with positions taken
 * from its centre, in mesh filters that stay with the bit's object until they are returned. The
 * border mesh is gathered round one vertex, in absolute plane positions, from quads that straddle
 * the graph's view bounds. It reads only bits that are ready, so it shows as much of the border as
 * is finished when it is built.
 */
#include "engine/scene/SceneObject.h"
#include "graph/Graph.h"
#include "modules/look/AoBaker.h"
#include "modules/look/MaterialMaster.h"
#include "modules/meshes/WorldMeshes.h"
#include "utility/ListPool.h"
#include "world/LayerMaster.h"
#include "world/WorldMaster.h"
#include "world/grid/GridGenerator.h"
#include "world/grid/QuadFans.h"

namespace Isleforge::Quads::GridGeneration {

void GridGenerator::BuildLineMeshes(GridBit& bit, const HexPatch& patch) {
  constexpr int quadsPerMesh = 35;
  constexpr std::array<float2, 4> cornerMarks{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
  const float2 centre = HexToPlane(bit.hexPos);

  // Each batch gets a mesh filter of its own: 80 quads go out as 35, 35 and 10, and a patch
  // without quads takes none.
  for (int first = 0; first < patch.quadCount(); first += quadsPerMesh) {
    QuadFans fans;
    for (int index = first; index < std::min(first + quadsPerMesh, patch.quadCount()); ++index) {
      const Quad quad = bit.GetQuad(patch, index);
      std::array<QuadFans::Corner, 4> corners;
      for (int k = 0; k < 4; ++k) corners[k] = {ExtraMath::GetXYZfromXZ(quad.p[k] - centre), quad.v[k], cornerMarks[k]};
      fans.Add(corners);
    }
    MeshFilter& filter = master->worldMeshes->GetMeshFilter(bit.object());
    filter.object().layer = LayerMaster::gridLayer;
    filter.object().Get<MeshRenderer>()->sharedMaterial = master->materialMaster->gridMaterial;
    fans.WriteTo(*filter.sharedMesh);
  }
}

void GridGenerator::ReturnLineMeshes(GridBit& bit) { master->worldMeshes->ReturnMeshFilters(bit.object()); }

// Each quad looks its shape up in the baker's marching-squares texture; a corner next to the vertex has 1 added to u.
void GridGenerator::PopulateBorderMesh(const Vert& vert, Mesh& mesh) const {
  constexpr float quadReach = 5, patchReach = GridConstants::bitRadius + 3, outside = 4;
  const float2 origin = HexToPlane(vert.hexPos);
  const float2 texel = 1.f / float2(master->aoBaker->marchingSquaresTex->size());
  // These run between texel centres of a 2 by 2 block, so interpolation across a quad stays within
  // the texels of its own shape.
  const std::array<float2, 4> texelCorners{{{0.5f, 0.5f}, {1.5f, 0.5f}, {1.5f, 1.5f}, {0.5f, 1.5f}}};
  PooledList<float3> positions;
  PooledList<float2> uvs;
  PooledList<int> triangles;

  const auto addIfOnBorder = [&](const Quad& quad) {
    int4 inside, near;
    for (int k = 0; k < 4; ++k) {
      inside[k] = ExtraMath::Contains(master->graph->viewBounds, HexMath::GetHex3(quad.v[k]));
      near[k] = vert.ContainsVert(quad.v[k]);
    }
    // A quad with all corners on one side of the bounds has no border in it, and one without a
    // corner near the vertex is left out too.
    if (inside == int4(inside.x) || near == int4(0)) return;

    // Each corner outside the bounds adds 4 times its power and those inside add 0; the 2 is the
    // width of a shape in texels.
    const float2 shape(2 * glm::dot(float4(AoBaker::powers), float4(1 - inside) * outside), 0);
    const int first = static_cast<int>(positions.size());
    for (int k = 0; k < 4; ++k) {
      positions.push_back(ExtraMath::GetXYZfromXZ(quad.p[k]));
      uvs.push_back((shape + texelCorners[k]) * texel + float2(near[k], 0));
    }
    for (const int corner : {0, 1, 2, 2, 3, 0}) triangles.push_back(first + corner);
  };

  // The origin counts as a cluster of its own, whose three patches are one.
  const int2 cluster = HexMath::GetHex2(GetClosestClusterPos(HexMath::GetHex3(vert.hexPos)));
  const std::array<int2, 3> centres = GetClusterPatches(cluster);
  for (const int2& centre : std::span(centres).first(cluster == int2(0) ? 1 : 3)) {
    const GridBit* bit = FindReadyBit(centre);
    if (!bit || glm::distance(HexToPlane(centre), origin) > patchReach) continue;
    const HexPatch& patch = patches.At(centre);
    for (int index = 0; index < patch.quadCount(); ++index) {
      const Quad quad = bit->GetQuad(patch, index);
      if (glm::distance(quad.p[0], origin) <= quadReach) addIfOnBorder(quad);
    }
  }

  mesh.Clear();
  mesh.SetVertices(positions);
  mesh.SetUvs(0, uvs);
  mesh.SetTriangles(triangles);
}

}  // namespace Isleforge::Quads::GridGeneration
