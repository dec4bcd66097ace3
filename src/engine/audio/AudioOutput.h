#pragma once

#include <memory>
#include <vector>

namespace Engine {

class AudioClip;

struct VoiceSettings {
  float gain = 1;
  float treble = 1;
  float pitch = 1;
  float pan = 0;
  bool loop = false;
};

/// A sound device with a fixed number of voices.
class AudioOutput {
 public:
  static constexpr int voiceCount = 128;
  static constexpr int noVoice = -1;

  /// Null, and nothing said, on a machine without a sound device.
  static std::unique_ptr<AudioOutput> OpenSpeakers();
  /// `Advance` appends stereo samples to `recording`.
  static std::unique_ptr<AudioOutput> OpenMemory(std::vector<float>& recording, int sampleRate);

  virtual ~AudioOutput() = default;

  /// The voice is the caller's until `Cut` or `LetFinish`. `noVoice` when all are busy.
  virtual int Start(const AudioClip& clip, const VoiceSettings& settings) = 0;
  virtual void Adjust(int voice, const VoiceSettings& settings) = 0;
  /// Fades it out within a few milliseconds: stopping dead would click.
  virtual void Cut(int voice) = 0;
  virtual void LetFinish(int voice) = 0;
  /// Once a frame.
  virtual void Advance(float seconds, float masterGain) = 0;
};

}  // namespace Engine
