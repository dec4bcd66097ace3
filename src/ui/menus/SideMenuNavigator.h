#pragma once

#include "ui/widgets/MenuNavigator.h"

namespace Isleforge::Ui {

/// Lets a gamepad move an arrow over the side menu's entries, and pan the camera while the menu is open.
class SideMenuNavigator : public MenuNavigator {
 public:
  void SelectButton(NavigableButton* button) override;
  void SetTargetsToButton() { SetTargetsToButton(selectedButton); }
  void SetTargetsToButton(const NavigableButton* button);

  void OnStart(UiMaster& uiMaster) override;
  void OnSetup(UiMaster& uiMaster) override;
  void OnFrame() override;

  UpdateState targetArrowY;  ///< In the space of the arrow's parent.
  UpdateState targetArrowX;  ///< 0 in place, 1 pulled out.
  UpdateState openState;

 private:
  void BindArrow();
  void Controls();

  bool isPanning = false;
};

}  // namespace Isleforge::Ui
