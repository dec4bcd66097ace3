#pragma once

#include <filesystem>

#include "engine/canvas/text/InputField.h"
#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Isleforge {
class SettingsData;
}

namespace Isleforge::Ui {

class ScreenshotFrame;

/// The screenshot panel of the side menu: the button, the picture's size, and a folder. Pictures go to the
/// persistent-data folder whichever folder is chosen, so the scene keeps the folder's controls hidden.
class ScreenshotButtons : public Component, public UiMaster::IUiSetup {
 public:
  static constexpr int minSize = 16;
  static constexpr int maxSize = 4096;

  void Button_ScreenshotPNG();
  void Button_InputUpdated();
  void Button_PathUpdated();
  void Button_SetPath();
  /// Shows the default folder, and gives it.
  std::string ResetPath();
  void OnFolderBrowsingComplete(bool selected, const std::string& singleFolder);

  void OnStart(UiMaster& uiMaster) override { master = &uiMaster; }
  void OnSetup(UiMaster& uiMaster) override;

  ScreenshotFrame* frame = nullptr;
  CanvasGroup* frameCanvasGroup = nullptr;   ///< The shade round the opening.
  CanvasGroup* frameCanvasGroup1 = nullptr;  ///< The line round it.
  CanvasGroup* cornersCanvasGroup = nullptr;
  BaseButton* screenshotButton = nullptr;
  InputField* widthInput = nullptr;
  InputField* heightInput = nullptr;
  InputField* pathInput = nullptr;

  UpdateState frameState;
  UpdateState sideDimState;
  UpdateState errorWidth{0, errorFadeSpeed};
  UpdateState errorHeight{0, errorFadeSpeed};
  UpdateState errorPath{0, errorFadeSpeed};
  int width = 1920;
  int height = 1080;
  Event<const std::filesystem::path&> onSaved;

 private:
  static constexpr float errorFadeSpeed = 4;

  SettingsData& settings() const;
  void BindOverlay();
  void ShowSettings();
  void StoreFolder(const std::string& folder);
  std::filesystem::path PictureFolder() const;
  bool FolderExists(const std::string& folder) const;

  UiMaster* master = nullptr;
};

}  // namespace Isleforge::Ui
