#pragma once

#include <vector>

#include "graph/ChildrenOf.h"
#include "graph/FlowData.h"
#include "graph/Voxel.h"

namespace Engine {
class Mesh;
}

namespace Isleforge::Graphs {

/// The column of voxels on one grid vertex; they are its children, lowest first. A corner without voxels lives as long
/// as a square uses it.
class Corner : public Component {
 public:
  ChildrenOf<Voxel> voxels() const { return ChildrenOf<Voxel>(object()); }
  /// World x and z.
  float2 planePos() const;
  /// Whether its voxels have been written into the cells around it. That waits for the grid there.
  bool integrated() const { return colliderMesh != nullptr; }

  void AddSquare(Square& square);

  int2 hexPos{0};
  std::vector<Square*> squares;     ///< Those that use it, clockwise from -z.
  Mesh* colliderMesh = nullptr;     ///< The prism that all its voxels share.
  std::vector<float2> blitVerts;    ///< The outline of its squares, relative to it, while it is integrated.
  std::vector<FlowData> flowDatas;  ///< One a level.
  bool inFlowUpdateQueue = false;
  float angle = 0;             ///< How far its squares reach round it: signed degrees, in axial coordinates.
  uint8_t groundCoverage = 0;  ///< Over its squares, the number of their corners that hold ground.
};

}  // namespace Isleforge::Graphs
