/*
 * Makes what hangs on a strung wire, once the wire has its ends and its place. Bunting is built
 * anew in a mesh from the world's meshes, which Reset must give back. The Italian kind shows a
 * ready mesh and stretches it to the wire's length.
 */
#include "dressing/props/parts/PropWireMeshes.h"

#include "dressing/props/MiscReferences.h"
#include "dressing/props/PropMeshAnimator.h"
#include "dressing/props/PropPlacer.h"
#include "engine/scene/SceneObject.h"
#include "graph/VoxelType.h"
#include "modules/meshes/WorldMeshes.h"
#include "utility/ListPool.h"
#include "world/WorldMaster.h"

namespace Isleforge::Props {

void PropWireFlagMesh::Setup(WorldMaster& master, const PropWire& wire, float length) {
  constexpr float flagsPerUnit = 5, flagDrop = 0.2f;
  const int flagCount = std::max(1, RoundToInt(length * flagsPerUnit));
  const int segments = 2 * flagCount + 1;
  const float firstSlope = -0.03f - 0.01f * length;
  const float4 inAtlas = uv * 0.25f;

  PooledList<float3> verts, normals;
  PooledList<float2> uvs;
  PooledList<int> tris;
  float3 point(0, 0, -length / 2), step(0, firstSlope, length / segments);
  for (int station = 0; station <= segments; ++station) {
    const float3 along = Normalized(step);
    const float3 tip = point + flagDrop * float3(0, -along.z, along.y);
    verts.insert(verts.end(), {point, point, tip, tip});
    normals.insert(normals.end(), {-Axis::right, Axis::right, -Axis::right, Axis::right});

    // Colour and u change at different stations. Between stations 1 and 2 the colour stays
    // anchor0's while u crosses a flag; between 2 and 3 u stands still while the colour changes.
    // The flags thus fill the odd segments, and no blend of two colours falls on them.
    const float2 color = MeshVariants::ColorOffset(((station + 1) / 2 % 2 ? wire.anchor0 : wire.anchor1)->voxelType);
    const float u = station / 2 % 2 ? inAtlas.z : inAtlas.x;
    for (const float v : {inAtlas.y, inAtlas.y + 2, inAtlas.w + 1, inAtlas.w + 3}) uvs.push_back(float2(u, v) + color);

    if (station == segments) break;
    for (const int corner : {0, 2, 4, 4, 2, 6, 1, 5, 3, 3, 5, 7}) tris.push_back(4 * station + corner);
    point += step;
    // The slope rises evenly and the steps add up to zero, so the wire ends as high as it began:
    // 10 flags make 21 segments, of which the eleventh is level.
    step.y -= firstSlope / flagCount;
  }

  Mesh& mesh = master.worldMeshes->GetMesh();
  mesh.SetVertices(verts);
  mesh.SetNormals(normals);
  mesh.SetUvs(0, uvs);
  mesh.SetTriangles(tris);
  object().Get<MeshFilter>()->sharedMesh = &mesh;
}

void PropWireFlagMesh::Reset(WorldMaster& master, const SceneObject&) {
  Mesh* mesh = std::exchange(object().Get<MeshFilter>()->sharedMesh, nullptr);
  if (!mesh) return;
  // The copies go first, while the mesh still belongs to this wire; after its return it may be
  // handed out again.
  master.propMeshAnimator->DropCopiesOf(*mesh);
  master.worldMeshes->ReturnMesh(*mesh);
}

void PropWireItalianMesh::Setup(WorldMaster& master, const PropWire& wire, float length) {
  // The order of the draws below decides the look, so an extra draw in between would change
  // existing wires.
  Xorshift random(HashPosition(object().position()));
  object().SetLocalScale({1, random.Range(0.7f, 1.3f), length});
  if (random.Coin()) object().SetLocalRotation(object().localRotation() * AngleAxis(180, Axis::up));

  const std::vector<Mesh*>& meshes = master.miscReferences->italianMeshes;
  Mesh& mesh = *meshes.at(random.IndexBelow(meshes.size()));
  const uint8_t color = std::min((random.Coin() ? wire.anchor0 : wire.anchor1)->voxelType, ToByte(VoxelType::Ground));
  object().Get<MeshFilter>()->sharedMesh = &master.propPlacer->GetMeshWithVoxelType(mesh, color);
}

}  // namespace Isleforge::Props
