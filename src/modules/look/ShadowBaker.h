#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Gradient.h"
#include "world/Isleforge.h"

namespace Isleforge {

/// Switches its camera off after each render, so that each request gives exactly one.
class ShadowBakerCamera : public Component {
 public:
  void OnCreate() override;

  Camera* cam = nullptr;
};

/// Owns the sun: where it stands, its colours, the lamps that come on when it is down, and the map of the shadows that
/// it casts. Requests are flags that are served late in the frame, so many of them cost one render.
class ShadowBaker : public Component {
 public:
  void OnStart();
  void OnLateFrame() override;

  void BakeShadow();
  void SetFramingDirty() { framingDirty = true; }
  /// The town is about to be rebuilt: the sun jumps to its target.
  void OnBuilt();

  // The player's moves, in the units of `target`.
  void SetAngle(float2 angle);
  void SetX(float azimuth) { SetAngle({azimuth, target.y}); }
  void SetY(float height) { SetAngle({target.x, height}); }
  void RotateAngle(float2 delta);

  void Save(SaveData& saveData) const;
  void Load(const SaveData& saveData);

  WorldMaster* master = nullptr;
  Camera* cam = nullptr;
  SceneObject* shadowPlane = nullptr;  ///< 10 units across; it is kept on the water under the shadows.
  const Shader* shader = nullptr;
  int resolution = 512;
  Gradient sunColor, shadowColor, bgColor;  ///< By the sun's height.
  std::unique_ptr<Texture> noiseTex;
  std::unique_ptr<Texture> lampTex;
  std::unique_ptr<RenderTarget> tex0;

  // x is the azimuth in turns; y is the height, from 0 (night) to 1 (overhead).
  float2 current{0};  ///< As shown.
  float2 target{0};   ///< As set and saved.
  float lamps = 0;    ///< From -1 (off) to 1 (on).
  int count = 0;      ///< Voxels, at the last framing.
  Event<> onNewSunAngle;

  bool framingDirty = false;
  bool angleDirty = false;
  bool snap = false;
  bool shouldBake = false;

 private:
  void EaseSun();
  void MaybeUpdateAngle();
  void MaybeUpdateFraming();
  Bounds MeasureTown(const Quaternion& worldToSun);
  void FrameCamera(const Bounds& box);
  void PlaceShadowPlane(const Bounds& box);
  void UpdateLamps();
};

}  // namespace Isleforge
