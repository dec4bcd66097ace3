#pragma once

#include "ui/widgets/MenuNavigator.h"

namespace Isleforge::Ui {

/// The panel of settings, over the dimmed town.
class SettingsMenu : public Component, public UiMaster::IUiSetup, public GenericMenuNavigator::INavigableMenu {
 public:
  void Open();
  void Close(bool openSideMenu) override;
  UpdateState& GetMainUpdateState() override { return openState; }

  void OnSetup(UiMaster& uiMaster) override;

  UpdateState openState;

 private:
  UiMaster* master = nullptr;
};

}  // namespace Isleforge::Ui
