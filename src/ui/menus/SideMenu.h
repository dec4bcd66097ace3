#pragma once

#include "engine/canvas/Graphic.h"
#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Engine {
class AudioClip;
}

namespace Isleforge::Ui {

class SimpleMessage;

/// The panel of commands that slides in from the right edge, and the tab that opens and closes it.
class SideMenu : public CanvasElement, public UiMaster::IUiSetup {
 public:
  void Open() { openState.SetTarget(1); }
  void Close() { openState.SetTarget(0); }
  void Toggle() { openState.SetTargetBool(!openState.targetBool()); }

  void Button_SideButton() { Toggle(); }
  void Button_New(BaseButton& button);
  void Button_Load();
  void Button_ExportObj(BaseButton& button);
  void Button_Quit_Down() {}
  /// Writes the town and the settings, and then ends the game.
  void Button_Quit_Full(BaseButton& button);
  void RemoveLayouts(bool /*isBuild*/) {}

  void OnStart(UiMaster& uiMaster) override;
  void OnSetup(UiMaster& uiMaster) override;

  RectTransform* sideTransform = nullptr;  ///< The panel; its pivot is on its right edge.
  RectTransform* iconNotch = nullptr;      ///< Reaches from the tab across the screen's unsafe margin.
  UpdateState openState;
  UpdateState sideButtonState;
  Graphic* sideButtonOpen = nullptr;  ///< The tab's icon while the panel is open.
  Graphic* sideButtonClose = nullptr;
  CanvasGroup* tabCanvasGroup = nullptr;
  CanvasGroup* sideCanvasGroup = nullptr;
  const AudioClip* openClip = nullptr;            ///< Heard on closing.
  const AudioClip* closeClip = nullptr;           ///< Heard on opening.
  RectTransform* trimAndIconContainer = nullptr;  ///< Raised off the screen while a gamepad plays.
  SimpleMessage* newSaveGameMessage = nullptr;

 private:
  void Slide(float openness);
  void OnOpenTargetChange(float target);
  void TurnSideButton(float openness);
  void HideUnderDim();

  UiMaster* master = nullptr;
  float iconNotchDefaultSize = 0;
};

}  // namespace Isleforge::Ui
