/*
 * Passes playing and stopping on to the audio system, which keeps the list of playing sources.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Runtime.h"

namespace Engine {

void AudioSource::Play() {
  // Takes the source off the system's list first, so that it is not listed twice.
  Stop();
  if (clip && live()) runtime().Service<AudioSystem>().Start(*this);
}

void AudioSource::Stop() {
  if (isPlaying()) runtime().Service<AudioSystem>().Stop(*this);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace Engine
