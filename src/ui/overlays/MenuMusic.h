#pragma once

#include "engine/audio/AudioSource.h"
#include "ui/UiMaster.h"

namespace Isleforge::Ui {

/// Plays music on the audio source of its object: it starts at full volume and fades out.
class MenuMusic : public Component, public UiMaster::IUiSetup {
 public:
  /// One of `audioClips`, or the source's own. Music that is still fading out comes back instead.
  void StartPlaying();
  void StartPlaying(const AudioClip* clip);
  /// `timer` is the length of a fade from full volume, in seconds of game time.
  void StopPlaying(float timer);

  void OnSetup(UiMaster& master) override;
  void OnFrame() override;

  AudioSource* audioSource = nullptr;
  AudioClips audioClips;

 private:
  float targetVolume = 0;
  float speed = 1;
};

}  // namespace Isleforge::Ui
