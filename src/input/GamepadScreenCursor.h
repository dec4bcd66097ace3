#pragma once

#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Isleforge::Ui {

/// The pointer of gamepad play. The left stick moves it, and pans the camera at the edge of its field; holding a button
/// keeps adding or removing as it sweeps.
class GamepadScreenCursor : public Component, public UiMaster::IUiSetup {
 public:
  /// Pans the camera by the left stick, for while the cursor itself is put away.
  void Pan();
  /// An idle cursor fades at once.
  void OnCameraRotate() { disappearTime = 0; }
  /// In screen pixels.
  float2 position() const;

  void OnSetup(UiMaster& master) override;
  void OnFrame() override;

  RectTransform* field = nullptr;
  RectTransform* cursor = nullptr;  ///< This and `arrow` have canvas groups.
  RectTransform* arrow = nullptr;   ///< Drawn pointing right.
  RectTransform* arrowScale = nullptr;
  UpdateState openState;
  UpdateState visibleState;
  UpdateState arrowState;
  bool isAdding = false;  ///< A held button is laying blocks in this frame.

 private:
  void OnMenuStateChange(MenuState old, MenuState word);
  float2 stick() const;
  float2 StepFor(float2 stick) const;
  float2 KeepInField(float2 point) const;
  /// True if the move panned the camera.
  bool Move(float2 step);
  void StayVisible();
  void Pick();
  void BeginHold(bool adds);
  void KeepAdding(float2 stick);
  void KeepRemoving(bool sweeping);
  void CountAction();

  UiMaster* master = nullptr;
  int actionCount = -1;  ///< In the present hold; -1 without one.
  float actionT = 0;     ///< Grows through a hold, and starts again with each action.
  double disappearTime = 0;
};

}  // namespace Isleforge::Ui
