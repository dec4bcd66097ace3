#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "world/Isleforge.h"

namespace Engine {
class MeshFilter;
}

namespace Isleforge {

/// One piece of geometry in world space. Normals, tangents and UVs are each empty or one a vertex.
struct BigMeshList {
  /// Its lists come from the list pools.
  static BigMeshList Get();
  void ReturnToPool();

  void Clear();
  /// Becomes the filter's mesh, as it stands in the world.
  void Populate(const MeshFilter& mf);

  std::vector<float3> verts;
  std::vector<float3> normals;
  std::vector<float4> tangents;
  std::vector<float2> uvs;
  std::vector<int> tris;
};

}  // namespace Isleforge
