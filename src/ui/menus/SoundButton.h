#pragma once

#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Isleforge::Ui {

class DistanceFieldSettings;
class Slider;

/// The sound switch and the volume slider below its object.
class SoundButton : public Component, public UiMaster::IUiSetup {
 public:
  void Button_Toggle();
  void Button_Slider(float value);
  /// Gives the mixer the stored volume.
  void UpdateVolume();

  void OnStart(UiMaster& uiMaster) override { master = &uiMaster; }
  void OnSetup(UiMaster& uiMaster) override;

  DistanceFieldSettings* distanceField0 = nullptr;  ///< The icon for silence.
  DistanceFieldSettings* distanceField1 = nullptr;  ///< The icon for sound.
  UpdateState soundState{1};

 private:
  uint8_t storedVolume() const;
  void Store(int level);
  void Show(float on);
  void OnSettingsLoaded();

  UiMaster* master = nullptr;
  Slider* slider = nullptr;
};

}  // namespace Isleforge::Ui
