#pragma once

namespace Isleforge {

/// Sets the speed of game time: the dim's scale times the slow-motion scale.
class TimeManager {
 public:
  static float dimScale();
  static void SetDimScale(float scale);
  static void SetRecordingScale(float scale) { SetDimScale(scale); }

  static bool slowmo();
  static void SetSlowmo(bool slowmo);
  static float slowmoScale() { return slowmo() ? 0.25f : 1; }

  static void UpdateTime();
};

}  // namespace Isleforge
