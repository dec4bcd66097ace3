#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Isleforge::Ui {

/// A developer's aid for tuning menu repeats, in no scene: it turns the menu stick into steps that quicken, logs them,
/// and moves its object by the progress toward the next one.
class GamepadStepper : public Component {
 public:
  /// The axes on which the stick may step.
  enum class Mode { none = 0, left = 1, right = 2, up = 4, down = 8, horizontal = 3, vertical = 12, free = 15 };

  void StartMoving() {}
  void StopMoving();

  void OnFrame() override;
  void OnDisable() override { StopMoving(); }

  Mode mode = Mode::none;
  int count = 0;  ///< Steps in this push.
  int2 step{0};   ///< Taken in this frame; y is up.

 private:
  void Begin(float2 stick);
  void Continue(float2 stick);
  void LogStep() const;

  float2 accumulator{0};
};

}  // namespace Isleforge::Ui
