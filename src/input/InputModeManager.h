#pragma once

#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Isleforge::Ui {

/// Follows whichever hand was used last, gamepad or pointer, and says so in the menu-state word.
class InputModeManager : public Component, public UiMaster::IUiSetup {
 public:
  enum class Mode { None, Gamepad, TouchAndMouse };

  void SetState(Mode newMode);

  void OnSetup(UiMaster& master) override;
  void OnFrame() override;

  UpdateState gamepadState;
  UpdateState touchAndMouseState;
  Mode mode = Mode::None;
};

}  // namespace Isleforge::Ui
