/*
 * Sums the sound requests of a frame by type and plays each type's sum as a single voice. OnEnable
 * maps the types to the ManySound children, PlaySound filters requests and adds them to the sums,
 * and OnUpdate passes types that gathered weight to PlayVoice, then clears the sums. A request
 * made after OnUpdate therefore waits for the next one. Spacing and attenuation live in the
 * ManySound across frames, so a type that keeps sounding grows quieter until it rests.
 */
#include "dressing/audio/ManySoundsManager.h"

#include "dressing/audio/AudioSourcePool.h"
#include "dressing/audio/ManySound.h"
#include "dressing/effects/ClickEffect.h"
#include "engine/core/Log.h"
#include "engine/core/Noise.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "graph/Graph.h"
#include "utility/SceneFunctions.h"
#include "world/LayerMaster.h"
#include "world/TimeManager.h"
#include "world/WorldMaster.h"

namespace Isleforge::Audio {
namespace {

// Must stay in the order of SoundType, whose values index it. OnEnable also matches it against the
// names of the scene objects.
constexpr std::array<std::string_view, ManySoundsManager::soundTypeCount> typeNames = {
    "None",       "Prop",        "Plant",        "Tile",   "Propeller", "ItalianWire",  "Lighthouse",
    "BirdAppear", "BirdTakeoff", "BirdTakeoff1", "Window", "Debris",    "DebrisSplash", "Spire"};

// Every request costs 1, and one that is accepted some more.
constexpr int frameAllowance = 50;
constexpr int acceptanceCost = 4;

constexpr float recoveryRate = 0.1f;
constexpr float hiddenVolume = 0.4f;
constexpr float hiddenPitch = 0.8f;
/// Pitches are divided by the sum of the weights, which is next to nothing in a corner of the screen.
constexpr float widestLogPitch = 1;

/// 1 on the middle lines of the view, 0 in its corners.
float Prominence(float3 viewportPoint) {
  // A point at (0.75, 0.75) gives 1 - 0.5 * 0.5 = 0.75, squared 0.5625.
  return ExtraMath::Pow2(1 - 2 * std::abs(viewportPoint.x - 0.5f) * 2 * std::abs(viewportPoint.y - 0.5f));
}

float PitchWobble(float3 viewportPoint) {
  // The noise is read in floats, which would lose their fractions after hours of play.
  const auto time = static_cast<float>(std::fmod(Time::time(), 4096));
  return PerlinNoise(time + viewportPoint.x, time + viewportPoint.y) - 0.5f;
}

}  // namespace

std::string_view ManySoundsManager::NameOf(SoundType soundType) { return typeNames.at(static_cast<size_t>(soundType)); }

void ManySoundsManager::OnEnable() {
  soundDict = {};
  for (SceneObject& holder : SceneFunctions::EnumerateHirearchy(object(), true)) {
    ManySound* sound = holder.Get<ManySound>();
    // The holder's name must be in the table, since any other gives index 14, which at() rejects.
    if (sound) soundDict.at(std::ranges::find(typeNames, holder.name) - typeNames.begin()) = sound;
  }
}

void ManySoundsManager::PlaySound(SoundType soundType, float3 pos, float pitch, float volume) {
  // An accepted request costs 5 in all, so a frame accepts at most 11, at counts 0, 5 and so on up
  // to 50.
  if (counter++ > frameAllowance || master->isDimmed) return;
  const Camera* camera = runtime().Service<Renderer>().mainCamera();
  if (!camera) return;
  const float3 seen = camera->WorldToViewportPoint(pos);
  // Put as a negated whole so that a NaN coordinate is refused too.
  if (!(seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 && seen.z >= 0)) return;

  ManySound* sound = soundDict.at(static_cast<size_t>(soundType));
  if (!sound) return Log::Error("No sound = {}", NameOf(soundType));
  if (Time::time() < std::max(sound->lastTimePlayed, master->clickEffect->lastClick + sound->clickSoundSpacing)) return;

  counter += acceptanceCost;
  const float weight = Prominence(seen) * volume;
  sound->denom += weight;
  sound->pan += seen.x * weight;
  sound->pos += pos * weight;
  sound->pitch += pitch;
}

void ManySoundsManager::OnUpdate() {
  counter = 0;
  const Camera* camera = runtime().Service<Renderer>().mainCamera();
  // Exponential decay makes the recovery independent of the frame rate: after 10 seconds about 37%
  // of the gap to 1 is left.
  const float unrecovered = std::exp(-recoveryRate * Time::deltaTime());
  for (ManySound* sound : soundDict) {
    if (!sound) continue;
    if (sound->denom > 0 && camera) PlayVoice(*sound, *camera);
    sound->pos = float3(0);
    sound->denom = sound->volume = sound->pan = sound->pitch = 0;
    sound->attenuation = 1 + (sound->attenuation - 1) * unrecovered;
  }
}

void ManySoundsManager::PlayVoice(ManySound& sound, const Camera& camera) {
  sound.pos /= sound.denom;
  sound.pan /= sound.denom;
  sound.pitch = std::clamp(sound.pitch / sound.denom, -widestLogPitch, widestLogPitch);
  // Many faint requests add up to a louder voice, but never beyond full volume.
  sound.volume = Clamp01(sound.denom) * sound.attenuation;
  sound.attenuation *= sound.attenuator;

  // The sound is taken out of the wall that it sits in, which would otherwise hide it.
  const NormalCoverage surface = master->graph->SampleNormalCoverage(sound.pos);
  const float3 outside = sound.pos + surface.normal * surface.coverage;
  const float3 seen = camera.WorldToViewportPoint(outside);
  // Back from logarithmic to a factor. Before the wobble, the clamp to 1 either way keeps it
  // between about 0.37 and 2.72.
  sound.pitch = std::exp(sound.pitch + PitchWobble(seen) * sound.usePropPitch);

  const Ray sight = camera.ViewportPointToRay(seen);
  // The ray ends at the sound, so voxels behind it do not muffle it.
  if (runtime().Service<Physics>().Raycast(sight, glm::distance(sight.origin, outside), LayerMaster::voxelMask)) {
    sound.volume *= hiddenVolume;
    sound.pitch *= hiddenPitch;
  }

  AudioSource& source = sound.audioSourcePool->GetAudioSource();
  source.volume = sound.volume;
  source.pitch = sound.pitch * TimeManager::slowmoScale();
  // From the viewport's 0 to 1 to the source's -1 to 1: 0.75 becomes 0.5.
  source.pan = 2 * sound.pan - 1;
  source.object().SetPosition(sound.pos);
  source.clip = AudioClip::PickRandom(sound.clips);
  source.Play();
  sound.lastTimePlayed = Time::time() + sound.timeSpacing;
}

}  // namespace Isleforge::Audio
