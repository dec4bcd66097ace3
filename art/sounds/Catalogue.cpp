/*
 * Collects named recipes and renders them to wave files on several threads. Workers take entries
 * from a shared counter; each clip is made with dice seeded from its name, has its ends finished,
 * is scaled to its peak and is written out. As the seed depends on nothing but the name, neither
 * the thread nor the order of entries changes a clip's luck. Recipes run at the same time, so they
 * must not change anything they share.
 */
#include "art/sounds/Catalogue.h"

#include <atomic>
#include <cmath>
#include <future>
#include <thread>

#include "art/sounds/Filters.h"
#include "engine/audio/WaveFile.h"

namespace Art::Sounds {
namespace {

constexpr float rumbleHertz = 35;
/// A tail is dropped once it stays below this share of the peak.
constexpr float inaudible = 0.001f;

// FNV-1a, which gives the same value on any platform, as std::hash need not. The takes of one
// recipe differ because their names do, and renaming a clip changes its luck.
uint32_t SeedOf(const std::string& name) {
  uint32_t hash = 2166136261u;
  for (unsigned char letter : name) hash = (hash ^ letter) * 16777619u;
  return hash;
}

float PeakOf(const Sound& sound) {
  float peak = 0;
  for (const Track& channel : sound.channels) peak = std::max(peak, channel.Peak());
  return peak;
}

// The threshold comes from the louder channel and the longest channel wins, so a stereo pair is
// cut to one length. In total silence the threshold is 0 and nothing is trimmed.
size_t AudibleLength(const Sound& sound) {
  const float threshold = PeakOf(sound) * inaudible;
  size_t longest = 0;
  for (const Track& channel : sound.channels) {
    size_t length = channel.samples.size();
    while (length > 0 && std::abs(channel.samples[length - 1]) < threshold) --length;
    longest = std::max(longest, length);
  }
  return longest;
}

/// A loop's ends must meet, and any other clip must begin and end in silence.
void FinishEnds(Sound& sound) {
  const size_t length = AudibleLength(sound);
  for (Track& channel : sound.channels) {
    // The filter starts from rest, so it has to run before the wrap; run over a finished loop, it
    // would leave a step at the seam.
    channel = HighPass(std::move(channel), rumbleHertz);
    if (sound.loopSeconds > 0) {
      channel.WrapIntoLoop(sound.loopSeconds);
    } else {
      channel.samples.resize(length);
      channel.Fade(0.0005f, SecondsAt(length) / 6);
    }
  }
}

Engine::Wave ToWave(const Sound& sound, float peakDecibels) {
  // One gain serves all channels, which keeps the stereo balance. At -20 dB the factor is 0.1 and
  // the loudest sample lands at 3277. A silent sound divides by zero, and the check below turns
  // that into an error.
  const float gain = 32767 * std::pow(10.f, peakDecibels / 20) / PeakOf(sound);
  if (!std::isfinite(gain)) throw std::runtime_error("A recipe made no sound");
  const auto frameCount = static_cast<uint32_t>(sound.channels[0].samples.size());
  Engine::Wave wave{{static_cast<int>(sound.channels.size()), sampleRate, frameCount}};
  wave.samples.reserve(frameCount * sound.channels.size());
  for (size_t i = 0; i < frameCount; ++i) {
    for (const Track& channel : sound.channels) wave.samples.push_back(std::lrint(channel.samples[i] * gain));
  }
  return wave;
}

}  // namespace

void Catalogue::Add(std::string name, float peakDecibels, Recipe recipe) {
  entries.push_back({std::move(name), peakDecibels, std::move(recipe)});
}

void Catalogue::AddTakes(const std::string& name, int count, float peakDecibels, const Recipe& recipe) {
  for (int take = 0; take < count; ++take) Add(name + "-" + std::to_string(take), peakDecibels, recipe);
}

// Deletes the folder with all it holds, so it must be one kept for these clips alone.
void Catalogue::Write(const std::filesystem::path& folder) const {
  // The game finds takes by counting, so none may be left from an earlier run.
  remove_all(folder);
  create_directories(folder);

  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i = next++; i < entries.size(); i = next++) {
      Dice dice(SeedOf(entries[i].name));
      Sound sound = entries[i].recipe(dice);
      FinishEnds(sound);
      Engine::WriteWave(folder / (entries[i].name + ".wav"), ToWave(sound, entries[i].peakDecibels));
    }
  };
  // hardware_concurrency may return 0 when the number is unknown, so at least one worker is made.
  std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // get() rethrows a worker's exception. The futures left over then wait for their threads as they
  // are destroyed, so next and work outlive their users.
  for (auto& worker : workers) worker.get();
}

}  // namespace Art::Sounds
