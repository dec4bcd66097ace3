/*
 * Matches a cell's shadow quad in the baker's chunk meshes to what its four bottom corners hold.
 * The cell's shadowIndex names four consecutive vertices in one chunk; a refresh frees them, or
 * places them if needed and rewrites their UVs. Freed indexes are handed out before new ones, so
 * the triangles pushed once for an index serve each later owner.
 */
#include "graph/ShadowQuads.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "graph/Corner.h"
#include "graph/Qube.h"
#include "graph/Square.h"
#include "modules/look/AoBaker.h"

namespace Isleforge::Graphs {
namespace {

constexpr int noQuad = -1;

int4 BottomDigits(const Qube& qube) {
  int4 digits;
  for (int k = 0; k < 4; ++k) digits[k] = std::min<int>(qube.cornerValues[k], MarchingSquares::uncovered);
  return digits;
}

}  // namespace

void ShadowQuads::Refresh(Qube& qube, AoBaker& baker) {
  const int4 digits = BottomDigits(qube);
  // The town test comes first because level() may only be asked of a cell in the town.
  if (!qube.inTown() || qube.level() == 0 || digits == int4(MarchingSquares::uncovered)) return Free(qube, baker);

  if (qube.shadowIndex == noQuad) Place(qube, baker);
  const auto [chunk, first] = baker.GetShadowMesh(qube.shadowIndex);
  std::ranges::copy(MarchingSquares::QuadUvs(digits), &chunk.shadowMeshUvs[first]);
  chunk.dirty = true;
}

void ShadowQuads::Free(Qube& qube, AoBaker& baker) {
  if (qube.shadowIndex == noQuad) return;
  const auto [chunk, first] = baker.GetShadowMesh(qube.shadowIndex);
  // Erasing the vertices instead would shift the quads behind them, whose indexes other cells
  // still hold.
  std::fill_n(&chunk.shadowMeshVerts[first], 4, float3(0));
  chunk.dirty = true;
  shadowMeshIndexes.push_back(std::exchange(qube.shadowIndex, noQuad));
}

int ShadowQuads::TakeIndex(AoBaker& baker) {
  if (!shadowMeshIndexes.empty()) {
    const int index = shadowMeshIndexes.back();
    shadowMeshIndexes.pop_back();
    return index;
  }
  const auto [chunk, first] = baker.GetShadowMesh(shadowMeshIndexIterator);
  chunk.shadowMeshVerts.resize(first + 4);
  chunk.shadowMeshUvs.resize(first + 4);
  for (const int corner : {0, 1, 2, 2, 3, 0}) chunk.shadowMeshTris.push_back(first + corner);
  return shadowMeshIndexIterator++;
}

void ShadowQuads::Place(Qube& qube, AoBaker& baker) {
  qube.shadowIndex = TakeIndex(baker);
  const auto [chunk, first] = baker.GetShadowMesh(qube.shadowIndex);
  const auto corners = qube.square().cornerPlanePositions();
  // A cell at level 3 gets its quad at height 2.5.
  for (int k = 0; k < 4; ++k) chunk.shadowMeshVerts[first + k] = {corners[k].x, qube.level() - 0.5f, corners[k].y};
}

}  // namespace Isleforge::Graphs
