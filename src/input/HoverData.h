#pragma once

#include <vector>

#include "engine/core/Shapes.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"
#include "world/grid/Vert.h"

namespace Engine {
class Camera;
}

namespace Isleforge {

/// What the pointer is over, and what a click would do there. The source is the cell under the pointer; the destination
/// is the cell that an add would fill. The record stands until the next pick.
class HoverData : public Component {
 public:
  /// Picks at a screen point. `actionId` is the edit history's.
  void SetHover(float2 position, int actionId);
  /// Nothing can be clicked until the next pick.
  void ClearHover() { validPaint = validAdd = validRemove = validBucket = false; }
  /// Forgets the hovered voxel, which has just been removed.
  void OnVoxelRemoved();

  /// The full grid vertex nearest to the point, or one without a valid position.
  Vert TryGetVert(float2 planePos) const;
  bool IsOccupied(int2 hexPos, int height) const;

  /// Makes the voxel that the gamepad has just added the source.
  void JumpForwardOnAdd();
  /// While the gamepad's add button is held: moves the destination to the cell beside the last one that is nearest to
  /// the cursor. The longer the hold has gone without an add (`actionT`), the wider the search.
  void GamepadAddMove(float2 position, float2 delta, float actionT);
  void OnGamepadMoveAdd();
  void OnGamepadRemove() { OnVoxelRemoved(); }

  /// Grows `floodVoxels` round one more of its voxels, along the links of the modules; false once it is complete.
  bool Iterate();

  int2 srcHexPos() const { return srcVert.hexPos; }
  int2 dstHexPos() const { return dstVert.hexPos; }
  int3 srcHexPosHeight() const { return {srcVert.hexPos, srcHeight}; }
  int3 dstHexPosHeight() const { return {dstVert.hexPos, dstHeight}; }
  /// The centres of the two cells.
  float3 GetSrcPos() const { return srcVert.worldPos() + Axis::up * (static_cast<float>(srcHeight) + 0.5f); }
  float3 GetDstPos() const { return dstVert.worldPos() + Axis::up * (static_cast<float>(dstHeight) + 0.5f); }
  bool vertical() const { return side == -1; }

  WorldMaster* master = nullptr;
  int lastId = 0;
  Ray ray;
  Vert srcVert;
  Vert dstVert;
  Voxel* voxel = nullptr;
  int srcHeight = 0;  ///< -1 on open water.
  int dstHeight = 0;
  float3 pointerHitPos{0};
  float3 pointerHitDir{0};
  int8_t side = 0;  ///< Which of the corner's squares comes before the face that was hit; -1 for a top or a bottom.
  bool occupied = false;
  bool insideBorders = false;
  bool validPaint = false;
  bool validAdd = false;
  bool validRemove = false;
  bool validBucket = false;
  int floodIndex = 0;
  std::vector<Voxel*> floodVoxels;

 private:
  struct Pick;

  const Camera* mainCamera() const;
  /// Also records where the ray ended.
  Pick Cast(const Ray& along);
  void AimAt(const Pick& pick);
  void AimBeside(const Corner& corner);
  void JudgeDestination();
  void FloodThrough(const Qube& qube, int fromCorner);
};

}  // namespace Isleforge
