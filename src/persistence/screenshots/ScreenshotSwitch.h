#pragma once

#include <array>

#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Isleforge::Ui {

class ScreenshotFrame;

/// A simpler screenshot panel, with three fixed frame sizes, for a platform that takes the picture by its own means.
/// The desktop's scene has `ScreenshotButtons` in its place.
class ScreenshotSwitch : public Component, public UiMaster::IUiSetup {
 public:
  void Button_One() { frameOneState.SetTarget(1); }
  void Button_Two() { frameTwoState.SetTarget(1); }
  void Button_Three() { frameThreeState.SetTarget(1); }
  void Button_ToggleFrame() {}
  void Button_ScreenshotPNG() {}
  void SetFrameSizes() {}

  /// The frame takes `frameTarget` once `buttonsCurrent` has eased to these values.
  void SetFrameTarget(float buttonOne, float buttonTwo, float buttonThree);
  void OnUpdate();

  void OnStart(UiMaster& master) override;
  void OnSetup(UiMaster& master) override;

  ScreenshotFrame* frame = nullptr;
  CanvasGroup* frameCanvasGroup = nullptr;
  CanvasGroup* frameCanvasGroup1 = nullptr;
  CanvasGroup* cornersCanvasGroup = nullptr;
  BaseButton* screenshotButton = nullptr;
  // The first child of each holds the graphic that marks it as chosen.
  BaseButton* frameButtonOne = nullptr;
  BaseButton* frameButtonTwo = nullptr;
  BaseButton* frameButtonThree = nullptr;
  std::array<int2, 3> frameSizes{{{1080, 1920}, {1080, 1080}, {1920, 1080}}};

  UpdateState frameState;
  UpdateState frameOneState{0};
  UpdateState frameTwoState{1};
  UpdateState frameThreeState{0};

 private:
  void BindFrameButton(BaseButton& button, UpdateState& state, float3 shape, int2 size);

  float4 buttonsCurrent{0};
  float4 buttonsTarget{0};
  int2 frameTarget{0};
  bool isUpdating = false;
};

}  // namespace Isleforge::Ui
