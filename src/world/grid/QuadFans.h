#pragma once

#include "engine/render/Mesh.h"
#include "utility/ListPool.h"
#include "world/Isleforge.h"

namespace Isleforge::Quads {

/// Collects quads as fans of four triangles round their centres, over which a shader can draw grid lines without a
/// kink.
class QuadFans {
 public:
  struct Corner {
    float3 position;
    float2 hexPos;  ///< The first UV channel.
    float2 mark;    ///< The second: where in the quad this is.
  };

  void Add(const std::array<Corner, 4>& corners) {
    const int first = static_cast<int>(positions.size());
    Corner sum{};
    for (int k = 0; k < 4; ++k) {
      Append(corners[k]);
      sum = {sum.position + corners[k].position, sum.hexPos + corners[k].hexPos, sum.mark + corners[k].mark};
      triangles.insert(triangles.end(), {first + k, first + (k + 1) % 4, first + 4});
    }
    Append({sum.position * 0.25f, sum.hexPos * 0.25f, sum.mark * 0.25f});
  }

  void WriteTo(Mesh& mesh) const {
    mesh.Clear();
    mesh.SetVertices(positions);
    mesh.SetUvs(0, hexPositions);
    mesh.SetUvs(1, marks);
    mesh.SetTriangles(triangles);
  }

 private:
  void Append(const Corner& corner) {
    positions.push_back(corner.position);
    hexPositions.push_back(corner.hexPos);
    marks.push_back(corner.mark);
  }

  PooledList<float3> positions;
  PooledList<float2> hexPositions;
  PooledList<float2> marks;
  PooledList<int> triangles;
};

}  // namespace Isleforge::Quads
