#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Isleforge {

/// The spring that makes the town give under a click. The world's shaders read it as `_PressPosAmount`.
/// It is enabled only while it swings by itself; during a press the input side moves `bobCurrent`.
class VoxelBobEffect : public Component {
 public:
  void ClickBobEffect(float3 position, bool add);
  void SetPressed(float3 pos);
  void StopPressing(float velocity);
  void StopPressingNoVelocity();
  void UpdateShader() const;

  void OnFrame() override;

  float3 bobPos{0};
  float bobCurrent = 0;
  float bobVelocity = 0;
  double bobTime = 0;  ///< Of the next step, in unscaled seconds.
};

}  // namespace Isleforge
