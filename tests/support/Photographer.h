#pragma once

#include "support/Picture.h"
#include "support/TestGame.h"

namespace Isleforge {

/// Takes pictures of a running game's town through the player's camera, at full quality and with the interface hidden.
/// Angles are degrees.
class Photographer {
 public:
  explicit Photographer(TestGame& game);

  /// The yaw from which the town looks widest, with its taller side at the back.
  float BroadsideYaw() const;
  /// Zooms so that the whole town just fits.
  void FrameTown(float yaw, float pitch);
  /// Zooms right in on the buildings nearest to the camera.
  void FrameFront(float yaw, float pitch);
  /// Looks into the town's courtyard or lane, and gives the yaw that it chose; nothing unless there is just one such.
  std::optional<float> FrameNook();
  /// `azimuth` is where the light goes to, measured like a yaw. A `height` of 0 is night, and 1 noon.
  void SetSun(float azimuth, float height);

  /// Waits for the sun, the lamps and the camera to come to rest, and draws one frame.
  Image Shoot();

 private:
  std::vector<float3> BlockPositions() const;
  bool IsSeenFrom(float3 point, float yaw, float pitch) const;
  std::vector<float3> SecludedSpots() const;
  void Aim(float3 pivot, float yaw, float pitch, float halfHeight);

  TestGame& game;
};

}  // namespace Isleforge
