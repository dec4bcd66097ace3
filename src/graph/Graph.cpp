/*
 * Sets up the containers and pools of the town, rebuilds its lookup tables, and finds corners,
 * voxels, squares and neighbouring cells. The scene hierarchy is the record: corners stand sorted
 * by hex position and voxels by height, which the binary searches rely on, while the dictionaries
 * index the same objects. A new corner is given its sorted place and its dictionary entry
 * together. Neighbour lookups go from a cell to its square, and from there up, down or across an
 * edge.
 */
#include "graph/Graph.h"

#include <tuple>

#include "engine/physics/Collider.h"
#include "modules/look/AoBaker.h"
#include "utility/BinarySearch.h"
#include "utility/Bitwise.h"
#include "utility/SceneFunctions.h"
#include "utility/ScopedProfiler.h"
#include "world/LayerMaster.h"
#include "world/WorldMaster.h"

namespace Isleforge::Graphs {

using SceneFunctions::GetNewObject;

void Graph::OnStart() {
  cornerContainer = &object().AddChild("Corners");
  squareContainer = &object().AddChild("Squares");
  object().AddChild("LooseVoxels");
  qubePool = &object().AddChild("QubePool", false);
  cornerPool = &object().AddChild("CornerPool", false);
  squarePool = &object().AddChild("SquarePool", false);
  voxelPool = &object().AddChild("VoxelPool", false);
  master->aoBaker->BakeAo();
}

void Graph::OnEnable() {
  // Before OnStart has made the containers there is nothing to index.
  if (!squareContainer) return;
  edgeDict.clear();
  squareDict.clear();
  cornerDict.clear();
  for (Corner& corner : corners()) cornerDict[corner.hexPos] = &corner;
  for (Square& square : squares()) {
    for (int8_t k = 0; k < 4; ++k) {
      // An edge with a neighbour is left out, so edgeDict holds just the open ones. Edge k runs
      // from corner k to the next, and edge 3 wraps round to corner 0.
      if (square.GetRelation(k).square) continue;
      edgeDict[{square.GetCorner(k)->hexPos, square.GetCorner((k + 1) % 4)->hexPos}] = {&square, k};
    }
    squareDict[square.hexPosSum()] = &square;
  }
}

Corner* Graph::FindCorner(int2 hexPos) const {
  const auto entry = cornerDict.find(hexPos);
  return entry == cornerDict.end() ? nullptr : entry->second;
}

Voxel* Graph::FindVoxel(int2 hexPos, int height) const {
  const Corner* corner = FindCorner(hexPos);
  // A failed search gives a negative number, which Find turns into null.
  return corner ? corner->voxels().Find(BinaryTreeSearchVoxel(corner->object(), height)) : nullptr;
}

Corner& Graph::GetOrCreateCorner(int2 hexPos) {
  if (Corner* existing = FindCorner(hexPos)) return *existing;
  // The search must come before Take, which adds a child whose old hexPos would break the sorted
  // order. The complement of a failed search is the insertion index: -1 gives 0, -4 gives 3.
  const int index = ~BinaryTreeSearchCorner(hexPos);
  Corner& corner = Take(*cornerPool, *cornerContainer, GetNewCorner);
  corner.object().SetSiblingIndex(index);
  corner.hexPos = hexPos;
  cornerDict[hexPos] = &corner;
  return corner;
}

void Graph::PoolCorner(Corner& corner) {
  // The dictionary entry goes first, while hexPos still holds its key.
  cornerDict.erase(corner.hexPos);
  corner.hexPos = int2(-1);
  corner.angle = 0;
  corner.object().SetParent(*cornerPool);
}

int Graph::BinaryTreeSearchCorner(int2 hexPos) const {
  return ExtraMath::BinarySearchRange(0, corners().size() - 1, [&](int index) {
    const int2 other = corners()[index].hexPos;
    return std::tie(other.x, other.y) <=> std::tie(hexPos.x, hexPos.y);
  });
}

int Graph::BinaryTreeSearchVoxel(const SceneObject& cornerTransform, int height) {
  return ExtraMath::BinarySearchRange(0, cornerTransform.childCount() - 1, [&](int index) {
    // A voxel's origin lies half a unit above its height, so 2.5 is floored to 2.
    return FloorToInt(cornerTransform.child(index).localPosition().y) <=> height;
  });
}

int Graph::BinaryTreeSearchSquare(float3 pos) const {
  return ExtraMath::BinarySearchTransformX(*squareContainer, pos.x);
}

Qube::Relation6 Graph::GetQubeRelation6(const Qube& qube, uint8_t mask) {
  const ScopedProfiler profiler("GetQubeRelation6");
  Qube::Relation6 relations;
  for (int face = 0; face < Qube::faceCount; ++face) {
    if (Bitwise::IsBitSet(mask, face)) relations[face] = GetQubeRelation(qube, face);
  }
  return relations;
}

Qube::Relation Graph::GetQubeRelation(const Qube& qube, int index) {
  const ScopedProfiler profiler("GetQubeRelation");
  // A cell outside the town has no square to ask, so this test precedes every use of square().
  if (!qube.inTown()) return {};
  const auto cellOf = [](const Square* square, int level, int8_t indexInOther) {
    Qube* neighbour = square ? square->FindQube(level) : nullptr;
    return neighbour ? Qube::Relation{neighbour, indexInOther} : Qube::Relation{};
  };
  if (index == Qube::faceBelow) return cellOf(&qube.square(), qube.level() - 1, Qube::faceAbove);
  if (index == Qube::faceAbove) return cellOf(&qube.square(), qube.level() + 1, Qube::faceBelow);
  const Square::Relation side = qube.square().GetRelation(index);
  return cellOf(side.square, qube.level(), side.indexInOther);
}

Voxel& Graph::GetNewVoxel(SceneObject& parent) {
  Voxel& voxel = GetNewObject<Voxel>(parent);
  voxel.object().layer = LayerMaster::voxelLayer;
  // The collider gets its shape later, when the voxel is integrated into its corner.
  voxel.object().Add<ConvexCollider>();
  return voxel;
}

Qube& Graph::GetNewQube(SceneObject& parent) { return GetNewObject<Qube>(parent); }

Corner& Graph::GetNewCorner(SceneObject& parent) { return GetNewObject<Corner>(parent); }

Square& Graph::GetNewSquare(SceneObject& parent) { return GetNewObject<Square>(parent); }

void Graph::Test() {
  for (const Square& square : squares()) {
    // The scale compounds: a second call leaves 0.81 of the original size.
    for (Qube* qube : square.qubes) qube->object().SetLocalScale(qube->object().localScale() * 0.9f);
  }
}

}  // namespace Isleforge::Graphs
