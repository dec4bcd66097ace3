/*
 * Starting or stopping sets a target volume and wakes the component; OnFrame moves towards it,
 * then sleeps, and stops the source if the target was silence.
 */
#include "ui/overlays/MenuMusic.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Isleforge::Ui {

void MenuMusic::StartPlaying() {
  SetEnabled(true);
  targetVolume = 1;
  speed = 1;
  // Music still fading out keeps its clip and position and only rises again.
  if (audioSource->isPlaying()) return;
  if (!audioClips.empty()) audioSource->clip = AudioClip::PickRandom(audioClips);
  audioSource->Play();
  audioSource->volume = 1;
}

void MenuMusic::StartPlaying(const AudioClip* clip) {
  audioSource->clip = clip;
  StartPlaying();
}

void MenuMusic::StopPlaying(float timer) {
  SetEnabled(true);
  targetVolume = 0;
  // Volume per second: a timer of 4 gives 0.25.
  speed = 1 / timer;
}

void MenuMusic::OnSetup(UiMaster&) { audioSource = object().Get<AudioSource>(); }

void MenuMusic::OnFrame() {
  if (!audioSource) return;
  if (audioSource->volume != targetVolume) {
    audioSource->volume = MoveTowards(audioSource->volume, targetVolume, Time::deltaTime() * speed);
    return;
  }
  SetEnabled(false);
  if (targetVolume == 0) audioSource->Stop();
}

}  // namespace Isleforge::Ui
