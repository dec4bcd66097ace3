/*
 * Opens the legend in place of the side menu and darkens the screen, then puts both back on
 * closing. The shared menu state closes it when another blocking menu appears.
 */
#include "input/controls/ControlLegend.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/input/InputPlayer.h"
#include "ui/menus/SideMenu.h"
#include "ui/overlays/Dim.h"

namespace Isleforge::Ui {

void ControlLegend::OnSetup(UiMaster& uiMaster) {
  master = &uiMaster;
  openState.Subscribe(*object().Get<CanvasGroup>())
      .SubscribeScale(object(), UpdateState::Axis::XY, 1.05f, 1)
      .SubscribeToTarget(*this);
  master->SubscribeToMenuState([this](MenuState old, MenuState word) {
    constexpr MenuState otherMenus = MenuState::KeyInputBlockingMask & ~MenuState::ControlLegend;
    // The legend must be in the old word too, so the very change that opens it cannot close it.
    if (HasAny(old, MenuState::ControlLegend) && HasAny(word, otherMenus)) Close();
  });
  master->AddMenuStateState(openState, MenuState::ControlLegend);
  UiMaster::AddState(openState);
}

void ControlLegend::Open() {
  // Read before the side menu is told to close, since `Close` relies on it to restore that menu.
  wasSideMenuOpen = master->sideMenu->openState.targetBool();
  master->sideMenu->Close();
  openState.SetTargetBool(true);
  master->dim->SetState(Dim::State::Dark);
}

void ControlLegend::Close() {
  // Each change of the menus below asks for this again.
  if (!openState.targetBool()) return;
  openState.SetTargetBool(false);
  if (wasSideMenuOpen) master->sideMenu->Open();
  master->dim->SetState(Dim::State::Clear);
}

void ControlLegend::OnFrame() {
  const InputPlayer& player = *master->player;
  if (player.Pressed("UiCancel") || player.Pressed("Toggle Menu") || player.Pressed("Toggle Legend")) Close();
}

}  // namespace Isleforge::Ui
