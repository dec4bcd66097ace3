#pragma once

#include "engine/canvas/CanvasElement.h"
#include "ui/UiMaster.h"

namespace Isleforge::Ui {

/// Shows which part of the screen a screenshot will hold: an opening beside the side menu, and four margins round it.
class ScreenshotFrame : public CanvasElement, public UiMaster::IUiSetup {
 public:
  /// The opening takes these proportions.
  void SetSize(int pictureWidth, int pictureHeight);
  void UpdateSize();
  /// In this rectangle's own space.
  void SetRect(RectTransform& rt, float minX, float maxX, float minY, float maxY) const;

  void OnStart(UiMaster& uiMaster) override { master = &uiMaster; }
  void OnSetup(UiMaster& uiMaster) override;

  RectTransform* center = nullptr;
  RectTransform* top = nullptr;
  RectTransform* bottom = nullptr;
  RectTransform* left = nullptr;
  RectTransform* right = nullptr;
  int width = 1920;
  int height = 1080;

 private:
  UiMaster* master = nullptr;
};

}  // namespace Isleforge::Ui
