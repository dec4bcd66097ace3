/*
 * Two kinds of button with a tick. The first flips a stored setting chosen by its function,
 * applies it where the screen is concerned, and lets the tick follow the stored value, also after
 * the settings are loaded. The second switches the display directly and takes its tick from the
 * display's own state.
 */
#include "ui/menus/ToggleButton.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"
#include "persistence/SaveSystem.h"
#include "ui/widgets/BaseButton.h"
#include "world/BootMaster.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {

// The new value is the opposite of the tick's target, not of its animated position, so quick
// clicks alternate. A function without a setting changes nothing.
void ToggleButton::Toggle() {
  if (bool* value = setting()) {
    *value = !enabledState.targetBool();
    master->worldMaster->saveSystem->SetSettingsDirty();
    // These three take effect through a call on the hub; the inverted axes are only stored here.
    if (function == Function::Fullscreen) master->UpdateFullScreen();
    if (function == Function::vSync) master->UpdateVSync();
    if (function == Function::antiAliasing) master->UpdateAntialiasing();
  }
  ImportValue();
}

void ToggleButton::ImportValue() {
  if (const bool* value = setting()) enabledState.SetTargetBool(*value);
}

// The sound is chosen before the click takes effect.
void ToggleButton::ModifyAudioData(ButtonAudio::AudioData& audioData, ButtonAudio::SoundType soundType) {
  // A target that is on means this click will switch it off, hence the clip for off.
  if (soundType == ButtonAudio::SoundType::click) audioData.clip = enabledState.targetBool() ? offClip : onClip;
}

void ToggleButton::OnSetup(UiMaster&) {
  enabledState.SubscribeTick(*tick);
  object().Get<BaseButton>()->onClickAction.Add([this] { Toggle(); });
  master->onSettingsLoaded.Add([this] { ImportValue(); });
  // Snapped, so that the tick does not animate when the menu is first set up.
  UiMaster::AddState(enabledState.Snap());
}

// The pointer leads into the live settings, so writing through it changes them directly; the
// caller marks them dirty.
bool* ToggleButton::setting() const {
  SettingsData& settings = master->worldMaster->saveSystem->settingsData;
  switch (function) {
    case Function::InvertRotationX: return &settings.axis.rotationXInverted;
    case Function::InvertRotationY: return &settings.axis.rotationYInverted;
    case Function::Fullscreen: return &settings.fullscreen;
    case Function::vSync: return &settings.vSync;
    case Function::antiAliasing: return &settings.antiAliasing;
    case Function::Unclear:
    case Function::PinUI: break;
  }
  Log::Error("Not Implemented");
  return nullptr;
}

void FullscreenButton::Button_Toggle0() {
  Host& host = runtime().host;
  // Read before the switch, and the tick is set from it, so the tick does not depend on when the
  // display reports the change.
  const bool wasFullscreen = host.display.fullscreen;
  wasFullscreen ? host.SetFullscreen(false) : BootMaster::DoFullscreen();
  state.SetTargetBool(!wasFullscreen);
}

// The stored setting and its own toggle change the screen too, so it looks again whenever it comes into view.
void FullscreenButton::OnEnable() { state.SetTargetBool(runtime().host.display.fullscreen); }

void FullscreenButton::OnSetup(UiMaster&) {
  OnEnable();
  UiMaster::AddState(state.SubscribeTick(tick->object()));
}

}  // namespace Isleforge::Ui
