// The work that edits leave for later frames, and the pools of spare objects.

#include "graph/Graph.h"
#include "modules/look/AoBaker.h"
#include "modules/solver/WaveFunctionCollapse.h"
#include "world/WorldMaster.h"
#include "world/grid/GridGenerator.h"

namespace Isleforge::Graphs {
namespace {

// About what one click needs.
constexpr int spareQubes = 24;
constexpr int spareCorners = 7;
constexpr int spareSquares = 6;

template <class T>
T& PopBack(std::vector<T*>& queue) {
  T& last = *queue.back();
  queue.pop_back();
  return last;
}

}  // namespace

void Graph::QubeUpdated(Qube& qube) {
  if (!std::exchange(qube.awaitingGraphUpdate, true)) qubeUpdateQueue.push_back(&qube);
}

bool Graph::Iterate() {
  if (!cornerIntegrationQueue.empty()) {
    IntegrateQueuedCorners();
  } else if (!qubeUpdateQueue.empty()) {
    UpdateQueuedQubes();
  } else if (!cornerFlowQueue.empty()) {
    TrimQueuedFlowRecords();
  } else {
    return false;
  }
  return true;
}

void Graph::IntegrateQueuedCorners() {
  while (!cornerIntegrationQueue.empty() && master->KeepGoing()) {
    Corner& corner = *cornerIntegrationQueue.back();
    const bool waiting = !corner.integrated() && !corner.voxels().empty();
    if (waiting && !IntegrateCorner(corner)) {
      if (!GridWillNeverReach(corner.hexPos)) return;
      RemoveInvalidCorner(corner);
    }
    cornerIntegrationQueue.pop_back();
  }
  // The rebuild is past its focus steps, and a corner that proved invalid may have held the bounds open.
  if (cornerIntegrationQueue.empty()) CatchUpFocus();
}

bool Graph::GridWillNeverReach(int2 hexPos) {
  if (master->grid->GetVertOrIterate(hexPos).quadCount != Vert::noGrid) return false;
  // That answer is final only once the grid has followed the latest change of the bounds.
  return !CatchUpFocus();
}

bool Graph::CatchUpFocus() {
  while (IterateFocus()) {
  }
  return master->grid->IterateFocus();
}

void Graph::UpdateQueuedQubes() {
  while (!qubeUpdateQueue.empty() && master->KeepGoing()) {
    Qube& qube = PopBack(qubeUpdateQueue);
    qube.awaitingGraphUpdate = false;
    if (qube.inTown()) master->waveFunctionCollapse->QubeUpdated(qube);
    shadowQuads.Refresh(qube, *master->aoBaker);
  }
  master->aoBaker->BakeAo();
}

void Graph::TrimQueuedFlowRecords() {
  Corner& corner = PopBack(cornerFlowQueue);
  corner.inFlowUpdateQueue = false;
  size_t levels = 0;
  for (const Square* square : corner.squares) levels = std::max(levels, square->qubes.size());
  if (corner.flowDatas.size() > levels) corner.flowDatas.resize(levels);
}

bool Graph::IterateRefillPools() {
  // True if the frame's time ran out.
  const auto refill = [this](SceneObject& pool, int target, const auto& make) {
    while (pool.childCount() < target) {
      make(pool);
      if (!master->KeepGoing()) return true;
    }
    return false;
  };
  if (voxelPool->childCount() == 0) GetNewVoxel(*voxelPool);
  return refill(*qubePool, spareQubes, [](SceneObject& pool) { GetNewQube(pool).existanceIndex = 1; }) ||
         refill(*cornerPool, spareCorners, GetNewCorner) || refill(*squarePool, spareSquares, GetNewSquare);
}

}  // namespace Isleforge::Graphs
