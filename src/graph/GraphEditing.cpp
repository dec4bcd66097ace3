// Adding, removing and painting voxels, and what that does to the cells around them.

#include "dressing/effects/ClickEffect.h"
#include "dressing/shore/Sandbanker.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "graph/Graph.h"
#include "modules/builder/ModuleBuilder.h"
#include "modules/solver/WaveFunctionCollapse.h"
#include "utility/Bitwise.h"
#include "world/WorldMaster.h"
#include "world/grid/GridGenerator.h"

namespace Isleforge::Graphs {
namespace {

/// Keeps the counts of a square's corners as a voxel at one of them comes (+1) or goes (-1).
void CountVoxel(const Square& square, int height, int change) {
  // The loop below reaches one level above the voxel. Height 3 touches levels 2 to 4 and so needs
  // five records.
  const size_t levels = height + 2;
  for (Corner* corner : square.corners()) {
    if (height == 0) corner->groundCoverage += change;
    if (corner->flowDatas.size() < levels) corner->flowDatas.resize(levels, FlowData::empty);
    for (int level = std::max(0, height - 1); level <= height + 1; ++level) {
      corner->flowDatas[level].neighbourCount += change;
    }
  }
}

bool HoldsNoVoxel(const Qube& qube) {
  // A cell at level 0 has water at its four bottom corners, so its value without voxels is 0b1111
  // rather than 0.
  constexpr uint8_t waterCorners = 0b1111;
  return qube.voxelCount == (qube.level() == 0 ? waterCorners : 0);
}

void SetColliderShape(const Voxel& voxel, const ConvexShape* shape) {
  voxel.object().Get<ConvexCollider>()->SetShape(shape);
}

}  // namespace

Voxel* Graph::AddVoxel(int2 hexPos, uint8_t height, VoxelType voxelType, bool instantIntegration) {
  Corner& corner = GetOrCreateCorner(hexPos);
  // A corner that was just created has no voxels, so the error return below cannot leave a new
  // empty corner behind. As in GetOrCreateCorner, the search must precede Take.
  const int found = BinaryTreeSearchVoxel(corner.object(), height);
  if (found >= 0) {
    Log::Error("Voxel already exists at int2({}, {}) {}", hexPos.x, hexPos.y, height);
    return nullptr;
  }

  Voxel& voxel = Take(*voxelPool, corner.object(), GetNewVoxel);
  voxel.height = height;
  voxel.type = voxelType;
  voxel.cost = Voxel::CostAt(hexPos, height);
  voxel.object().SetSiblingIndex(~found);
  voxel.object().SetLocalPosition({0, height + 0.5f, 0});
  if (height >= boundsHeight) {
    boundsHeight = height + 1;
    boundsUpdated = true;
  }

  // The first voxel brings its corner into the town. Later ones are written at once if the corner
  // is integrated; otherwise they wait, and IntegrateCorner writes them all together.
  if (corner.voxels().size() == 1) {
    AdmitCorner(corner, instantIntegration);
  } else if (corner.integrated()) {
    IntegrateVoxel(voxel, corner);
  }
  // Integration may have found the vertex unusable and sent the voxel back to the pool, in which
  // case it has no corner.
  return voxel.corner() ? &voxel : nullptr;
}

void Graph::AdmitCorner(Corner& corner, bool instantIntegration) {
  IncludeInBounds(corner.hexPos);
  // A corner that squares already use has its position.
  if (corner.squares.empty()) {
    corner.object().SetLocalPosition(ExtraMath::GetXYZfromXZ(GridGenerator::HexToPlane(corner.hexPos)));
  }
  // Corners already waiting keep this one from being integrated ahead of them. If the grid is not
  // there yet, it joins the queue as well.
  if (instantIntegration && cornerIntegrationQueue.empty() && IntegrateCorner(corner)) return;
  cornerIntegrationQueue.push_back(&corner);
}

bool Graph::IntegrateCorner(Corner& voxelCorner) {
  const Vert vert = master->grid->GetVertOrIterate(voxelCorner.hexPos, [this] { return master->KeepGoing(); });
  if (!vert.validPosition()) return false;
  if (!vert.full()) {
    RemoveInvalidCorner(voxelCorner);
    // True although nothing was built: the corner is settled, and trying again would not help.
    return true;
  }
  // Squares and prism must exist before the voxels are integrated, since those write into the
  // squares and take the prism as their shape. Motivations counts the integrated corners that keep
  // a square alive.
  for (const Quad& quad : vert.quads()) ++GetOrCreateSquare(quad).motivations;
  voxelCorner.BuildPrism(vert);
  for (Voxel& voxel : voxelCorner.voxels()) IntegrateVoxel(voxel, voxelCorner);
  return true;
}

void Graph::RemoveInvalidCorner(Corner& corner) {
  // Logged first, because releasing the corner may pool it and overwrite hexPos.
  Log::Info("Removing invalid corner at int2({}, {})", corner.hexPos.x, corner.hexPos.y);
  while (!corner.voxels().empty()) RemoveVoxel(corner.voxels().back());
}

void Graph::IntegrateVoxel(Voxel& voxel, Corner& corner) {
  SetColliderShape(voxel, &*corner.colliderMesh);
  if (voxel.height == 0) ResetShore();
  for (Square* square : corner.squares) {
    // The order matters: GrowCells makes the cells that WriteCells indexes, and CountVoxel
    // lengthens the flow records used after the loop.
    GrowCells(*square, voxel.height);
    CountVoxel(*square, voxel.height, +1);
    WriteCells(*square, corner, voxel.height, TypeAtHeight(voxel.type, voxel.height));
  }
  corner.flowDatas[voxel.height].voxel = &voxel;
}

// Adds cells up to one above the voxel. In a square without cells, height 2 makes levels 0 to 3;
// levels 0 and 1 are queued here, and WriteCells queues the other two.
void Graph::GrowCells(Square& square, int height) {
  for (int level = square.qubeCount(); level <= height + 1; ++level) {
    const bool reused = qubePool->childCount() > 0;
    Qube& qube = Take(*qubePool, square.object(), GetNewQube);
    // The index changes on removal and again on reuse, so a value noted earlier no longer matches.
    if (reused) ++qube.existanceIndex;
    qube.parentSquare = &square;
    qube.levelInSquare = static_cast<uint8_t>(level);
    square.qubes.push_back(&qube);
    qube.lastPropagation = 0;
    // A pooled cell may have stood at another level, so its bottom must be set anew: water at
    // level 0, empty above.
    for (int k = 0; k < 4; ++k) qube.SetCornerValue(k, level == 0 ? VoxelType::Water : VoxelType::Empty);
    qube.object().SetLocalPosition(float3(0, level, 0));
    if (level < height) QubeUpdated(qube);
  }
}

// A voxel is a top corner of the cell at its height and a bottom corner of the one above.
void Graph::WriteCells(Square& square, const Corner& corner, int height, VoxelType value) {
  // A voxel of height 2 at corner 1 sets corner 5 of cell 2 and corner 1 of cell 3.
  const int k = square.IndexOf(corner);
  Qube& lower = *square.qubes[height];
  Qube& upper = *square.qubes[height + 1];
  lower.SetCornerValue(k + 4, value);
  upper.SetCornerValue(k, value);
  QubeUpdated(upper);
  QubeUpdated(lower);
}

void Graph::RemoveVoxel(Voxel& voxel) {
  // Fetched before the voxel moves to the pool, after which it no longer leads to its corner.
  Corner* corner = voxel.corner();
  if (!corner) {
    Log::Error("Trying to remove voxel without a corner");
    return;
  }
  if (voxel.height == 0) ResetShore();
  SetColliderShape(voxel, nullptr);
  voxel.object().SetParent(*voxelPool);

  // A corner that still waits may lie on its neighbours' squares, but has written nothing into them.
  if (corner->integrated()) WithdrawVoxel(*corner, voxel.height);
  if (corner->voxels().empty()) ReleaseCorner(*corner);
  // Only the loss of a voxel in the top layer can lower the town. The scan over all corners is
  // left to IterateFocus.
  if (voxel.height == boundsHeight - 1) recalculateHeightBounds = true;
}

void Graph::WithdrawVoxel(Corner& corner, int height) {
  corner.flowDatas[height].voxel = nullptr;
  for (size_t i = corner.squares.size(); i-- > 0;) {
    Square& square = *corner.squares[i];
    // The corner must be emptied before RemoveEmptyCells looks for cells without voxels.
    WriteCells(square, corner, height, VoxelType::Empty);
    CountVoxel(square, height, -1);
    for (Corner* touched : square.corners()) {
      // The flag keeps a corner that several squares share from being queued twice.
      if (!std::exchange(touched->inFlowUpdateQueue, true)) cornerFlowQueue.push_back(touched);
    }
    RemoveEmptyCells(square);
  }
}

void Graph::RemoveEmptyCells(Square& square) {
  // The mask marks the faces that may have a neighbour: below, and each side with an adjoining
  // square. Nothing is above, as cells are taken from the top.
  uint8_t sideMask = 1 << Qube::faceBelow;
  for (int k = 0; k < 4; ++k) Bitwise::SetBit(sideMask, k, square.GetRelation(k).square != nullptr);

  // Stops at the first cell that holds a voxel. If the voxel at height 4 goes and the next highest
  // is at 1, cells 5, 4 and 3 are removed; cell 2 stays, because that voxel is at its bottom.
  while (!square.qubes.empty() && HoldsNoVoxel(*square.qubes.back())) {
    Qube& qube = *square.qubes.back();
    // The solver, the shadow quads and the builder are told while the cell still belongs to its
    // square.
    master->waveFunctionCollapse->QubeRemoved(qube, sideMask);
    if (qube.level() == 0 && !qube.empty()) ResetShore();
    shadowQuads.Free(qube, *master->aoBaker);
    master->moduleBuilder->MarkQubeForDeconstruction(qube);
    qube.object().SetParent(*qubePool);
    qube.parentSquare = nullptr;
    square.qubes.pop_back();
    ++qube.existanceIndex;
  }
}

void Graph::ReleaseCorner(Corner& corner) {
  if (corner.integrated()) {
    // Walks from the end, so that dropping the current square from the list leaves the indices
    // still to come unchanged.
    for (size_t i = corner.squares.size(); i-- > 0;) {
      Square& square = *corner.squares[i];
      if (--square.motivations == 0) DismantleSquare(square, corner);
    }
    corner.colliderMesh.reset();
    corner.blitVerts.clear();
  }
  // The box can shrink only if the corner lay on its edge.
  if (ExtraMath::OnEdge(bounds, HexMath::GetHex3(corner.hexPos))) recalculateHexBounds = true;
  // A corner that other squares still use stays in the hierarchy without voxels.
  if (corner.squares.empty()) PoolCorner(corner);
}

void Graph::PaintVoxel(Voxel& voxel, VoxelType newType, Corner* corner) {
  if (voxel.height == 0) return;
  if (!corner) corner = voxel.corner();
  voxel.type = newType;
  // The type is stored already; a corner that still waits writes it into the cells when it is
  // integrated.
  if (!corner || !corner->integrated()) return;
  for (Square* square : corner->squares) WriteCells(*square, *corner, voxel.height, newType);
}

void Graph::ApplyAction(const Action& action, bool playEffect) {
  const auto click = [&](bool add, const Voxel& voxel) {
    if (!playEffect) return;
    master->clickEffect->Click(add, voxel.corner()->planePos(), action.height, add ? action.outType : action.inType);
  };

  if (action.inType == VoxelType::Empty) {
    // playEffect also asks for instant integration. The effect needs the voxel's corner, so it
    // plays only if the voxel was really added.
    if (const Voxel* added = AddVoxel(action.hexPos, action.height, action.outType, playEffect)) click(true, *added);
    return;
  }

  Voxel* voxel = FindVoxel(action.hexPos, action.height);
  if (!FindCorner(action.hexPos)) {
    Log::Error("Failed to get corner at int2({}, {})", action.hexPos.x, action.hexPos.y);
  } else if (!voxel) {
    Log::Error("Failed to get voxel at int2({}, {}) {}", action.hexPos.x, action.hexPos.y, action.height);
  } else if (action.outType == VoxelType::Empty) {
    // The effect comes before the removal, which would detach the voxel from the corner whose
    // position it reads.
    click(false, *voxel);
    RemoveVoxel(*voxel);
  } else {
    PaintVoxel(*voxel, action.outType);
  }
}

void Graph::ResetShore() { master->sandbanker->Reset(); }

}  // namespace Isleforge::Graphs
