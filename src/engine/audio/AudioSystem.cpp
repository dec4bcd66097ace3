/*
 * Runs all playing sources from one update at the end of the frame. `Start` merely lists a source;
 * the next update asks the output for a voice, and later ones adjust it and move the source's own
 * clock on. That clock, not the device, decides when a source is over, so sources behave the same
 * without an output or a free voice.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

constexpr float lowestPitch = 0.02f;
constexpr float highestPitch = 8;

float PitchOf(const AudioSource& source) {
  // NaN needs its own case, because `std::clamp` would let it through.
  return std::isnan(source.pitch) ? 1 : std::clamp(source.pitch, lowestPitch, highestPitch);
}

void PlaceInSpace(VoiceSettings& settings, const AudioSource& source, const AudioListener& listener) {
  const SceneObject& ears = listener.object();
  const float3 offset = glm::conjugate(ears.rotation()) * (source.object().position() - ears.position());
  // The angle away from the listener's middle plane, so a sound behind pans like one in front. An
  // offset of (1, 0, 2) is about 27 degrees aside, which at a full pan angle of 32 pans by 0.83.
  const float degreesAside = std::atan2(offset.x, std::hypot(offset.y, offset.z)) * radToDeg;
  // With a full volume distance of 1, a source 4 away has a falloff of 0.25, and one nearer than 1
  // has 1.
  const float falloff = source.fullVolumeDistance / std::max(glm::length(offset), source.fullVolumeDistance);
  settings.pan = Lerp(settings.pan, std::clamp(degreesAside / listener.fullPanAngle, -1.f, 1.f), source.spatialBlend);
  settings.gain *= Lerp(1.f, falloff, source.spatialBlend);
}

}  // namespace

AudioSystem::AudioSystem(Runtime& runtime) {
  if (runtime.host.soundOutput == SoundOutput::Speakers) output = AudioOutput::OpenSpeakers();
  if (runtime.host.soundOutput == SoundOutput::Memory) output = AudioOutput::OpenMemory(recording, recordingRate);
  playing.reserve(AudioOutput::voiceCount);
  runtime.On(Phase::End).Add([this] { Update(); });
}

// Defined here because the header only declares `AudioOutput`, and `unique_ptr` needs the whole
// type to delete it.
AudioSystem::~AudioSystem() = default;

void AudioSystem::Start(AudioSource& source) {
  source.playingClip = source.clip;
  source.position = 0;
  source.started = false;
  playing.push_back(&source);
}

void AudioSystem::Stop(AudioSource& source) {
  // Only an output hands out voices, so a source that has one implies that `output` is set.
  if (source.voice != AudioOutput::noVoice) output->Cut(std::exchange(source.voice, AudioOutput::noVoice));
  source.playingClip = nullptr;
  std::erase(playing, &source);
}

void AudioSystem::Update() {
  const float seconds = Time::unscaledDeltaTime();
  // Comes before the sources, so that their settings use this frame's group levels.
  mixer.Advance(seconds);
  // `Advance` must not call `Stop`, which would erase from the list while it is being walked.
  std::erase_if(playing, [&](AudioSource* source) { return !Advance(*source, seconds); });
  if (output) output->Advance(seconds, mixer.masterGain());
}

bool AudioSystem::Advance(AudioSource& source, float seconds) {
  // The first update starts the voice and leaves the clock at 0, as nothing has been heard yet.
  if (!std::exchange(source.started, true)) {
    if (output) Runtime::Guard([&] { source.voice = output->Start(*source.playingClip, SettingsOf(source)); });
    return true;
  }

  const bool heard = source.voice != AudioOutput::noVoice;
  if (heard) output->Adjust(source.voice, SettingsOf(source));

  const double length = source.playingClip->format.seconds();
  source.position += seconds * PitchOf(source);
  // Keeps the overshoot: in a clip of 2 seconds, 2.25 becomes 0.25. A clip of no length is left
  // out, since `fmod` by 0 gives NaN, and ends below even if it loops.
  if (source.loop && length > 0) source.position = std::fmod(source.position, length);
  if (source.position < length) return true;

  // The device may be a little behind this clock, so the voice plays out its tail instead of being
  // cut.
  if (heard) output->LetFinish(std::exchange(source.voice, AudioOutput::noVoice));
  source.playingClip = nullptr;
  return false;
}

VoiceSettings AudioSystem::SettingsOf(const AudioSource& source) const {
  const AudioLevels levels = source.group ? source.group->levels : AudioLevels{};
  VoiceSettings settings{.gain = Clamp01(source.volume) * levels.gain,
                         .treble = levels.treble,
                         .pitch = PitchOf(source),
                         .pan = std::clamp(source.pan, -1.f, 1.f),
                         .loop = source.loop};
  if (source.spatialBlend > 0 && listener()) PlaceInSpace(settings, source, *listener());
  return settings;
}

}  // namespace Engine
