/*
 * Runs a damped spring and sends its position and displacement to the shaders. A click or release
 * sets the velocity and enables the component, and OnFrame then steps the spring until it rests
 * and disables itself.
 */
#include "dressing/effects/VoxelBobEffect.h"

#include "engine/core/Time.h"
#include "engine/render/PropertyBlock.h"

namespace Isleforge {
namespace {

// The spring takes steps of a fixed length, so it swings alike at any frame rate.
constexpr double stepSeconds = 0.04;
constexpr float stiffness = 0.6f;
constexpr float damping = 0.4f;
constexpr float clickKick = 0.4f;
constexpr float atRest = 0.001f;

}  // namespace

void VoxelBobEffect::ClickBobEffect(float3 position, bool add) {
  bobPos = position;
  StopPressing(add ? clickKick : -clickKick);
}

void VoxelBobEffect::SetPressed(float3 pos) {
  SetEnabled(false);
  bobPos = pos;
  UpdateShader();
}

void VoxelBobEffect::StopPressing(float velocity) {
  bobVelocity = velocity;
  StopPressingNoVelocity();
}

void VoxelBobEffect::StopPressingNoVelocity() {
  // Without this the next frame would step through all the time spent disabled.
  bobTime = Time::unscaledTime();
  SetEnabled(true);
}

void VoxelBobEffect::UpdateShader() const {
  static const PropertyId pressPosAmountId("_PressPosAmount");
  ShaderGlobals().SetVector(pressPosAmountId, float4(bobPos, bobCurrent));
}

void VoxelBobEffect::OnFrame() {
  for (; bobTime < Time::unscaledTime(); bobTime += stepSeconds) {
    // A kick of 0.4 from rest moves it to 0.4 and leaves velocity 0.16; the next step moves it to
    // 0.32.
    bobVelocity -= stiffness * bobCurrent;
    bobCurrent += bobVelocity;
    bobVelocity *= damping;
  }
  // Both are tested, as the displacement alone is also small when swinging through zero.
  if (std::abs(bobVelocity) + std::abs(bobCurrent) < atRest) {
    bobVelocity = bobCurrent = 0;
    SetEnabled(false);
  }
  UpdateShader();
}

}  // namespace Isleforge
