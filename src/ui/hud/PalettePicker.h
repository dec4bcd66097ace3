#pragma once

#include "engine/canvas/Graphic.h"
#include "ui/UpdateState.h"
#include "ui/hud/PaletteMenu.h"
#include "ui/widgets/ButtonAudio.h"

namespace Isleforge::Ui {

class CornerImage;

/// One swatch of the palette, on an object with a button.
class PalettePicker : public Component, public PaletteMenu::IPaletteSetup, public ButtonAudio::IButtonAudioModifier {
 public:
  void OnClicked() { object().GetInParents<PaletteMenu>()->SelectPicker(this); }

  void OnSetup() override;
  void ModifyAudioData(ButtonAudio::AudioData& audioData, ButtonAudio::SoundType) override { audioData.pitch = pitch; }

  CornerImage* fg = nullptr;  ///< The colour.
  Graphic* bg = nullptr;      ///< The ring round the selected one.
  UpdateState selectedState;
  float pitch = 1;

 private:
  void Show(float selected);
};

}  // namespace Isleforge::Ui
