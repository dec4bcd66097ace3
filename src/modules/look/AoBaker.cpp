/*
 * Packs the town's height layers as tiles into one texture and keeps a spread copy for the world's
 * shaders. GetShadowMesh hands out room for quads in chunks; BakeAo fixes the tile layout, uploads
 * the changed chunks and enables the camera. When the camera has rendered, Spread makes the copy
 * and disables it again, so one bake costs one render. OnStart must come first, since it creates
 * the targets and materials that the rest dereferences.
 */
#include "modules/look/AoBaker.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "graph/Graph.h"
#include "utility/ScopedProfiler.h"
#include "world/LayerMaster.h"
#include "world/WorldMaster.h"

namespace Isleforge {
namespace {

const PropertyId tex3dUvSize("_Tex3dUvSize");
const PropertyId tex3dWorldBounds("_Tex3dWorldBounds");

constexpr float3 tileMargin{2, 0, 2};
constexpr float largest = std::numeric_limits<float>::max();

std::unique_ptr<RenderTarget> MakeTarget(int2 size) { return std::make_unique<RenderTarget>(TargetDescription{size}); }

}  // namespace

void AoBaker::OnStart() {
  renderTexture0 = MakeTarget(int2(texSize));
  renderTexture1 = MakeTarget(int2(texSize));
  onTextures(*renderTexture0, *renderTexture1);

  // The materials and both lookup textures must exist before ColorLookup draws with them and
  // Restore binds them.
  stackMaterial.emplace(*stackShader);
  material.emplace(*shader);
  spreaderMaterial.emplace(*spreaderShader);
  marchingSquaresMaterial.emplace(*marchingSquaresShader);

  marchingSquaresTex = MarchingSquares::MakeTexture();
  coloredMarchingSquaresTex = MakeTarget(marchingSquaresTex->size());
  ColorLookup();
  Restore();
  cam->onPostRender.Add([this] { Spread(); });
}

void AoBaker::OnEnable() {
  // Before OnStart there is no material yet and nothing to bind again.
  if (material) Restore();
}

void AoBaker::Restore() {
  material->SetTexture("_MainTex", coloredMarchingSquaresTex.get());
  stackMaterial->SetTexture("_MainTex", coloredMarchingSquaresTex.get());
  ShaderGlobals().SetTexture("_VoxelTex", renderTexture0.get());
  ShaderGlobals().SetTexture("_AoTex", renderTexture1.get());
  cam->target = renderTexture0.get();
}

AoBaker::QuadPlace AoBaker::GetShadowMesh(int shadowIndex) {
  // A chunk holds 65532 / 4 = 16383 quads with no remainder, so a quad is never split. Index 16383
  // gives vertex 65532, which is chunk 1, first vertex 0.
  const int vertex = 4 * shadowIndex;
  const int chunk = vertex / shadowMeshMaxVertCount;
  while (chunk >= std::ssize(shadowMeshes)) AddShadowMesh();
  return {*shadowMeshes[chunk], vertex % shadowMeshMaxVertCount};
}

void AoBaker::BakeAo() {
  const ScopedProfiler scope("AoBaker.BakeAo");
  const Graph& graph = *master->graph;
  const Bounds box{graph.shadowMeshBounds.min - tileMargin, graph.shadowMeshBounds.max + tileMargin};
  const float2 tile(box.size().x, box.size().z);
  // ChooseTiling reads `totalCount` and sets `countX`, so it has to run between this line and
  // `texParams`.
  totalCount = graph.boundsHeight + 1;
  size = tile / ChooseTiling(tile);
  texParams = {size, size.x / tile.x, countX};
  ShaderGlobals().SetVector(tex3dUvSize, texParams);
  ShaderGlobals().SetVector(tex3dWorldBounds, {box.min.x, box.min.z, tile});

  UploadChunks();
  cam->SetEnabled(true);
}

void AoBaker::ApplyMaterialColors() {
  if (!marchingSquaresTex) return;
  // The layers were drawn with the old colours, so a new lookup takes effect only after another
  // bake.
  ColorLookup();
  BakeAo();
}

// Both objects show the same mesh, on different layers and with different materials, so one upload
// serves the two. They keep the addresses of the materials, which must therefore stay in place.
void AoBaker::AddShadowMesh() {
  SceneObject& tiled = object().AddChild("ShadowMesh");
  ShadowMesh& chunk = tiled.Add<ShadowMesh>();
  chunk.mesh.dynamic = true;
  tiled.layer = LayerMaster::aoLayer;
  ShowMesh(tiled, &chunk.mesh, &*material);

  SceneObject& stacked = tiled.AddChild("Stack");
  stacked.layer = LayerMaster::aoStackLayer;
  ShowMesh(stacked, &chunk.mesh, &*stackMaterial);
  shadowMeshes.push_back(&chunk);
}

void AoBaker::ColorLookup() {
  runtime().Service<Renderer>().Blit(marchingSquaresTex.get(), coloredMarchingSquaresTex.get(),
                                     &*marchingSquaresMaterial);
}

// Adds columns until the side of the enclosing square stops shrinking. For 5 layers of 12 by 8,
// one column needs 40, two columns with three rows need 24, and three columns need 36, so it
// returns 24 with 2 by 3 tiles. The division for `rows` rounds up so that a part-filled row
// counts.
float AoBaker::ChooseTiling(float2 tile) {
  float best = largest;
  for (int columns = 1; columns <= totalCount; ++columns) {
    const int rows = (totalCount + columns - 1) / columns;
    const float side = std::max(columns * tile.x, rows * tile.y);
    if (side >= best) break;
    best = side;
    countX = columns;
    countY = rows;
  }
  return best;
}

void AoBaker::UploadChunks() {
  for (ShadowMesh* chunk : shadowMeshes) {
    // Reading the flag also clears it, so code that changes a chunk's vectors must set `dirty` or
    // the mesh keeps its old content.
    if (!std::exchange(chunk->dirty, false)) continue;
    chunk->mesh.SetVertices(chunk->shadowMeshVerts);
    chunk->mesh.SetUvs(0, chunk->shadowMeshUvs);
    chunk->mesh.SetTriangles(chunk->shadowMeshTris);
    chunk->mesh.SetBounds(Bounds::FromCenter(float3(0), float3(largest)));
  }
}

void AoBaker::Spread() {
  const ScopedProfiler scope("AoBaker.OnPostRender");
  runtime().Service<Renderer>().Blit(renderTexture0.get(), renderTexture1.get(), &*spreaderMaterial);
  cam->SetEnabled(false);
}

}  // namespace Isleforge
