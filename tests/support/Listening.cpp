/*
 * Drives the engine with its recording buffer emptied, then measures loudness and pitch from the
 * interleaved left and right samples that came in.
 */
#include "support/Listening.h"

#include <complex>

#include "engine/audio/AudioSystem.h"

namespace Isleforge {

float Recording::peak() const {
  float loudest = 0;
  for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

float Recording::Level(size_t channel) const {
  double sum = 0;
  for (size_t i = channel; i < samples.size(); i += 2) sum += samples[i] * samples[i];
  // Each channel owns half the samples, so the sum is divided by half their number.
  return static_cast<float>(std::sqrt(sum * 2 / samples.size()));
}

float Recording::PitchBetween(float lowHertz, float highHertz) const {
  float best = 0;
  double bestStrength = 0;
  for (float hertz = lowHertz; hertz <= highHertz; hertz *= 1.01f) {
    const std::complex<double> turn = std::polar(1.0, 2.0 * pi * hertz / AudioSystem::recordingRate);
    std::complex<double> sum = 0;
    // Horner's scheme turns the sum by one frame's phase per step: a tone near the tried frequency
    // adds up in step, while others largely cancel.
    for (size_t i = 0; i < samples.size(); i += 2) sum = sum * turn + double{samples[i] + samples[i + 1]};
    if (std::abs(sum) <= bestStrength) continue;
    bestStrength = std::abs(sum);
    best = hertz;
  }
  return best;
}

Recording Listen(TestEngine& engine, double seconds) {
  std::vector<float>& heard = engine.runtime.Service<AudioSystem>().recording;
  heard.clear();
  engine.Wait(seconds);
  if (heard.empty()) throw std::runtime_error("Nothing is being recorded");
  return {heard};
}

}  // namespace Isleforge
