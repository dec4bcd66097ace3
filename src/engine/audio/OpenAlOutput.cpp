/*
 * Plays voices through OpenAL, on the speakers or into memory. A voice goes from free to starting,
 * begins to sound in the next `Advance`, and after `Cut` or `LetFinish` becomes free again once
 * its source has stopped. Changes made between two calls of `Advance` are held back and reach the
 * device together. Samples are loaded when a clip is first started, and their buffers are kept
 * until the output is destroyed. The macro must precede the OpenAL headers, which declare the
 * extension functions only if it is defined.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Math.h"

namespace Engine {
namespace {

/// The device ramps a change of gain over one of its updates, which take less than this.
constexpr float cutSeconds = 0.1f;
/// The direction that a stereo device plays from one speaker alone.
constexpr float fullPanRadians = 60 * degToRad;

/// Shuts stderr while it lives. The system's sound libraries complain there about every device that they lack.
class QuietStderr {
 public:
  QuietStderr() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    // Sends out what was buffered earlier while stderr still leads to its old place.
    std::fflush(stderr);
    saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    // Without a saved copy stderr could not be restored, so it is then left as it is.
    if (saved >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }

  ~QuietStderr() {
    if (saved < 0) return;
    // What was buffered in the meantime must go to /dev/null too, not appear after the restoring.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
  }

 private:
  int saved = -1;
};

class OpenAlOutput : public AudioOutput {
 public:
  /// Takes the device over.
  static std::unique_ptr<OpenAlOutput> Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context) return std::make_unique<OpenAlOutput>(device, context);
    // No object was made whose destructor would close the device.
    alcCloseDevice(device);
    return nullptr;
  }

  OpenAlOutput(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
    alcMakeContextCurrent(context);
    // Falloff is already in the gain that callers pass, so positions serve for direction alone.
    alDistanceModel(AL_NONE);
    alGenFilters(1, &lowPass);
    alFilteri(lowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    for (Voice& voice : voices) {
      alGenSources(1, &voice.source);
      // Sends the channels of a stereo clip straight to their speakers, whatever the source's
      // position.
      alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    // A frame's changes reach the device together, so that the layers of a sound start on the same sample.
    alcSuspendContext(context);
  }

  ~OpenAlOutput() override {
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    // Likewise the context must be released before it is destroyed, and destroyed before its
    // device is closed.
    for (Voice& voice : voices) alDeleteSources(1, &voice.source);
    for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alDeleteFilters(1, &lowPass);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  int Start(const AudioClip& clip, const VoiceSettings& settings) override {
    const auto free = std::ranges::find(voices, Use::Free, &Voice::use);
    if (free == voices.end()) return noVoice;
    // Reading the clip may throw, so the voice is claimed only afterwards.
    alSourcei(free->source, AL_BUFFER, BufferOf(clip));
    free->use = Use::Starting;
    const int index = static_cast<int>(free - voices.begin());
    // Set before the source plays, so that its very first sample has the right gain and pan.
    Adjust(index, settings);
    return index;
  }

  void Adjust(int voice, const VoiceSettings& settings) override {
    const ALuint source = voices[voice].source;
    const float angle = settings.pan * fullPanRadians;
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    // A point on the unit circle round a listener who looks along −z. Pan 0 is (0, 0, −1),
    // straight ahead; pan 1 is 60 degrees to the right, about (0.87, 0, −0.5).
    alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alSourcei(source, AL_LOOPING, settings.loop);
    // One filter serves all voices, because a source copies the filter's settings when it is
    // attached. Changing it later has no effect on sources set before, so each call must attach it
    // anew.
    alFilterf(lowPass, AL_LOWPASS_GAINHF, settings.treble);
    alSourcei(source, AL_DIRECT_FILTER, settings.treble < 1 ? lowPass : AL_FILTER_NULL);
  }

  void Cut(int voice) override {
    // Only silences the source. `FreeIfOver` stops it once the fade has had its time.
    alSourcef(voices[voice].source, AL_GAIN, 0);
    voices[voice].use = Use::Cut;
    voices[voice].secondsLeft = cutSeconds;
  }

  void LetFinish(int voice) override { voices[voice].use = Use::Finishing; }

  void Advance(float seconds, float masterGain) override {
    alListenerf(AL_GAIN, masterGain);
    // Applies the changes held back since the last call, then starts the new voices; suspending
    // again holds back those of the next frame.
    alcProcessContext(context);
    StartWaitingVoices();
    alcSuspendContext(context);
    // A memory device moves on only when it is rendered, so this must come before the voices are
    // checked for their end.
    if (recording) Record(seconds);
    for (Voice& voice : voices) FreeIfOver(voice, seconds);
  }

  std::vector<float>* recording = nullptr;
  int recordingRate = 0;

 private:
  enum class Use { Free, Starting, Playing, Finishing, Cut };

  struct Voice {
    ALuint source = 0;
    Use use = Use::Free;
    float secondsLeft = 0;
  };

  ALuint BufferOf(const AudioClip& clip) {
    if (const auto found = buffers.find(&clip); found != buffers.end()) return found->second;
    // Read before the map gets its entry: if it throws, no empty buffer is left to be found next
    // time.
    const Wave wave = ReadWave(clip.path);
    ALuint& buffer = buffers[&clip];
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so `wave` may go at the end of this function.
    alBufferData(buffer, wave.format.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, wave.samples.data(),
                 static_cast<ALsizei>(wave.samples.size() * sizeof(int16_t)), wave.format.sampleRate);
    return buffer;
  }

  void StartWaitingVoices() {
    std::array<ALuint, voiceCount> sources;
    ALsizei count = 0;
    for (Voice& voice : voices) {
      if (voice.use != Use::Starting) continue;
      voice.use = Use::Playing;
      sources[count++] = voice.source;
    }
    // A single call for all of them starts them on the same sample.
    if (count > 0) alSourcePlayv(count, sources.data());
  }

  static void FreeIfOver(Voice& voice, float seconds) {
    if (voice.use == Use::Cut) {
      // Checked before the time is taken off, so that even a very long frame leaves the fade one
      // more update. At 0.05 seconds a frame, 0.1 falls to 0.05 and then 0, and the third call
      // stops the source.
      if (voice.secondsLeft <= 0) alSourceStop(voice.source);
      voice.secondsLeft -= std::min(seconds, cutSeconds);
    } else if (voice.use != Use::Finishing) {
      // A voice still held by its caller is not freed even if its source has ended, or it could be
      // given to a second sound while the first caller adjusts it.
      return;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    // A voice that was cut before it ever started is not playing either, and is freed at once.
    if (state != AL_PLAYING) voice.use = Use::Free;
  }

  void Record(float seconds) {
    // A frame of 1/60 second at 44100 Hz is 735 sample frames, and so 1470 floats for left and
    // right.
    const int frames = RoundToInt(seconds * recordingRate);
    if (frames == 0) return;
    const size_t start = recording->size();
    recording->resize(start + 2 * frames);
    alcRenderSamplesSOFT(device, recording->data() + start, frames);
  }

  ALCdevice* device;
  ALCcontext* context;
  ALuint lowPass = 0;
  std::array<Voice, voiceCount> voices;
  std::unordered_map<const AudioClip*, ALuint> buffers;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenSpeakers() {
  const QuietStderr quiet;
  // HRTF is off because it would filter the plain panning for headphones. The 0 ends the list.
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  return OpenAlOutput::Open(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenMemory(std::vector<float>& recording, int sampleRate) {
  const QuietStderr quiet;
  // clang-format off
  const ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
      ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
      ALC_FREQUENCY, sampleRate,
      ALC_HRTF_SOFT, ALC_FALSE,
      ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
      0};
  // clang-format on
  std::unique_ptr<OpenAlOutput> output = OpenAlOutput::Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
  // Stays null if the device or its context could not be made, and the caller gets that null.
  if (output) {
    output->recording = &recording;
    output->recordingRate = sampleRate;
  }
  return output;
}

}  // namespace Engine
