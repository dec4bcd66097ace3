#pragma once

#include "engine/canvas/text/Text.h"
#include "ui/UiMaster.h"

namespace Isleforge::Ui {

/// The undo and redo buttons with their counts of steps. Held for a second, they repeat.
class UndoRedoButtons : public Component, public UiMaster::IUiSetup {
 public:
  void OnQueueChange(int undoCount, int redoCount);
  // The buttons act through their click actions.
  void Button_Undo() {}
  void Button_Redo() {}

  void OnStart(UiMaster& uiMaster) override;
  void OnSetup(UiMaster& uiMaster) override;
  void OnFrame() override;

  Text* undoSteps = nullptr;
  Text* redoSteps = nullptr;
  BaseButton* undoButton = nullptr;
  BaseButton* redoButton = nullptr;

 private:
  struct Hold {
    bool isDown = false;
    bool hasRepeated = false;
    double repeatTime = 0;  ///< Unscaled.
  };
  using Command = bool (Maker::*)();

  void Bind(BaseButton& button, Hold& hold, Command command);
  void Repeat(BaseButton& button, Hold& hold, Command command);
  void Run(BaseButton& button, Command command);

  UiMaster* master = nullptr;
  Hold undoHold;
  Hold redoHold;
};

}  // namespace Isleforge::Ui
