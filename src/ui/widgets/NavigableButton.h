#pragma once

#include "engine/canvas/CanvasElement.h"
#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Isleforge::Ui {

/// An entry that a gamepad can select in a menu.
class NavigableButton : public CanvasElement, public UiMaster::IUiSetup {
 public:
  /// Clicks the button on its object, if there is one, and then raises `onSubmit`.
  void OnSubmit();
  void OnHorizontal(int step, float axis) { onHorizontal(step, axis); }
  void OnSelectedUpdate() { onSelectedUpdate(); }
  /// Where a selector points, in the space of `frame`: the middle of the first child, or of the entry if it has none.
  float2 CenterIn(const RectTransform& frame) const;

  void OnSetup(UiMaster&) override { UiMaster::AddState(selectedState); }

  UpdateState selectedState;
  Event<> onSubmit;
  Event<> onSelectedUpdate;
  /// In every frame of a sideways push, with the axis; the step is -1 or 1 at the repeat rate and 0 in between.
  Event<int, float> onHorizontal;
};

/// Marks an object; it does nothing.
class ButtonNavigator : public Component {};

}  // namespace Isleforge::Ui
