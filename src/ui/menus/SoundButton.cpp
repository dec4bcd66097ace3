/*
 * Keeps the sound switch and the volume level together in one stored byte and passes them to the
 * mixer. The button and the slider both end in Store, which packs the byte, marks the settings
 * dirty if it changed and updates the mixer. The icons and bars follow soundState, so they animate
 * apart from the stored value.
 */
#include "ui/menus/SoundButton.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "persistence/SaveSystem.h"
#include "ui/shapes/DistanceField.h"
#include "ui/widgets/NavigableButton.h"
#include "ui/widgets/Slider.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {
namespace {

constexpr int maxLevel = 127;
// The bit above the level's seven: level 64 is stored as 192 with sound on and as 64 when muted,
// so muting keeps the level.
constexpr int soundOnBit = 128;

void ShowIcon(DistanceFieldSettings& icon, float amount) {
  icon.SetCutoff(0.6f * amount);
  icon.SetOutline(amount);
  icon.object().SetActive(amount > 0);
}

// The fill gains 0.3 with the sound on: from 0.7 to 1 for one bar, from 0.3 to 0.6 for the other.
void ShowBar(const RectTransform& bar, float mutedFill, float on) {
  auto& shape = *bar.object().GetInChildren<DistanceFieldSettings>(Inactive::Include);
  shape.SetFill(mutedFill + 0.3f * on);
  shape.SetOutline(0.4f + 0.6f * on);
}

}  // namespace

void SoundButton::Button_Toggle() {
  // Has to precede Store, which takes the switch's bit from this target.
  soundState.SetTargetBool(!soundState.targetBool());
  Store(storedVolume() & maxLevel);
}

void SoundButton::Button_Slider(float value) { Store(RoundToInt(Clamp01(value) * maxLevel)); }

// Turns the level into decibels: 127 gives 0, 64 about -6, and 0 gives -80, as the faintest gain
// keeps the logarithm finite. A muted byte ignores its level.
void SoundButton::UpdateVolume() {
  constexpr float faintestGain = 0.0001f;
  const float gain = Lerp(faintestGain, 1.f, static_cast<float>(storedVolume() & maxLevel) / maxLevel);
  AudioMixer::current().SetParameter(AudioMixer::masterVolume,
                                     storedVolume() & soundOnBit ? 20 * std::log10(gain) : AudioMixer::silentDecibels);
}

void SoundButton::OnSetup(UiMaster&) {
  slider = object().GetInChildren<Slider>(Inactive::Include);
  soundState.SnapTo(storedVolume() & soundOnBit ? 1 : 0).Subscribe([this](float on) { Show(on); });
  UiMaster::AddState(soundState);

  NavigableButton& entry = *object().Get<NavigableButton>();
  entry.onHorizontal.Add([this](int, float axis) {
    // A fully tilted stick moves the slider by 1 a second, in unscaled time, so a slowed game does
    // not slow it.
    if (const float push = Time::unscaledDeltaTime() * axis; push != 0) slider->SetValue(slider->GetValue() + push);
  });
  entry.onSubmit.Add([this] { Button_Toggle(); });
  master->onSettingsLoaded.Add([this] { OnSettingsLoaded(); });
}

uint8_t SoundButton::storedVolume() const { return master->worldMaster->saveSystem->settingsData.audioVolume; }

void SoundButton::Store(int level) {
  SaveSystem& saveSystem = *master->worldMaster->saveSystem;
  const auto volume = static_cast<uint8_t>(level | (soundState.targetBool() ? soundOnBit : 0));
  if (std::exchange(saveSystem.settingsData.audioVolume, volume) != volume) saveSystem.SetSettingsDirty();
  UpdateVolume();
}

void SoundButton::Show(float on) {
  ShowIcon(*distanceField0, 1 - on);
  ShowIcon(*distanceField1, on);
  slider->object().SetLocalScale({float2(slider->object().localScale()), 0.9f + 0.1f * on});
  ShowBar(*slider->sliderBackground0, 0.7f, on);
  ShowBar(*slider->sliderBackground1, 0.3f, on);
}

// The switch comes first: setting the slider stores the switch's state along with the level.
void SoundButton::OnSettingsLoaded() {
  soundState.SnapTo(storedVolume() & soundOnBit ? 1 : 0);
  // Levels survive the round trip: 51 / 127 times 127 rounds to 51 again, so loading does not by
  // itself make the settings dirty.
  slider->SetValue(static_cast<float>(storedVolume() & maxLevel) / maxLevel);
}

}  // namespace Isleforge::Ui
