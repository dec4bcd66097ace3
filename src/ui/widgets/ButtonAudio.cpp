/*
 * Builds a sound by letting modifiers edit one AudioData in turn, then plays it from a pooled
 * source. Play gathers them from the object up to the root and applies them in reverse, so the
 * nearest edits last and can override what its ancestors set.
 */
#include "ui/widgets/ButtonAudio.h"

#include "dressing/audio/UiAudio.h"
#include "engine/core/Random.h"
#include "ui/UiMaster.h"
#include "utility/ListPool.h"
#include "world/TimeManager.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {
namespace {

bool Covers(ButtonAudio::SoundType own, ButtonAudio::SoundType requested) {
  return own == ButtonAudio::SoundType::all || own == requested;
}

}  // namespace

void ButtonAudio::Play(const SceneObject& object, SoundType soundType, float volume) {
  if (!object.activeInHierarchy()) return;

  PooledList<IButtonAudioModifier*> modifiers;
  const UiMaster* master = nullptr;
  for (const SceneObject* level = &object; level; level = level->parent()) {
    level->ForEach<IButtonAudioModifier>([&](IButtonAudioModifier& modifier) { modifiers.push_back(&modifier); });
    // The walk doesn't stop at the first hit, so the outermost UiMaster wins.
    if (const auto* found = level->Get<UiMaster>()) master = found;
  }

  AudioData sound{.volume = volume};
  while (!modifiers.empty()) {
    modifiers.back()->ModifyAudioData(sound, soundType);
    modifiers.pop_back();
  }
  if (!sound.clip || !master) return;

  AudioSource& source = master->worldMaster->uiAudioSourcePool->GetAudioSource();
  source.clip = sound.clip;
  source.pitch = sound.pitch * TimeManager::slowmoScale();
  source.volume = sound.volume;
  source.Play();
}

void ButtonAudio_Clip::ModifyAudioData(ButtonAudio::AudioData& audioData, ButtonAudio::SoundType requested) {
  // A null clip on a near modifier replaces an inherited one and so silences the sound.
  if (Covers(soundType, requested)) audioData.clip = clip;
}

void ButtonAudio_Pitch::ModifyAudioData(ButtonAudio::AudioData& audioData, ButtonAudio::SoundType requested) {
  // Add varies the pitch so far, by default from 1 to between 0.9 and 1.1; Set discards it.
  if (Covers(soundType, requested))
    audioData.pitch = (mode == Mode::Add ? audioData.pitch : 0) + Random::Range(min, max);
}

}  // namespace Isleforge::Ui
