#pragma once

#include "ui/UpdateState.h"
#include "ui/widgets/MenuNavigator.h"

namespace Isleforge::Ui {

/// A panel of controls that takes the place of the settings menu, over the dim.
class ControlsPanel : public Component, public UiMaster::IUiSetup, public GenericMenuNavigator::INavigableMenu {
 public:
  void Open();
  void Close(bool openSettingsMenu) override;
  UpdateState& GetMainUpdateState() override { return openState; }

  void OnSetup(UiMaster& master) override;

  UpdateState openState;
  MenuState menuState = MenuState::ControlBinding;  ///< Set while it is open.

 protected:
  UiMaster* master = nullptr;
};

/// A controls panel that closes itself on cancel and on the menu key.
class GenericControlsMenu : public ControlsPanel {
 public:
  void OnFrame() override;
};

}  // namespace Isleforge::Ui
