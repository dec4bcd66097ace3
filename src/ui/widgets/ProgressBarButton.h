#pragma once

#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Isleforge::Ui {

class CornerImage;

/// Makes the button on its object one that must be held: a bar fills meanwhile, and `onFull` is raised once a hold.
class ProgressBarButton : public Component, public UiMaster::IUiSetup {
 public:
  /// Call it in every frame in which the gamepad holds the button.
  void GamepadPress();

  void OnStart(UiMaster& master) override;
  void OnSetup(UiMaster& master) override;
  void OnFrame() override;
  /// A hold does not outlast the menu that it was made in.
  void OnDisable() override { pressedByGamepad = false; }

  float holdTime = 5;  ///< Unscaled seconds.
  Event<> onFull;
  CornerImage* bar = nullptr;
  BaseButton* baseButton = nullptr;
  UpdateState pressed{0, 12};

 private:
  void BeginHold();
  void KeepHolding();

  bool pressedByMouse = false;
  bool pressedByGamepad = false;
  bool hasBeenInvoked = false;
  double gamepadPressTime = 0;  ///< When the hold began, by either hand.
  int gamepadPressFrame = -2;
};

}  // namespace Isleforge::Ui
