/*
 * Synthesises single sounds: struck bodies as sums of decaying sines, sliding tones, bands of
 * filtered noise and a gull's voice. Most voices fill a buffer sample by sample, shape its level
 * over the length, and are then scaled to a peak of 1. Glide is not scaled, and gets its level
 * from its own formula. The noise voices draw from the Dice for each sample, so a change of length
 * also changes what later sounds draw.
 */
#include "art/sounds/Voices.h"

#include <cmath>
#include <utility>

#include "art/sounds/Filters.h"

namespace Art::Sounds {
namespace {

/// A sound's length is the time in which it falls by 60 dB, which is this many factors of e.
constexpr float lifeInDecays = 6.9f;
// Partials from here up are left out, which keeps them clear of half the sample rate, 22050 Hz,
// where they would fold back as false tones.
constexpr float highestPartial = 14000;

/// Adds a decaying sine by its two-term recurrence, which is far cheaper than calling `sin`.
void AddRinging(Track& track, float hertz, float gain, float seconds) {
  // At 1.5 times its length a partial has fallen by about 90 dB, so the cut is hardly heard.
  const size_t length = Frames(seconds * 1.5);
  if (track.samples.size() < length) track.samples.resize(length);
  const double step = static_cast<double>(twoPi) * hertz / sampleRate;
  const double decay = std::exp(-static_cast<double>(lifeInDecays) / (seconds * sampleRate));
  const double turn = 2 * decay * std::cos(step);
  const double loss = decay * decay;
  double previous = 0;
  // The recurrence is seeded with sample 0, which is silent, and sample 1. The loop therefore
  // starts at 1.
  double current = gain * decay * std::sin(step);
  for (size_t i = 1; i < length; ++i) {
    track.samples[i] += static_cast<float>(current);
    previous = std::exchange(current, turn * current - loss * previous);
  }
}

// The track must not be silent, since this divides by its peak.
Track Normalized(Track track) { return track.Scale(1 / track.Peak()); }

float Smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

Track Strike(Material material, float hertz, float seconds, float attack) {
  Track track;
  for (const Mode& mode : material) {
    if (hertz * mode.ratio < highestPartial) AddRinging(track, hertz * mode.ratio, mode.gain, seconds * mode.life);
  }
  return Normalized(track.Fade(attack, seconds / 4));
}

Track Glide(float fromHertz, float toHertz, float seconds) {
  Track track{std::vector<float>(Frames(seconds))};
  float phase = 0;
  for (size_t i = 0; i < track.samples.size(); ++i) {
    const float t = SecondsAt(i) / seconds;
    const float level = std::exp(-lifeInDecays * t);
    // The pitch moves mostly at the start: halfway through, only 5% of the slide is left. Summing
    // the phase keeps the wave unbroken while the pitch changes.
    phase += twoPi * (toHertz + (fromHertz - toHertz) * std::exp(-6 * t)) / sampleRate;
    track.samples[i] = level * (std::sin(phase) + 0.18f * level * std::sin(2 * phase));
  }
  return track.Fade(0.002f, seconds / 4);
}

Track Bubble(float hertz) { return Glide(hertz * 0.8f, hertz * 1.35f, 0.025f + 55 / hertz); }

Track Blow(Dice& dice, const Breath& breath) {
  constexpr size_t retuneEvery = 32;
  Track track{std::vector<float>(Frames(breath.seconds))};
  Filter first(breath.fromHertz, breath.q);
  Filter second = first;
  for (size_t i = 0; i < track.samples.size(); ++i) {
    const float t = SecondsAt(i) / breath.seconds;
    if (i % retuneEvery == 0) {
      // Equal times give equal intervals: from 200 to 800 Hz, the halfway point is 400.
      const float hertz = breath.fromHertz * std::pow(breath.toHertz / breath.fromHertz, t);
      first.Tune(hertz);
      second.Tune(hertz);
    }
    const float left = (1 - t) / (1 - breath.crest);
    // Both branches reach 1 at the crest, so there is no step between them. The crest must be
    // below 1.
    const float level = t < breath.crest ? Smooth(t / breath.crest) : Smooth(left) * left;
    track.samples[i] = level * second.Step(first.Step(dice.Noise()).band).band;
  }
  return Normalized(track);
}

Track GullNote(Dice& dice, float hertz, float seconds) {
  constexpr float harmonics[] = {0.55f, 1, 0.6f, 0.3f, 0.12f, 0.05f};
  constexpr float breakAt = 0.16f;
  Track track{std::vector<float>(Frames(seconds))};
  Filter waver(70, 0.7f);
  const float raspHertz = dice.Between(75, 105);
  float phase = 0;
  for (size_t i = 0; i < track.samples.size(); ++i) {
    const float t = SecondsAt(i) / seconds;
    const float sag = std::max(0.f, t - breakAt) / (1 - breakAt);
    const float contour = (0.68f + 0.32f * Smooth(std::min(t / breakAt, 1.f))) * (1 - 0.3f * sag * std::sqrt(sag));
    // Wrapping by whole turns keeps the phase small and precise, and does not disturb the
    // harmonics, which are whole multiples of it.
    phase = std::fmod(phase + twoPi * hertz * contour * (1 + 0.2f * waver.Step(dice.Noise()).low) / sampleRate, twoPi);

    // The beak closes as the note sags, which takes the upper harmonics first.
    float sample = 0;
    float openness = 1;
    for (size_t n = 0; n < std::size(harmonics); ++n, openness *= 1 - 0.45f * sag) {
      sample += harmonics[n] * openness * std::sin((n + 1) * phase);
    }
    track.samples[i] = sample * (1 + (0.12f + 0.3f * sag) * std::sin(twoPi * raspHertz * SecondsAt(i)));
  }
  return Normalized(track.Fade(seconds * 0.18f, seconds * 0.5f));
}

float HertzOfKey(float key) { return 440 * std::exp2((key - 69) / 12); }

}  // namespace Art::Sounds
