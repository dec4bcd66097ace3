// The town's extent, and the budget that trades its height against its width.

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/render/PropertyBlock.h"
#include "graph/Graph.h"
#include "modules/look/AoBaker.h"
#include "world/WorldMaster.h"
#include "world/grid/GridGenerator.h"

namespace Isleforge::Graphs {
namespace {

constexpr int gridBeyondBorder = 2;      // Hex units.
constexpr float3 shadowMargin{2, 0, 2};  // World units, on each side.
constexpr float groundMargin = 50;       // Over both sides.
constexpr float groundThickness = 2;

// The shares of the budget that a town takes; together they may come to 1.

float HeightShare(int height) {
  // Heights up to 8 cost nothing, 36 costs 0.5 and 64 costs 1. The share is left unclamped above
  // 1, so that excess height still counts against the budget.
  return std::max(0.f, ExtraMath::InverseLerpUnclamped(Graph::maxHeightMin, Graph::maxHeightMax, height));
}

float WidthShare(const int3x2& box) {
  const int3 span = box.c1 - box.c0;
  // The widest of the three cube axes decides. A half-width of 64 costs nothing, 130 costs 0.5 and
  // 196 costs 1.
  const float halfWidth = std::max({span.x, span.y, span.z}) * 0.5f;
  return std::max(0.f, ExtraMath::InverseLerpUnclamped(Graph::borderExtentMin, Graph::borderExtentMax, halfWidth));
}

int3x2 PointBox(int3 cube) { return {cube, cube}; }

void ShowBoundsToShaders(const int3x2& view, const int3x2& border) {
  static const PropertyId viewMin("_GridViewMin"), viewMax("_GridViewMax");
  static const PropertyId borderMin("_GridBorderMin"), borderMax("_GridBorderMax");
  ShaderGlobals().SetVector(viewMin, float4(view.c0, 0));
  ShaderGlobals().SetVector(viewMax, float4(view.c1, 0));
  ShaderGlobals().SetVector(borderMin, float4(border.c0, 0));
  ShaderGlobals().SetVector(borderMax, float4(border.c1, 0));
}

}  // namespace

// Each dimension is limited by the share that the other takes. Height 36 with half-width 130 gives
// shares of 0.5 and 0.5, hence an extent of 130 and a height of 36: the town is exactly at its
// limit. Shares that come to more than 1 are scaled down in proportion.
Graph::Extents Graph::GetMaxExtents(const int3x2& bounds, int height) {
  float2 shares(Clamp01(HeightShare(height)), Clamp01(WidthShare(bounds)));
  if (const float sum = shares.x + shares.y; sum > 1) shares /= sum;
  return {RoundToInt(Lerp<float>(borderExtentMax, borderExtentMin, shares.x)),
          FloorToInt(Lerp<float>(maxHeightMax, maxHeightMin, shares.y))};
}

bool Graph::IsCoordinateAllowed(int2 hexPos, int height) const {
  const int3 cube = HexMath::GetHex3(hexPos);
  if (height < 0 || height >= maxHeightMax || !ExtraMath::Contains(viewBounds, cube)) return false;
  // Filling in the box that the town already spans costs no budget, so it is allowed even when the
  // shares exceed 1.
  if (height < boundsHeight && ExtraMath::Contains(bounds, cube)) return true;
  // Tests the town as it would be with this voxel: a voxel at height 35 makes it 36 high.
  return HeightShare(std::max(boundsHeight, height + 1)) + WidthShare(ExtraMath::Encapsulate(bounds, cube)) <= 1;
}

void Graph::SetEmptyBoundsCenter(int2 centerPos) {
  bounds = PointBox(HexMath::GetHex3(centerPos));
  boundsUpdated = true;
}

void Graph::IncludeInBounds(int2 hexPos) {
  const int3 cube = HexMath::GetHex3(hexPos);
  if (ExtraMath::Contains(bounds, cube)) return;
  // The corner is already in the hierarchy here. If it is the only one, the box held just the
  // centre of an empty town, which must not stretch the new bounds.
  bounds = corners().size() == 1 ? PointBox(cube) : ExtraMath::Encapsulate(bounds, cube);
  boundsUpdated = true;
}

// Does one step a call. Recalculations go first, since they may set boundsUpdated, and the focus
// follows in a later call. Flags are cleared before the work, so a request raised during it is
// kept for another step.
bool Graph::IterateFocus() {
  if (recalculateHexBounds || recalculateHeightBounds) {
    if (std::exchange(recalculateHexBounds, false)) RecalculateHexBounds();
    if (std::exchange(recalculateHeightBounds, false)) RecalculateHeightBounds();
    return true;
  }
  if (!std::exchange(boundsUpdated, false)) return false;
  UpdateFocus();
  return true;
}

void Graph::RecalculateHexBounds() {
  std::optional<int3x2> box;
  for (const Corner& corner : corners()) {
    // Corners that merely serve a neighbour's square must not widen the box.
    if (corner.voxels().empty()) continue;
    const int3 cube = HexMath::GetHex3(corner.hexPos);
    box = box ? ExtraMath::Encapsulate(*box, cube) : PointBox(cube);
  }
  // With no voxels left, the box shrinks to its old centre, so the view stays where the town was.
  const int3x2 newBounds = box.value_or(PointBox(ExtraMath::Center(bounds)));
  if (std::exchange(bounds, newBounds) != newBounds) boundsUpdated = true;
}

void Graph::RecalculateHeightBounds() {
  int height = 0;
  for (const Corner& corner : corners()) {
    // Voxels stand lowest first, so the last is the highest.
    if (!corner.voxels().empty()) height = std::max(height, corner.voxels().back().height + 1);
  }
  if (std::exchange(boundsHeight, height) != height) boundsUpdated = true;
}

void Graph::UpdateFocus() {
  const Extents extents = anyVoxels() ? GetMaxExtents(bounds, boundsHeight) : Extents{borderExtentMax, maxHeightMax};
  maxHeight = extents.maxHeight;
  // Each side is measured from the opposite side of the town. With bounds 10 to 30 on one axis and
  // an extent of 64, the border runs from -98 to 138; a voxel at -98 would make the span 128,
  // twice the extent.
  border = {bounds.c1 - 2 * extents.extent, bounds.c0 + 2 * extents.extent};
  // The grid reaches slightly past the border, but at most genExtent beyond the town. In the same
  // example, that is -86 to 126.
  genBounds = {glm::max(border.c0 - gridBeyondBorder, bounds.c0 - genExtent),
               glm::min(border.c1 + gridBeyondBorder, bounds.c1 + genExtent)};
  viewBounds = {glm::max(border.c0, genBounds.c0), glm::min(border.c1, genBounds.c1)};

  ShowBoundsToShaders(viewBounds, border);

  // The ground collider below is sized from these bounds, so they are renewed first.
  UpdateShadowMeshBounds();
  const float3 size = shadowMeshBounds.size();
  // The centre lies half the thickness below zero, which puts the top face at height 0.
  groundCollider->SetBox(ExtraMath::SetY(shadowMeshBounds.center(), -groundThickness / 2),
                         {size.x + groundMargin, groundThickness, size.z + groundMargin});

  onBoundsUpdated();
  master->aoBaker->BakeAo();
  master->grid->focusUpdated = true;
}

void Graph::UpdateShadowMeshBounds() {
  // This one point carries the height of the town; the loop then widens the box with the corners
  // of the hex bounds.
  const float3 top = ExtraMath::GetXYZfromXZ(GridGenerator::HexToPlane(bounds.c0), boundsHeight);
  Bounds box{top, top};
  for (int x : {bounds.c0.x, bounds.c1.x}) {
    for (int y : {bounds.c0.y, bounds.c1.y}) {
      for (int z : {bounds.c0.z, bounds.c1.z}) {
        box.Encapsulate(ExtraMath::GetXYZfromXZ(GridGenerator::HexToPlane(int3(x, y, z))));
      }
    }
  }
  shadowMeshBounds = {box.min - shadowMargin, box.max + shadowMargin};
}

}  // namespace Isleforge::Graphs
