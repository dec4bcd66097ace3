/*
 * Plays interface clips on ten child sources in rotation, so the eleventh request reuses the first
 * source. Fill has to run first. Play sets just pitch and clip, so a volume changed by one user
 * carries over to the next.
 */
#include "dressing/audio/UiAudio.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace Isleforge::Audio {
namespace {

constexpr int sourceCount = 10;
constexpr float pitchSpread = 0.2f;

}  // namespace

void UiAudio::Fill() {
  for (int i = 0; i < sourceCount; ++i) sources.push_back(&object().AddChild("Source").Add<AudioSource>());
}

AudioSource& UiAudio::GetAudioSource() {
  index = (index + 1) % sourceCount;
  return *sources.at(index);
}

AudioSource& UiAudio::Play(const AudioClip* clip, bool randomizePitch) {
  AudioSource& source = GetAudioSource();
  source.pitch = randomizePitch ? Random::Range(1 - pitchSpread, 1 + pitchSpread) : 1;
  source.clip = clip;
  source.Play();
  return source;
}

}  // namespace Isleforge::Audio
