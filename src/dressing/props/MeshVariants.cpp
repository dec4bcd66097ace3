/*
 * Groups each source mesh with its shifted copies, so that a lookup by source or by copy leads to
 * the source in slot 0, from which a missing copy is built.
 */
#include "dressing/props/MeshVariants.h"

#include "utility/ListPool.h"

namespace Isleforge::Props {

Mesh& MeshVariants::Get(Mesh& mesh, size_t variant, float2 uvOffset) {
  Group*& entry = groupOf[&mesh];
  if (!entry) entry = &groups.emplace_back(1, &mesh);
  Group& group = *entry;
  if (group.size() <= variant) group.resize(variant + 1);
  if (group[variant]) return *group[variant];

  const Mesh& source = *group.front();
  PooledList<float2> uvs(source.uvs().size());
  for (const float2& uv : source.uvs()) uvs.push_back(uv + uvOffset);

  // A deque does not move its elements when it grows at the end, so the pointers kept to earlier
  // copies and groups stay valid.
  Mesh& copy = copies.emplace_back();
  copy.SetVertices(source.vertices());
  copy.SetNormals(source.normals());
  copy.SetTangents(source.tangents());
  copy.SetUvs(0, uvs);
  copy.SetTriangles(source.triangles());
  groupOf[&copy] = &group;
  return *(group[variant] = &copy);
}

}  // namespace Isleforge::Props
