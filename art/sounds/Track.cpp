/*
 * Mixes, scales, fades and folds buffers of samples, and places them between two channels. The
 * Track methods that change samples do so in place and return the track, so that calls chain in
 * the order they apply.
 */
#include "art/sounds/Track.h"

#include <algorithm>
#include <cmath>

namespace Art::Sounds {
namespace {

float Ramp(size_t step, size_t steps) { return 0.5f - 0.5f * std::cos(twoPi / 2 * step / steps); }

}  // namespace

Track& Track::Add(const Track& other, double atSeconds, float gain) {
  const size_t start = Frames(std::max(atSeconds, 0.0));
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
  return *this;
}

Track& Track::Scale(float gain) {
  for (float& sample : samples) sample *= gain;
  return *this;
}

Track& Track::Fade(float inSeconds, float outSeconds) {
  const size_t in = std::min(Frames(inSeconds), samples.size());
  const size_t out = std::min(Frames(outSeconds), samples.size());
  for (size_t i = 0; i < in; ++i) samples[i] *= Ramp(i, in);
  // Counted back from the end, so the very last sample is multiplied by 0.
  for (size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= Ramp(i, out);
  return *this;
}

Track& Track::WrapIntoLoop(double seconds) {
  const size_t length = Frames(seconds);
  // The modulo lets a tail longer than the loop wrap round several times.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
  return *this;
}

float Track::Peak() const {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void StereoTrack::Add(const Track& track, double atSeconds, float gain, float pan) {
  // The angle runs from 0 to a quarter turn, which keeps the power even: pan 0 gives both sides
  // about 0.71.
  const float angle = (pan + 1) * twoPi / 8;
  left.Add(track, atSeconds, gain * std::cos(angle));
  right.Add(track, atSeconds, gain * std::sin(angle));
}

}  // namespace Art::Sounds
