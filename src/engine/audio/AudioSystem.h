#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace Engine {

class AudioListener;
class AudioOutput;
class AudioSource;
class Runtime;
struct VoiceSettings;

/// The service behind sources and listeners. At the end of each frame it moves the playing sources on and tells the
/// output, if there is one, how each should sound.
class AudioSystem {
 public:
  static constexpr int recordingRate = 44100;

  explicit AudioSystem(Runtime& runtime);
  ~AudioSystem();

  const AudioListener* listener() const { return listeners.empty() ? nullptr : listeners.back(); }
  const std::vector<AudioSource*>& playingSources() const { return playing; }

  AudioMixer mixer;
  /// With `SoundOutput::Memory`, all that has been heard since it was last cleared: left, right, left, right...
  /// It is taken before any limiter, so samples beyond ±1 show a mix that is too loud.
  std::vector<float> recording;

 private:
  friend class AudioListener;
  friend class AudioSource;

  void Start(AudioSource& source);
  void Stop(AudioSource& source);
  void Update();
  /// False once the source has played to its end.
  bool Advance(AudioSource& source, float seconds);
  VoiceSettings SettingsOf(const AudioSource& source) const;

  std::unique_ptr<AudioOutput> output;
  std::vector<AudioSource*> playing;
  std::vector<const AudioListener*> listeners;
};

}  // namespace Engine
