#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Shapes.h"
#include "graph/Action.h"
#include "graph/Corner.h"
#include "graph/Qube.h"
#include "graph/ShadowQuads.h"
#include "graph/Square.h"
#include "utility/ExtraMath.h"

namespace Engine {
class BoxCollider;
}

namespace Isleforge::Quads {
struct Quad;
}  // namespace Isleforge::Quads

namespace Isleforge::Graphs {

/// Owns the town: corners that hold voxels and squares that hold cells, kept in order in the scene hierarchy and
/// indexed by hex position. An edit only changes these records and queues what it touched; the step methods, which
/// return true while work remains, pass that on to the solver and the bakers. Objects go to pools and are never freed.
class Graph : public Component {
 public:
  static constexpr int maxHeightMin = 8, maxHeightMax = 64;
  static constexpr int borderExtentMin = 64, borderExtentMax = 196;
  static constexpr int genExtent = 96;

  void OnStart();
  void OnEnable() override;

  // Lookups (Graph.cpp). A search gives the child index, or else the complement of where that child would go.

  /// By hex position, x first. Those without voxels that a square uses are among them.
  ChildrenOf<Corner> corners() const { return ChildrenOf<Corner>(*cornerContainer); }
  /// By world x.
  ChildrenOf<Square> squares() const { return ChildrenOf<Square>(*squareContainer); }
  bool anyVoxels() const { return cornerContainer && !corners().empty(); }

  Corner* FindCorner(int2 hexPos) const;
  Voxel* FindVoxel(int2 hexPos, int height) const;
  bool CheckVoxel(int2 hexPos, int height) const { return FindVoxel(hexPos, height) != nullptr; }
  Corner& GetOrCreateCorner(int2 hexPos);

  int BinaryTreeSearchCorner(int2 hexPos) const;
  static int BinaryTreeSearchVoxel(const SceneObject& cornerTransform, int height);
  int BinaryTreeSearchSquare(float3 pos) const;

  /// The neighbours across the faces whose bits are set in `mask`.
  static Qube::Relation6 GetQubeRelation6(const Qube& qube, uint8_t mask);
  static Qube::Relation GetQubeRelation(const Qube& qube, int index);

  static Voxel& GetNewVoxel(SceneObject& parent);
  static Qube& GetNewQube(SceneObject& parent);
  static Corner& GetNewCorner(SceneObject& parent);
  static Square& GetNewSquare(SceneObject& parent);
  /// Shrinks every cell's object a little, to tell them apart.
  void Test();

  // Editing (GraphEditing.cpp, GraphSquares.cpp). The player's edits come through `Maker`, which records them.

  /// Null if a voxel stands there already, or if the vertex turns out to be one that can carry none.
  Voxel* AddVoxel(int2 hexPos, uint8_t height, VoxelType voxelType, bool instantIntegration);
  void RemoveVoxel(Voxel& voxel);
  /// Ground is never painted.
  void PaintVoxel(Voxel& voxel, VoxelType newType, Corner* corner = nullptr);
  void ApplyAction(const Action& action, bool playEffect);
  /// Makes the squares round a corner and writes its voxels into their cells. False while the grid there is missing.
  bool IntegrateCorner(Corner& voxelCorner);
  void IntegrateVoxel(Voxel& voxel, Corner& corner);

  // Follow-up work (GraphQueues.cpp).

  void QubeUpdated(Qube& qube);
  bool Iterate();
  bool IterateRefillPools();

  // The size budget (GraphBounds.cpp): a town may be tall or wide, but not both.

  struct Extents {
    int extent;  ///< The greatest half-width, in hex units.
    int maxHeight;
  };

  static Extents GetMaxExtents(const int3x2& bounds, int height);
  bool IsCoordinateAllowed(int2 hexPos, int height) const;
  void SetEmptyBoundsCenter(int2 centerPos);
  bool IterateFocus();

  // Saving and loading (GraphRecords.cpp). A load changes only the voxels in which the two towns differ.

  enum class LoadState { Begin, RemoveExistingVoxels, ClearQubes, LoadNewVoxels, ApplyActions, Finished };

  void Save(SaveData& saveData) const;
  void BeginLoad(const SaveData& saveData);
  bool IterateLoad(const SaveData& saveData);

  // Sampling (GraphSampling.cpp): the town as a field of density, for what flies and what listens.

  struct QubeContext {
    Qube* qube = nullptr;
    Square* square = nullptr;
    std::array<float2, 4> planePositions{};  ///< Of the square's corners.
    int level = -1;
  };

  struct NormalDistance {
    float3 normal{0};
    float distance = FlowData::unreached;
  };

  QubeContext GetQubeWithContext(float3 worldPos) const;
  NormalCoverage SampleNormalCoverage(float3 worldPos) const;
  static NormalCoverage SampleNormalCoverage(float3 worldPos, const Qube* qube);
  /// In the cell that `qubeChild` belongs to.
  static NormalCoverage SampleNormalCoverage(float3 worldPos, const SceneObject& qubeChild);
  /// The normal times the coverage.
  float3 SampleNormal(float3 worldPos) const;
  /// The way from the nearest voxel in the flow records around the point, and how far that is.
  NormalDistance SampleNormalDistance(float3 worldPos) const;
  /// The flow field's direction and distance, blended from the records around the point.
  NormalDistance SampleNormalDistance2(float3 worldPos) const;

  /// From the hex position of one corner to that of the next.
  struct Edge {
    bool operator==(const Edge&) const = default;
    int2 from, to;
  };

  struct EdgeHash {
    size_t operator()(const Edge& edge) const { return IntVectorHash{}(edge.from) * 31 + IntVectorHash{}(edge.to); }
  };

  WorldMaster* master = nullptr;
  BoxCollider* groundCollider = nullptr;

  SceneObject* cornerContainer = nullptr;
  SceneObject* squareContainer = nullptr;
  SceneObject* qubePool = nullptr;
  SceneObject* cornerPool = nullptr;
  SceneObject* squarePool = nullptr;
  SceneObject* voxelPool = nullptr;

  std::unordered_map<int2, Corner*, IntVectorHash> cornerDict;
  std::unordered_map<int2, Square*, IntVectorHash> squareDict;    ///< By the sum of its corners' hex positions.
  std::unordered_map<Edge, Square::Relation, EdgeHash> edgeDict;  ///< The edges that have no neighbour.

  // Each is worked from its end.
  std::vector<Corner*> cornerIntegrationQueue;
  std::vector<Corner*> cornerFlowQueue;
  std::vector<Qube*> qubeUpdateQueue;

  // Boxes of cube coordinates. Edits keep the first up to date, `IterateFocus` the others.
  int3x2 bounds;         ///< Round the voxels; the centre of a town that has none.
  int3x2 border;         ///< Where voxels could stand within the budget.
  int3x2 genBounds;      ///< Where the grid must exist.
  int3x2 viewBounds;     ///< Where voxels may be placed.
  int boundsHeight = 0;  ///< One above the highest voxel.
  int maxHeight = maxHeightMax;
  Bounds shadowMeshBounds;  ///< What the ambient occlusion covers.
  ShadowQuads shadowQuads;

  bool boundsUpdated = true;
  bool recalculateHexBounds = false;
  bool recalculateHeightBounds = false;
  Event<> onBoundsUpdated;
  Event<> onEmptyBoundsLoaded;

  LoadState loadState = LoadState::Begin;

 private:
  /// Moves the pool's last object under `parent`, or has a new one made there.
  template <class T>
  static T& Take(SceneObject& pool, SceneObject& parent, T& (*make)(SceneObject&)) {
    if (pool.childCount() == 0) return make(parent);
    T& spare = ChildrenOf<T>(pool).back();
    spare.object().SetParent(parent);
    return spare;
  }

  void PoolCorner(Corner& corner);

  void AdmitCorner(Corner& corner, bool instantIntegration);
  void RemoveInvalidCorner(Corner& corner);
  void WithdrawVoxel(Corner& corner, int height);
  void ReleaseCorner(Corner& corner);
  void WriteCells(Square& square, const Corner& corner, int height, VoxelType value);
  void GrowCells(Square& square, int height);
  void RemoveEmptyCells(Square& square);
  void ResetShore();

  Square& GetOrCreateSquare(const Quad& quad);
  void LinkEdge(Square& square, int index, const Edge& edge);
  void UnlinkEdge(Square& square, int index, const Edge& edge);
  void DismantleSquare(Square& square, const Corner& emptied);

  void IntegrateQueuedCorners();
  bool GridWillNeverReach(int2 hexPos);
  /// Does whatever focus work is pending, the grid's too; true if the grid was re-centred.
  bool CatchUpFocus();
  void UpdateQueuedQubes();
  void TrimQueuedFlowRecords();

  void IncludeInBounds(int2 hexPos);
  void RecalculateHexBounds();
  void RecalculateHeightBounds();
  void UpdateFocus();
  void UpdateShadowMeshBounds();

  bool IterateClearQubes();
  void PlanNewVoxels(const SaveData& saveData);
  void LoadEmptyCenter(int2 centerPos);
  bool IterateApplyActions();

  Square* FindSquareAt(float2 planePos) const;
};

}  // namespace Isleforge::Graphs
