#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace Art::Sounds {

inline constexpr int sampleRate = 44100;
inline constexpr float twoPi = 6.28318530718f;

constexpr size_t Frames(double seconds) { return static_cast<size_t>(seconds * sampleRate + 0.5); }
constexpr float SecondsAt(size_t frame) { return static_cast<float>(frame) / sampleRate; }

/// Repeatable chance: the same seed gives the same sound on every machine.
class Dice {
 public:
  explicit Dice(uint32_t seed) : generator(seed) {}

  float Between(float low, float high) { return low + (high - low) * static_cast<float>(generator() >> 8) / (1 << 24); }
  /// `value`, give or take a share of itself.
  float Near(float value, float share) { return value * Between(1 - share, 1 + share); }
  float Noise() { return Between(-1, 1); }

 private:
  std::mt19937 generator;
};

/// One channel of sound. It grows to hold whatever is added.
struct Track {
  Track& Add(const Track& other, double atSeconds = 0, float gain = 1);
  Track& Scale(float gain);
  /// Smooth ramps from and to silence.
  Track& Fade(float inSeconds, float outSeconds);
  /// Folds everything past `seconds` back onto the start, so that the end runs into the beginning without a seam.
  Track& WrapIntoLoop(double seconds);
  float Peak() const;

  std::vector<float> samples;
};

struct StereoTrack {
  /// `pan` runs from −1, left, to 1, right.
  void Add(const Track& track, double atSeconds, float gain, float pan);

  Track left, right;
};

}  // namespace Art::Sounds
