/*
 * Holds the groups' levels and the master volume, which the audio system reads as it sets up its
 * voices. A transition only notes its two ends; `Advance`, called once a frame, does the blending.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Runtime.h"

namespace Engine {

AudioMixer& AudioMixer::current() { return Runtime::current().Service<AudioSystem>().mixer; }

const AudioGroup* AudioMixer::Group(std::string_view name) {
  const auto found = std::ranges::find(groups, name, &AudioGroup::name);
  // The groups are in a list, so pointers to them survive the adding of more.
  return found != groups.end() ? &*found : &groups.emplace_back(AudioGroup{std::string(name)});
}

void AudioMixer::SetParameter(std::string_view name, float value) {
  if (name != masterVolume) return Log::Error("The audio mixer has no parameter {}", name);
  decibels = value;
}

// Every 20 decibels are a factor of ten: −20 gives a gain of 0.1.
float AudioMixer::masterGain() const { return decibels <= silentDecibels ? 0 : std::pow(10.f, decibels / 20); }

void AudioMixer::TransitionTo(const AudioSnapshot& snapshot, float seconds) {
  for (AudioGroup& group : groups) {
    const auto entry = std::ranges::find(snapshot.entries, &group, &AudioSnapshot::Entry::group);
    // Starting from the present levels keeps a transition that interrupts another from jumping.
    group.from = group.levels;
    group.to = entry != snapshot.entries.end() ? entry->levels : AudioLevels{};
  }
  elapsed = 0;
  duration = seconds;
}

void AudioMixer::Advance(float seconds) {
  elapsed = std::min(elapsed + seconds, duration);
  // With no duration the target is reached at the next `Advance`.
  const float t = duration > 0 ? elapsed / duration : 1;
  for (AudioGroup& group : groups) {
    group.levels = {Lerp(group.from.gain, group.to.gain, t), Lerp(group.from.treble, group.to.treble, t)};
  }
}

}  // namespace Engine
