#pragma once

#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Isleforge::Ui {

/// The page that shows what the gamepad's controls do, over a dark screen.
class ControlLegend : public Component, public UiMaster::IUiSetup {
 public:
  void Open();
  /// Brings the side menu back if it was open before.
  void Close();

  void OnSetup(UiMaster& master) override;
  void OnFrame() override;

  UpdateState openState;

 private:
  UiMaster* master = nullptr;
  bool wasSideMenuOpen = false;
};

}  // namespace Isleforge::Ui
