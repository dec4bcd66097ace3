#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "graph/VoxelType.h"

namespace Engine {
class Mesh;
}

namespace Isleforge::Graphs {

/// One block, a child of the corner that it stands on. Its object carries the collider by which it is picked; what is
/// seen of it are the modules in the cells around it.
class Voxel : public Component {
 public:
  /// Null while the voxel is spare.
  Corner* corner() const;

  /// A hash of the position, which gives voxels an order that looks random and never changes.
  static int32_t CostAt(int2 hexPos, int height);
  bool operator<(const Voxel& other) const { return cost < other.cost; }

  VoxelType type = VoxelType::Red;
  uint8_t height = 0;
  int32_t cost = 0;
};

/// A mesh that the voxels on one vertex could share. The game has no use for it: their prism is `Corner::colliderMesh`.
struct VoxelMesh {
  int2 hexPos{0};
  uint8_t uses = 0;
  Mesh* mesh = nullptr;
};

}  // namespace Isleforge::Graphs
