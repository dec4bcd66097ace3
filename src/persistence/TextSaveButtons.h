#pragma once

#include "ui/UiMaster.h"

namespace Isleforge::Ui {

class SimpleMessage;

/// The two buttons that pass a town through the system clipboard as text.
class TextSaveButtons : public Component, public UiMaster::IUiSetup, public IOnScenePostProcess {
 public:
  void Button_CopyToClipboard();
  /// Text that is no town only brings up a message.
  void Button_LoadFromClipboard(BaseButton& button);

  void OnStart(UiMaster& uiMaster) override { master = &uiMaster; }
  void OnScenePostProcess(bool isBuild, TargetPlatform platform) override;

  std::string lastSaveString;
  SimpleMessage* copyMessage = nullptr;
  SimpleMessage* loadMessage = nullptr;

 private:
  UiMaster* master = nullptr;
};

}  // namespace Isleforge::Ui
