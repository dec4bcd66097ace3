#pragma once

#include "ui/UiMaster.h"

namespace Isleforge::Ui {

/// Turns the keys and gamepad actions of play into camera moves, undo and redo, colour choices and opened menus.
class ActionInputManager : public Component, public UiMaster::IUiSetup {
 public:
  void OnSetup(UiMaster& master) override;
  void OnFrame() override;

  UiMaster* master = nullptr;

 private:
  void Zoom();
  void Orbit();
  void Move();
  void UndoOrRedo();
  void StepPalette();
  void TakePress();
};

}  // namespace Isleforge::Ui
