/*
 * Lends out the five lists of a piece and fills them from a scene object's mesh. Whoever calls Get
 * hands the lists back with ReturnToPool when the piece is no longer needed.
 */
#include "modules/meshes/BigMeshList.h"

#include "engine/render/MeshRenderer.h"
#include "utility/ListPool.h"

namespace Isleforge {

BigMeshList BigMeshList::Get() {
  return {ListPool<float3>::Get(), ListPool<float3>::Get(), ListPool<float4>::Get(), ListPool<float2>::Get(),
          ListPool<int>::Get()};
}

void BigMeshList::ReturnToPool() {
  ListPoolExtension::ReturnToPool(verts);
  ListPoolExtension::ReturnToPool(normals);
  ListPoolExtension::ReturnToPool(tangents);
  ListPoolExtension::ReturnToPool(uvs);
  ListPoolExtension::ReturnToPool(tris);
}

void BigMeshList::Clear() {
  verts.clear();
  normals.clear();
  tangents.clear();
  uvs.clear();
  tris.clear();
}

// Needs a filter that has a mesh. Each list is replaced outright, so no Clear is needed first, and
// the source mesh stays as it was.
void BigMeshList::Populate(const MeshFilter& mf) {
  const Mesh& mesh = *mf.sharedMesh;
  verts = mesh.vertices();
  normals = mesh.normals();
  tangents = mesh.tangents();
  uvs = mesh.uvs();
  tris = mesh.triangles();

  const float4x4& toWorld = mf.object().localToWorld();
  for (float3& vert : verts) vert = TransformPoint(toWorld, vert);
  for (float3& normal : normals) normal = TransformVector(toWorld, normal);
  // Only the direction is transformed; w is the sign of the bitangent and is carried over.
  for (float4& tangent : tangents) tangent = float4(TransformVector(toWorld, float3(tangent)), tangent.w);
}

}  // namespace Isleforge
