#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "world/Isleforge.h"

namespace Isleforge::Audio {

/// The interface's sources, handed out in turn. They exist from the start, as menus sound before the world is active.
class UiAudio : public Component {
 public:
  /// Makes the pool's sources as children of its object.
  void Fill();

  /// As its last user left it.
  AudioSource& GetAudioSource();
  AudioSource& Play(const AudioClip* clip, bool randomizePitch);

  int index = 0;

 private:
  std::vector<AudioSource*> sources;
};

}  // namespace Isleforge::Audio
