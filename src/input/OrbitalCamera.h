#pragma once

#include "engine/core/Shapes.h"
#include "ui/UiMaster.h"

namespace Engine {
class Camera;
}

namespace Isleforge::Ui {

/// Places the world camera. It orbits a pivot within the town's bounds at a distance that follows the town's size;
/// zooming out also narrows the lens. Operations set targets, and one step late in each frame eases toward them.
class OrbitalCamera : public Component, public UiMaster::IUiSetup {
 public:
  /// A box of fractional cube coordinates.
  struct HexBox {
    bool isPoint() const { return c0 == c1; }
    float3 c0{0}, c1{0};
  };

  static constexpr float maxAngle = 88;

  /// Degrees of yaw and pitch, at once.
  void RotateCamera(float2 delta);
  /// Starts a fling, in degrees a second.
  void SetRotationSpeed(float2 delta);
  void StopRotation() { rotationSpeedX = rotationSpeedY = 0; }
  /// Drags the town under a screen point; both are in pixels.
  void PanCamera(float2 pos, float2 delta2);
  /// Moves the pivot to the camera's right, up and forward; each from -1 to 1.
  void WASDCamera(float3 delta);
  void Focus(float3 pos);
  /// Multiplies the distance, at once.
  void PinchZoom(float multiplier);
  /// For these two a positive `delta` comes closer.
  void ScrollZoom(float delta);
  void GamepadZoom(float delta);

  void BoundsUpdated();
  void SetBounds();
  void Save(SaveData& town) const;
  void Load(const SaveData& town);

  /// A pan is a place in the town as fractions: of its bounds along the cube axes x and y, and of its height.
  static float3 GetWorldPos(float3 pan, const HexBox& bounds, float height);
  static float3 GetRelativePos(float3 worldPos, const HexBox& bounds, float height);
  /// Keeps the pan's target on the same spot of the world.
  void RemapPans(const HexBox& oldBounds, const HexBox& newBounds, float oldHeight, float newHeight);
  float GetMinAngle(float dist) const;

  void OnStart(UiMaster& master) override;
  void OnSetup(UiMaster& master) override;
  void OnLateFrame() override;

  UiMaster* master = nullptr;
  Camera* cam = nullptr;
  Camera* skyBoxCam = nullptr;

  float zoomTarget = 0.5f;  ///< From 0, nearest, to 1.
  float zoomCurrent = 0.5f;
  float rotationY = 0;     ///< Yaw, in turns.
  float rotationX = 0.5f;  ///< Pitch: 0 with the camera on the water, 1 at `maxAngle`.
  float panHexCurrentX = 0.5f, panHexCurrentY = 0.5f, panHeightCurrent = 0.5f;
  float panHexTargetX = 0.5f, panHexTargetY = 0.5f, panHeightTarget = 0.5f;
  float rotationSpeedX = 0, rotationSpeedY = 0;  ///< Of `rotationX` and `rotationY`, a second.
  HexBox boundsCurrent, boundsTarget;
  float heightCurrent = 0, heightTarget = 0;
  float anyVoxelsCurrent = 0;
  float minRadius = 3.5f;
  bool snap = true;  ///< The next step jumps to the targets.

  // Written by each step.
  float currentDist = 0;
  float nonDollyDist = 0;  ///< The distance before it is corrected for the lens; zooming is measured in it.
  float distMin = 0, distMax = 0;

 private:
  void Ease();
  void Spin();
  float FramingRadius() const;
  void Place(float fieldOfView, float aspect);

  float3 pivot() const;
  float pitchRange() const { return maxAngle - GetMinAngle(-currentDist); }
  float ZoomFor(float multiplier) const { return InverseLerp(distMin, distMax, nonDollyDist * multiplier); }
  void PanTown(const Ray& from, const Ray& to);
  void PanOpenWater(const Ray& from, const Ray& to);
  /// Moves the two fractions by a world offset, within the bounds.
  void MovePan(float& panX, float& panY, float3 offset) const;
  void FollowEmptyCenter();
};

}  // namespace Isleforge::Ui
