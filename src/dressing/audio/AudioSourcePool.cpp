/*
 * Keeps a ring of child sources and hands them out in turn, each stopped and reset first, so Fill
 * has to run before the first request.
 */
#include "dressing/audio/AudioSourcePool.h"

#include "engine/scene/SceneObject.h"

namespace Isleforge::Audio {

void AudioSourcePool::Fill(FunctionRef<void(AudioSource&)> configure) {
  for (int i = 0; i < count; ++i) configure(*sources.emplace_back(&object().AddChild("Source").Add<AudioSource>()));
}

AudioSource& AudioSourcePool::GetAudioSource() {
  index = (index + 1) % count;
  AudioSource& source = *sources.at(index);
  source.Stop();
  source.pan = 0;
  source.pitch = 1;
  source.volume = 1;
  return source;
}

}  // namespace Isleforge::Audio
