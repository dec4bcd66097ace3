/*
 * Finds the cell that a screen position points at and judges what may be done there. SetHover
 * sends a ray through Cast, which meets a voxel or the water plane; AimAt turns that into a source
 * and a destination cell, and JudgeDestination sets validAdd. During a gamepad add hold,
 * GamepadAddMove instead searches the cells around the destination for the next one, and
 * OnGamepadMoveAdd makes the cell just filled the new source. Apart from these, Iterate grows the
 * fill region from the voxel that SetHover put in.
 */
#include "input/HoverData.h"

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "graph/Graph.h"
#include "modules/kit/ModuleLibrary.h"
#include "modules/kit/ModuleMath.h"
#include "world/LayerMaster.h"
#include "world/WorldMaster.h"
#include "world/grid/GridGenerator.h"

namespace Isleforge {
namespace {

constexpr float pickDistance = 10'000'000;
constexpr int highestStorableHeight = 255;

// How long an add-move must have stalled before it tries other heights, and before it picks afresh.
constexpr float climbAfter = 3;
constexpr float repickAfter = 4;

Vert EmptyVert(float2 planePos = float2(0)) { return {.planePos = planePos, .quadCount = Vert::noGrid}; }

std::optional<float3> MeetPlane(const Ray& ray, float3 point, float3 normal) {
  const auto distance = RaycastPlane(ray, point, normal);
  return distance ? std::optional(ray.GetPoint(*distance)) : std::nullopt;
}

std::optional<float3> MeetWater(const Ray& ray) { return MeetPlane(ray, float3(0), Axis::up); }

/// Finds the allowed cell nearest to the spot that an add-move is heading for.
struct CellSearch {
  void Compare(int2 hexPos, float2 planePos) {
    for (int height = minH; height <= maxH; ++height) {
      const float3 bottom = ExtraMath::GetXYZfromXZ(planePos, static_cast<float>(height));
      const float3 error = hitPos - bottom;
      if (!graph.IsCoordinateAllowed(hexPos, height) || SqrLength(error) > 4) continue;
      // A height error is doubled before squaring: one unit sideways costs 1, one unit up costs 4.
      // Distance from the plane is added on top.
      const float cost = SqrLength(error * float3(1, 2, 1)) + std::abs(glm::dot(bottom - planePoint, planeNormal));
      // On a tie the earlier cell stays, and CompareAround offers the present vertex last, so a
      // neighbour wins over staying.
      if (cost >= lowestCost) continue;
      lowestCost = cost;
      bestHeight = height;
      bestHexPos = hexPos;
    }
  }

  void CompareAround(const Vert& vert) {
    for (Quad quad : vert.quads()) {
      // Turns the quad until this vertex is its v[0], which makes v[1] a neighbour along an edge
      // and v[2] the corner across. Four turns at most, so a quad without the vertex cannot loop
      // for ever.
      for (int turns = 0; turns < 4 && quad.v[0] != vert.hexPos; ++turns) quad.Rotate();
      Compare(quad.v[1], quad.p[1]);
      Compare(quad.v[2], quad.p[2]);
    }
    Compare(vert.hexPos, vert.planePos);
  }

  const Graph& graph;
  float3 planePoint, planeNormal;
  float3 hitPos{0};
  int minH = 0, maxH = 0;
  float lowestCost = std::numeric_limits<float>::max();
  int bestHeight = -1;
  int2 bestHexPos{-1};
};

}  // namespace

/// What a ray met: a voxel, open water, or neither.
struct HoverData::Pick {
  Voxel* voxel = nullptr;  ///< On water, the one that stands at the nearest vertex.
  bool onWater = false;
  Vert vert = EmptyVert();
};

const Camera* HoverData::mainCamera() const { return runtime().Service<Renderer>().mainCamera(); }

void HoverData::SetHover(float2 position, int actionId) {
  const Camera* camera = mainCamera();
  if (!camera) return ClearHover();
  if (std::exchange(lastId, actionId) != actionId) {
    floodVoxels.clear();
    floodIndex = 0;
  }

  ray = camera->ScreenPointToRay(position);
  const Pick pick = Cast(ray);
  voxel = pick.voxel;
  srcVert = pick.vert;
  // AimAt leaves these two alone when the ray met nothing, so the last pick's values must go
  // first.
  dstHeight = 0;
  occupied = false;
  AimAt(pick);

  if (pick.onWater) floodIndex = 0;
  // A region that already holds the voxel is kept, so moving about on it does not start the fill
  // again.
  if (voxel && std::ranges::find(floodVoxels, voxel) == floodVoxels.end()) {
    floodVoxels.assign(1, voxel);
    floodIndex = 0;
  }
  validPaint = validRemove = validBucket = voxel != nullptr;
  JudgeDestination();
}

void HoverData::OnVoxelRemoved() {
  voxel = nullptr;
  floodVoxels.clear();
  floodIndex = 0;
  ClearHover();
}

HoverData::Pick HoverData::Cast(const Ray& along) {
  if (const auto hit = runtime().Service<Physics>().Raycast(along, pickDistance, LayerMaster::clickMask)) {
    pointerHitPos = hit->point;
    pointerHitDir = hit->normal;
    Voxel* struck = hit->collider->object().Get<Voxel>();
    // Something other than a voxel ends the ray with an empty pick; the water behind it is not
    // tried.
    return struck ? Pick{struck, false, master->grid->GetVertOrIterate(struck->corner()->hexPos)} : Pick{};
  }
  const auto point = MeetWater(along);
  if (!point) return {};
  pointerHitPos = *point;
  pointerHitDir = Axis::up;
  const Vert vert = TryGetVert(ExtraMath::GetXZ(*point));
  return {vert.validPosition() ? master->graph->FindVoxel(vert.hexPos, 0) : nullptr, true, vert};
}

void HoverData::AimAt(const Pick& pick) {
  dstVert = pick.vert;
  if (pick.onWater) {
    srcHeight = -1;
    dstHeight = 0;
    side = -1;
    occupied = pick.voxel != nullptr;
  } else if (pick.voxel) {
    srcHeight = dstHeight = pick.voxel->height;
    // For a voxel at height 3, a hit on top aims at 4, on the underside at 2, and on a side at 3
    // in the next column. Under height 0 this gives -1, which JudgeDestination turns down.
    if (std::abs(pointerHitDir.y) > 0.5f) {
      side = -1;
      dstHeight += pointerHitDir.y > 0 ? 1 : -1;
    } else {
      AimBeside(*pick.voxel->corner());
    }
    // Where no neighbour was found this is the voxel's own cell.
    occupied = master->graph->CheckVoxel(dstVert.hexPos, dstHeight);
  }
}

void HoverData::AimBeside(const Corner& corner) {
  const int count = static_cast<int>(corner.squares.size());
  const float2 center = corner.planePos();
  const auto clockwiseOf = [&](int square) {
    const float2 spoke = ExtraMath::GetXZ(corner.squares[square]->object().position()) - center;
    return glm::dot(ExtraMath::Rotate2D90(spoke), ExtraMath::GetXZ(pointerHitPos) - center);
  };
  for (int i = 0; i < count; ++i) {
    const int previous = Mod(i - 1, count);
    // Opposite signs mean that the hit lies between the spokes of two adjacent squares, whose
    // shared edge leads to the neighbour. Zero passes both tests, so a hit right on a spoke is not
    // lost.
    if (clockwiseOf(previous) < 0 || clockwiseOf(i) > 0) continue;
    const Square& square = *corner.squares[i];
    const Corner& neighbour = *square.GetCorner((square.IndexOf(corner) + 1) % 4);
    side = static_cast<int8_t>(previous);
    dstVert.hexPos = neighbour.hexPos;
    dstVert.planePos = neighbour.planePos();
    return;
  }
}

void HoverData::JudgeDestination() {
  insideBorders = master->graph->IsCoordinateAllowed(dstVert.hexPos, dstHeight);
  validAdd =
      !occupied && dstVert.validPosition() && dstHeight >= 0 && dstHeight <= highestStorableHeight && insideBorders;
}

Vert HoverData::TryGetVert(float2 planePos) const {
  // A ray that grazes the horizon meets the water further out than hex positions can count.
  constexpr float farthest = 1e6f;
  // Written as a negation so that NaN is turned away too.
  if (!(glm::length(planePos) < farthest)) return EmptyVert(planePos);
  const Vert nearest = master->grid->GetClostestVertPosition(planePos);
  if (!nearest.validPosition()) return EmptyVert(planePos);
  const Vert vert = master->grid->GetVertOrIterate(nearest.hexPos);
  return vert.full() ? vert : EmptyVert(planePos);
}

bool HoverData::IsOccupied(int2 hexPos, int height) const {
  return master->graph->IsCoordinateAllowed(hexPos, height) && master->graph->CheckVoxel(hexPos, height);
}

void HoverData::JumpForwardOnAdd() {
  const bool looksDown = std::abs(mainCamera()->object().forward().y) > (vertical() ? 0.3f : 0.8f);
  side = looksDown ? -1 : 0;
  // After a pick on a side face the destination still has the source's quads, which an add-move would search.
  dstVert = master->grid->GetVertOrIterate(dstVert.hexPos);
  OnGamepadMoveAdd();
}

// For when a voxel has just been placed at the destination: that cell becomes the source, and
// adding stays invalid until GamepadAddMove finds a free one.
void HoverData::OnGamepadMoveAdd() {
  srcVert = dstVert;
  srcHeight = dstHeight;
  validAdd = false;
  occupied = true;
}

void HoverData::GamepadAddMove(float2 position, float2 delta, float actionT) {
  const Camera* camera = mainCamera();
  if (!camera) return;
  const Graph& graph = *master->graph;
  const Ray cursorRay = camera->ScreenPointToRay(position);
  CellSearch search{graph, GetSrcPos(), camera->object().forward()};
  const auto onViewPlane = MeetPlane(cursorRay, search.planePoint, search.planeNormal);
  if (!onViewPlane) return;

  search.hitPos = *onViewPlane;
  if (actionT < climbAfter || search.hitPos.y < 0) {
    search.hitPos.y = 0;
    if (const auto onWater = MeetWater(cursorRay)) {
      search.hitPos = search.planePoint = *onWater;
      search.planeNormal = Axis::up;
    }
  }
  if (const auto ahead = MeetPlane(camera->ScreenPointToRay(position + delta), search.planePoint, search.planeNormal)) {
    search.hitPos += 0.5f * Normalized(*ahead - search.hitPos);
  }
  // At first the search keeps to the present height; from an actionT of 3 it runs from one below
  // to one above the source, within the graph, so a source at 0 tries 0 and 1.
  search.minH = actionT < climbAfter ? dstHeight : std::max(0, srcHeight - 1);
  search.maxH = actionT < climbAfter ? dstHeight : std::min(graph.maxHeight - 1, srcHeight + 1);
  search.CompareAround(dstVert);
  if (search.bestHeight == -1) return;

  dstHeight = search.bestHeight;
  // Read again even when the cell stays: a destination across a side face still has the source's quads.
  if (const Vert best = master->grid->GetVertOrIterate(search.bestHexPos); best.validPosition()) dstVert = best;
  occupied = IsOccupied(dstVert.hexPos, dstHeight);
  validAdd = !occupied;
  if (actionT <= repickAfter || !validAdd) return;

  // After so long a stall the cursor's own ray decides, and the cell found above stands only if
  // that meets neither voxel nor water.
  const Pick pick = Cast(cursorRay);
  if (!pick.voxel && !pick.onWater) return;
  if (pick.onWater && pick.voxel) voxel = pick.voxel;
  AimAt(pick);
  JudgeDestination();
}

bool HoverData::Iterate() {
  if (floodIndex >= std::ssize(floodVoxels)) return false;
  // Refers to the voxel, not to its slot in floodVoxels, which may move when FloodThrough appends.
  // The vector is queue and result in one, and floodIndex marks how far it has been read.
  const Voxel& from = *floodVoxels[floodIndex++];
  for (const Square* square : from.corner()->squares) {
    // In each square around it, a voxel at height h is a top corner (4 to 7) of the qube at level
    // h and a bottom corner (0 to 3) of the one at h + 1.
    for (int above = 0; above < 2; ++above) {
      const Qube* qube = square->FindQube(from.height + above);
      if (qube && !qube->possibleModules.empty())
        FloodThrough(*qube, square->IndexOf(*from.corner()) + 4 * (1 - above));
    }
  }
  return true;
}

void HoverData::FloodThrough(const Qube& qube, int fromCorner) {
  const OrientedModule chosen = qube.possibleModules[0].orientedModule;
  const Orientation& orientation = ModuleMath::orientations[chosen.orientation()];
  const int links = master->moduleLibrary->modules[chosen.moduleIndex].cornerLinks;
  // Links are given in the module's own corners, so the qube's corner is turned into those here
  // and each linked one is turned back below.
  const int start = orientation.cornerTransform0[fromCorner];
  for (int other = 0; other < 8; ++other) {
    if (other == start || !ModuleMath::AreCornersLinked(start, other, links)) continue;
    // Corner 6 of a qube at level 3 is the square's corner 2 at height 3; corner 2 is the same at
    // height 2.
    const int corner = orientation.cornerTransform1[other];
    Voxel* linked =
        master->graph->FindVoxel(qube.square().GetCorner(corner % 4)->hexPos, qube.level() - 1 + corner / 4);
    // Skipping known voxels also ends the fill where links form a loop.
    if (linked && std::ranges::find(floodVoxels, linked) == floodVoxels.end()) floodVoxels.push_back(linked);
  }
}

}  // namespace Isleforge
