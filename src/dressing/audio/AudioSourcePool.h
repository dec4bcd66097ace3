#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/FunctionRef.h"
#include "world/Isleforge.h"

namespace Isleforge::Audio {

/// A fixed set of sources that are handed out in turn, so the oldest sound is cut when they run out.
class AudioSourcePool : public Component {
 public:
  /// Makes `count` sources as children of its object, each set up by `configure`.
  void Fill(FunctionRef<void(AudioSource&)> configure);

  /// Stopped, centred, and at its natural pitch and full volume.
  AudioSource& GetAudioSource();

  int index = 0;
  int count = 16;

 private:
  std::vector<AudioSource*> sources;
};

}  // namespace Isleforge::Audio
