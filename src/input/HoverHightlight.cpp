/*
 * Rebuilds the hover mark as one mesh in world space whenever `Draw` has something to show. `Draw`
 * empties the shared buffers, and the side or the top-and-bottom path picks the cells round the
 * edge. `AddQube` works out the transform into edge coordinates and `AddMesh` appends the bent
 * vertices. `zOffset` is found while meshes are appended, so it is subtracted once all of them are
 * in.
 */
#include "input/HoverHightlight.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "graph/Graph.h"
#include "input/HoverData.h"
#include "modules/builder/ModuleBuilder.h"
#include "modules/kit/ModuleLibrary.h"
#include "modules/kit/ModuleMath.h"
#include "modules/meshes/WorldMeshes.h"
#include "world/WorldMaster.h"

namespace Isleforge {
namespace {

// Added to a corner 0 to 3, it gives the corner in the other ring of the same cell.
constexpr int topRing = 4;

// Equals the offset of `end()` in the four vertices of a quad, which is what a failed search in
// `CornerOf` yields.
constexpr int notACorner = 4;

/// `notACorner` for a quad that does not touch the vertex.
int CornerOf(const Quad& quad, int2 hexPos) {
  return static_cast<int>(std::ranges::find(quad.v, hexPos) - quad.v.begin());
}

float3 InUnitCell(SbyteFloat3 point) { return point.f() + 0.5f; }

}  // namespace

void HoverHightlight::OnStart() { mesh = &master->worldMeshes->GetMesh(); }

void HoverHightlight::Draw() {
  static const PropertyId hoverPosId("_HoverPos");
  const HoverData& hover = *master->hoverData;
  // Set before the early return, so the shader gets the position even when no mark is drawn.
  ShaderGlobals().SetVector(hoverPosId, float4(hover.srcVert.planePos, 0, 0));
  if (!hover.srcVert.full() || !hover.insideBorders) return;

  verts.clear();
  normals.clear();
  uvs.clear();
  uv2s.clear();
  tris.clear();
  zOffset = 0;
  hover.vertical() ? AddTopOrBottom(hover) : AddSideFace(hover);
  // Puts the crossing at 0: if the surface crosses the edge at 0.5, a vertex at 0.8 ends up at
  // 0.3. Water quads leave the offset at 0.
  for (float2& uv : uv2s) uv.x -= zOffset;

  mesh->SetVertices(verts);
  mesh->SetNormals(normals);
  mesh->SetUvs(0, uvs);
  mesh->SetUvs(1, uv2s);
  mesh->SetTriangles(tris);
  for (const Material* material : {&ghostMaterial, &drawMaterial})
    runtime().Service<Renderer>().DrawMesh(*mesh, float4x4(1), *material);
}

void HoverHightlight::AddSideFace(const HoverData& hover) {
  const Vert& vert = hover.srcVert;
  for (int i = 0; i < 2; ++i) {
    // The modulo closes the ring of squares: with six squares and side 5, the two are 5 and 0.
    const Quad& quad = vert.GetQuad((hover.side + i) % vert.quadCount);
    const int own = CornerOf(quad, vert.hexPos);
    if (own == notACorner) continue;
    // The shared neighbour comes before `own` in the first square and after it in the second;
    // `Mod` turns -1 into 3.
    const int neighbour = Mod(own + (i == 0 ? -1 : 1), 4);
    // The source voxel is a top corner of the cell at its own height and a bottom corner of the
    // cell above. In both calls the up corner lies in the opposite ring, away from the face's
    // middle.
    AddQube(FindQube(quad, hover.srcHeight), own + topRing, neighbour + topRing, own);
    AddQube(FindQube(quad, hover.srcHeight + 1), own, neighbour, own + topRing);
  }
}

void HoverHightlight::AddTopOrBottom(const HoverData& hover) {
  const bool above = hover.dstHeight > hover.srcHeight;
  // From source 2, an add above uses level 3 and starts in the bottom ring; an add below uses
  // level 2 and starts in the top ring.
  const int level = hover.srcHeight + above;
  const int ownRing = above ? 0 : topRing;
  for (const Quad& quad : hover.srcVert.quads()) {
    const int own = CornerOf(quad, hover.srcVert.hexPos);
    if (own == notACorner) continue;
    if (level == 0) {
      AddWaterQuad(quad, own);
    } else {
      AddQube(FindQube(quad, level), own + ownRing, own + topRing - ownRing, (own + 1) % 4 + ownRing);
    }
  }
}

const Qube* HoverHightlight::FindQube(const Quad& quad, int level) const {
  const auto found = master->graph->squareDict.find(quad.hexPosSum());
  return found == master->graph->squareDict.end() ? nullptr : found->second->FindQube(level);
}

void HoverHightlight::AddWaterQuad(Quad quad, int corner) {
  const int first = static_cast<int>(verts.size());
  // `quad` is a copy, so the turn does not reach the caller. The first point after it takes UV (0,
  // 0), the value that `AddMesh` gives to points on the edge.
  quad.Rotate(corner);
  for (const float2& point : quad.p) verts.push_back(ExtraMath::GetXYZfromXZ(point));
  normals.insert(normals.end(), 4, Axis::up);
  uvs.insert(uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  uv2s.insert(uv2s.end(), 4, {0, 1});
  for (int index : {0, 1, 2, 2, 3, 0}) tris.push_back(first + index);
}

void HoverHightlight::AddQube(const Qube* qube, int corner, int oppositeCorner, int upCorner) {
  // A missing square or level arrives here as null and adds nothing.
  if (!qube || qube->possibleModules.empty()) return;
  const ModuleLibrary& library = *master->moduleLibrary;
  const OrientedModule chosen = qube->possibleModules[0].orientedModule;

  const float3 start = InUnitCell(ModuleMath::corners[corner]);
  const float3 along = InUnitCell(ModuleMath::corners[oppositeCorner]) - start;
  const float3 up = InUnitCell(ModuleMath::corners[upCorner]) - start;
  // Maps the edge to x = y = 0, with z from 0 at `corner` to 1 at `oppositeCorner`. For start (0,
  // 0, 0), along (1, 0, 0) and up (0, 1, 0), the point (0.5, 0.25, 0) becomes (0, 0.25, 0.5). The
  // inverse exists only while `up` and `along` are not parallel.
  const float4x4 toEdge =
      glm::inverse(float4x4(float4(glm::cross(up, along), 0), float4(up, 0), float4(along, 0), float4(start, 1)));

  for (const OrientedModule& part : library.modules[chosen.moduleIndex].orientedModuleMeshes) {
    const ModuleMesh& source = library.moduleMeshes[part.moduleIndex];
    if (source.materialId != MaterialId::House) continue;
    const int orientation = ModuleMath::MulOrientations(chosen.orientation(), part.orientation());
    AddMesh(*qube, source, ModuleMath::orientations[orientation], toEdge);
  }
}

void HoverHightlight::AddMesh(const Qube& qube, const ModuleMesh& source, const Modules::Orientation& orientation,
                              const float4x4& toEdge) {
  const int first = static_cast<int>(verts.size());
  const float3 cellPosition = qube.object().position();
  for (size_t i = 0; i < source.verts.size(); ++i) {
    const float3 point = InUnitCell(orientation.MultiplyPoint(source.verts[i]));
    const float3 outward = orientation.MultiplyVector(source.tangents[i]);
    const float3 onEdge = TransformPoint(toEdge, point);
    // The comparison is exact, so a vertex must lie right on the edge; the last such vertex sets
    // the offset.
    if (onEdge.x == 0 && onEdge.y == 0) zOffset = onEdge.z;

    // The UVs come from the straight unit cell, while position and normal are bent to the square,
    // so the outline does not depend on the square's shape.
    const float4 weights = ModuleBuilder::GetTs(point);
    verts.push_back(cellPosition + ModuleBuilder::MultiplyPoint(qube.square(), weights, point));
    normals.push_back(ModuleBuilder::MultiplyVector(qube.square(), weights, outward));
    uvs.emplace_back(onEdge.x, onEdge.y);
    uv2s.emplace_back(onEdge.z, 2 * TransformVector(toEdge, outward).z);
  }
  // Bending mirrors a mesh, and so does an inverted orientation.
  const size_t firstIndex = tris.size();
  for (int index : source.tris) tris.push_back(first + index);
  // Reversing the indices from `firstIndex` on flips the winding, as 0, 1, 2 becomes 2, 1, 0, and
  // leaves earlier parts alone.
  if (!orientation.inverted) std::reverse(tris.begin() + static_cast<ptrdiff_t>(firstIndex), tris.end());
}

}  // namespace Isleforge
