#include "graph/Voxel.h"

#include "graph/Corner.h"

namespace Isleforge::Graphs {

Corner* Voxel::corner() const { return object().parent()->Get<Corner>(); }

int32_t Voxel::CostAt(int2 hexPos, int height) {
  const glm::uvec3 p(hexPos, height);
  return static_cast<int32_t>(p.y * 0x4822A3E9u + p.x * 0x4C7F6DD1u + p.z * 0xAAC3C25Du + 0xD21D0945u);
}

}  // namespace Isleforge::Graphs
