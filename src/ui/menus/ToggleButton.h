#pragma once

#include "ui/UiMaster.h"
#include "ui/UpdateState.h"
#include "ui/widgets/ButtonAudio.h"

namespace Isleforge::Ui {

/// Makes the button on its object switch one of the stored settings, and shows that setting as a tick.
class ToggleButton : public Component, public UiMaster::IUiSetup, public ButtonAudio::IButtonAudioModifier {
 public:
  enum class Function { Unclear, InvertRotationX, InvertRotationY, PinUI, Fullscreen, vSync, antiAliasing };

  void Toggle();
  /// Makes the tick follow the stored setting.
  void ImportValue();

  void ModifyAudioData(ButtonAudio::AudioData& audioData, ButtonAudio::SoundType soundType) override;
  void OnStart(UiMaster& uiMaster) override { master = &uiMaster; }
  void OnSetup(UiMaster& uiMaster) override;

  UpdateState enabledState{1};
  SceneObject* tick = nullptr;
  const AudioClip* onClip = nullptr;
  const AudioClip* offClip = nullptr;
  Function function = Function::Unclear;

 private:
  /// Null, and an error, for a function that has none.
  bool* setting() const;

  UiMaster* master = nullptr;
};

/// Switches full screen for this run only; the stored setting stays as it is.
class FullscreenButton : public Component, public UiMaster::IUiSetup {
 public:
  void Button_Toggle0();

  void OnEnable() override;
  void OnSetup(UiMaster& master) override;

  CanvasGroup* tick = nullptr;
  UpdateState state;
};

}  // namespace Isleforge::Ui
