#pragma once

#include "ui/UiMaster.h"
#include "ui/UpdateState.h"
#include "ui/widgets/ButtonAudio.h"

namespace Isleforge::Ui {

/// Fades the two grid overlays in and out: where blocks go, and the quads that they stand between.
class GridButtons : public Component, public UiMaster::IUiSetup, public ButtonAudio::IButtonAudioModifier {
 public:
  void Button_Toggle0() { gridState0.SetTargetBool(!gridState0.targetBool()); }
  void Button_Toggle1() { gridState1.SetTargetBool(!gridState1.targetBool()); }

  void ModifyAudioData(ButtonAudio::AudioData& audioData, ButtonAudio::SoundType soundType) override;
  void OnSetup(UiMaster& master) override;

  CanvasGroup* tick0 = nullptr;
  CanvasGroup* tick1 = nullptr;
  UpdateState gridState0;
  UpdateState gridState1;
  const AudioClip* onClip = nullptr;
  const AudioClip* offClip = nullptr;
};

}  // namespace Isleforge::Ui
