#pragma once

#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Isleforge::Ui {

/// Chooses one of four ways to shade the town, and blends to it. Each button's first child marks it as chosen.
class ShadingButtons : public Component, public UiMaster::IUiSetup {
 public:
  void Button_Texture() { texState.SetTarget(1); }
  void Button_Lit() { litState.SetTarget(1); }
  void Button_Light() { lightState.SetTarget(1); }
  void Button_Stack() { stackState.SetTarget(1); }
  void SetShadingTarget(float tex, float light, float stack);
  /// One frame of the blend.
  void OnUpdate();
  void StepNavigateHorizontal(float, float) {}

  void OnStart(UiMaster& uiMaster) override { master = &uiMaster; }
  void OnSetup(UiMaster& uiMaster) override;

  BaseButton* textureButton = nullptr;
  BaseButton* litButton = nullptr;
  BaseButton* lightButton = nullptr;
  BaseButton* stackButton = nullptr;
  UpdateState texState, litState{1}, lightState, stackState;

 private:
  void BindMode(BaseButton& button, UpdateState& state, float3 shading);
  void Step(int direction);
  void ShowStackLayer(bool shown);

  UiMaster* master = nullptr;
  float4 shadingCurrent{0};
  float4 shadingTarget{0};
  bool isUpdating = false;
};

}  // namespace Isleforge::Ui
