/*
 * Finds a voxel's corner through its object's parent and hashes position and height into its cost.
 */
#include "graph/Voxel.h"

#include "graph/Corner.h"
#include "utility/PositionHash.h"

namespace Isleforge::Graphs {

Corner* Voxel::corner() const { return object().parent()->Get<Corner>(); }

int32_t Voxel::CostAt(int2 hexPos, int height) { return static_cast<int32_t>(HashOf(int3(hexPos, height))); }

}  // namespace Isleforge::Graphs
