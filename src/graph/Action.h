#pragma once

#include <string>

#include "engine/core/Math.h"
#include "graph/VoxelType.h"

namespace Isleforge {

/// One recorded change of one voxel: an add when `inType` is `Empty`, a removal when `outType` is, otherwise a paint.
struct Action {
  Action GetReverse() const { return {hexPos, height, outType, inType, actionId}; }
  std::string ToString() const;
  bool operator==(const Action&) const = default;

  int2 hexPos{0};
  uint8_t height = 0;
  VoxelType inType = VoxelType::Empty;
  VoxelType outType = VoxelType::Empty;
  int actionId = 0;  ///< The player's step that it belongs to.
};

}  // namespace Isleforge
