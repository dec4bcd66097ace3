/*
 * Opening fades the panel in, dims the town and closes the side menu; closing undoes the fade and
 * the dim, but reopens the side menu only on request.
 */
#include "ui/menus/SettingsMenu.h"

#include "ui/menus/SideMenu.h"
#include "ui/overlays/Dim.h"

namespace Isleforge::Ui {

void SettingsMenu::Open() {
  openState.SetTarget(1);
  master->dim->SetState(Dim::State::Dim);
  master->sideMenu->Close();
}

void SettingsMenu::Close(bool openSideMenu) {
  openState.SetTarget(0);
  master->dim->SetState(Dim::State::Clear);
  if (openSideMenu) master->sideMenu->Open();
}

void SettingsMenu::OnSetup(UiMaster& uiMaster) {
  master = &uiMaster;
  master->AddMenuStateState(openState, MenuState::Settings);
  // The panel shrinks from 1.1 times its size to 1 as it appears.
  openState.Subscribe(*object().Get<CanvasGroup>()).SubscribeScale(object(), UpdateState::Axis::XY, 1.1f, 1);
  UiMaster::AddState(openState);
}

}  // namespace Isleforge::Ui
