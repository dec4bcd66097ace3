#pragma once

#include <optional>
#include <vector>

#include "engine/physics/ConvexShape.h"
#include "graph/ChildrenOf.h"
#include "graph/FlowData.h"
#include "graph/Voxel.h"

namespace Isleforge::Quads {
struct Vert;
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
  bool integrated() const { return colliderMesh.has_value(); }

  void AddSquare(Square& square);
  /// Makes the prism and the outline from the quads round the vertex.
  void BuildPrism(const Vert& vert);

  int2 hexPos{0};
  std::vector<Square*> squares;             ///< Those that use it, clockwise from -z.
  std::optional<ConvexShape> colliderMesh;  ///< The prism that all its voxels share.
  std::vector<float2> blitVerts;            ///< The outline of its squares, relative to it, while it is integrated.
  std::vector<FlowData> flowDatas;          ///< One a level.
  bool inFlowUpdateQueue = false;
  float angle = 0;             ///< How far its squares reach round it: signed degrees, in axial coordinates.
  uint8_t groundCoverage = 0;  ///< Over its squares, the number of their corners that hold ground.
};

}  // namespace Isleforge::Graphs
