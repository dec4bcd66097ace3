#pragma once

#include <deque>

#include "utility/ExtraMath.h"
#include "world/grid/GridBit.h"
#include "world/grid/GridLattice.h"
#include "world/grid/GridTable.h"
#include "world/grid/Vert.h"

namespace Engine {
class Mesh;
}

namespace Isleforge::Quads::GridGeneration {

/// The endless, irregular grid. It is a pure function of position, so it is never stored: it is generated round the
/// town, a step at a time, and its objects are reused when the town moves elsewhere.
class GridGenerator : public Component, public GridLattice {
 public:
  /// Re-centres the grid on the graph's bounds, if they have changed.
  bool IterateFocus();
  /// Wants the grid round `bounds` from now on, and nowhere else.
  void Focus(const int3x2& bounds);
  bool IterateGenerateCenter();
  bool IterateBits(StepPredicate keepGoing);

  /// The vertex with its quads, or a status in `quadCount`. Builds what is missing while `keepGoing` allows.
  Vert GetVertOrIterate(int2 hexPos, StepPredicate keepGoing);
  /// The same from finished grid only.
  Vert GetVertOrIterate(int2 hexPos) const;
  /// The quad under the point; an invalid one where there is no finished grid.
  Quad GetQuad(float2 planePos) const;
  /// Only the positions of the nearest corner of the quad under the point; `Vert::noGrid` where there is none.
  Vert GetClostestVertPosition(float2 planePos) const;
  /// Lengthens a strip of quads by up to `steps` at each end, as far as it runs across the view. True if it grew.
  bool AppendQuadList(std::vector<Quad>& nodes, float2 planeCameraDir, int& hoverIndex, int steps) const;

  /// Fills `mesh` with the quads next to `vert` that cross the edge of the area where voxels may stand.
  void PopulateBorderMesh(const Vert& vert, Mesh& mesh) const;

  WorldMaster* master = nullptr;
  SceneObject* bitContainer = nullptr;
  CustomGridLibrary customGridLibrary;

  GridTable<GridBit> bits;
  GridTable<HexPatch> patches;
  GridTable<HexCluster> clusters;

  bool focusUpdated = true;  ///< Set by the graph when its bounds change.
  int2 hexOrigo{0};          ///< The patch at the centre of those bounds.

 private:
  // A bit wants its patch, and its six clusters until it is composed. A cluster wants its three patches until it is
  // done.
  GridBit& MotivateBit(int2 position);
  void MotivatePatch(int2 position);
  HexCluster& MotivateCluster(int2 position);
  void UnmotivateBit(GridBit& bit);
  void UnmotivateBitChildren(const GridBit& bit);
  void UnmotivatePatch(int2 position);
  void UnmotivateCluster(HexCluster& cluster);
  void UnmotivateClusterChildren(const HexCluster& cluster);

  void IterateBit(GridBit& bit, StepPredicate keepGoing);
  void IterateCluster(HexCluster& cluster, StepPredicate keepGoing);
  HexCluster& CornerCluster(const GridBit& bit, int corner) const;

  void BuildLineMeshes(GridBit& bit, const HexPatch& patch);
  void ReturnLineMeshes(GridBit& bit);

  /// A bit that nobody wants counts as none, since its patch may have gone to another position.
  GridBit* FindWantedBit(int2 position) const;
  const GridBit* FindReadyBit(int2 position) const;
  Quad GetNeighbour(const Quad& quad, int edge) const;

  std::deque<HexPatch> patchStore;
  std::deque<HexCluster> clusterStore;
  Relaxer relaxer;
  size_t bitProcessIndex = 0;
};

}  // namespace Isleforge::Quads::GridGeneration
