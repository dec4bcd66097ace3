#pragma once

#include "world/Isleforge.h"

namespace Isleforge {

/// Hold-to-repeat: fires at once, then a few times slowly, then fast. Each owner keeps a copy of a preset.
class RapidButton {
 public:
  static const RapidButton undoRedo;
  static const RapidButton palette;
  static const RapidButton uiNavigation;

  /// Speeds are repeats a second; the first `countThreshold` repeats are the slow ones.
  constexpr RapidButton(float slowSpeed, float fastSpeed, int countThreshold)
      : countThreshold(countThreshold), slowSpeed(slowSpeed), fastSpeed(fastSpeed) {}

  /// Call it in every frame of a hold; true when the action fires. `intensity` scales the rate.
  bool Press(float intensity = 1);
  /// The next repeat comes one period late.
  void SkipRepeat() { t -= 1; }

 private:
  int lastFrame = 0;
  int count = 0;
  float t = 0;
  int countThreshold;
  float slowSpeed;
  float fastSpeed;
};

inline constexpr RapidButton RapidButton::undoRedo{2, 10, 2};
inline constexpr RapidButton RapidButton::palette{3, 6, 2};
inline constexpr RapidButton RapidButton::uiNavigation{2, 6, 2};

}  // namespace Isleforge
