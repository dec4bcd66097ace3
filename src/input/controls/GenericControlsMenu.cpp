/*
 * Gives the controls pages their shared opening and closing, tied to the menu state and the dim,
 * and closes the generic page on the player's input.
 */
#include "input/controls/GenericControlsMenu.h"

#include "engine/input/InputPlayer.h"
#include "ui/menus/SettingsMenu.h"
#include "ui/overlays/Dim.h"

namespace Isleforge::Ui {

void ControlsPanel::OnSetup(UiMaster& uiMaster) {
  master = &uiMaster;
  openState.Subscribe(*object().Get<CanvasGroup>())
      .SubscribeScale(object(), UpdateState::Axis::XY, 1.1f, 1)
      .SubscribeToTarget(*this);
  master->AddMenuStateState(openState, menuState);
  UiMaster::AddState(openState);
}

void ControlsPanel::Open() {
  openState.SetTargetBool(true);
  // Closing the settings clears the dim, so that comes first.
  master->settingsMenu->Close(false);
  master->dim->SetState(Dim::State::Dim);
}

void ControlsPanel::Close(bool openSettingsMenu) {
  openState.SetTargetBool(false);
  // Settled before the settings open again, so the dim stays up on the way back and clears only
  // when leaving altogether.
  master->dim->SetState(openSettingsMenu ? Dim::State::Dim : Dim::State::Clear);
  if (openSettingsMenu) master->settingsMenu->Open();
}

void GenericControlsMenu::OnFrame() {
  // Cancel returns to the settings, but not while a control is being listened for.
  if (master->player->Pressed("UiCancel") && !HasAny(master->menuState, MenuState::ControlListening)) {
    Close(true);
  } else if (master->player->Pressed("Toggle Menu")) {
    Close(false);
  }
}

}  // namespace Isleforge::Ui
