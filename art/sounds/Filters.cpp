/*
 * Filters tracks and adds the echo of a room. LowPass and HighPass run one Filter along a track
 * and keep one of its outputs, while InRoom feeds the mix of both ears through a Reverb and lays
 * the result over the dry sound. Filter, Delay and Reverb carry state from sample to sample, so an
 * instance serves one signal, fed in order.
 */
#include "art/sounds/Filters.h"

#include <array>
#include <cmath>

namespace Art::Sounds {
namespace {

/// Far below hearing. It keeps dying feedback out of the denormal range, where arithmetic is slow.
constexpr float floorOffset = 1e-15f;
constexpr float flatQ = 0.707f;

class Delay {
 public:
  // Setting the lowest bit makes the length odd, 100 frames becoming 101, and never zero, so Read
  // has a sample even for a delay of no length.
  explicit Delay(float seconds) : line(Frames(seconds) | 1) {}

  // The cursor stands on the oldest sample. Read it before Write, which replaces it and moves on.
  float Read() const { return line[cursor]; }
  void Write(float sample) {
    line[cursor] = sample + floorOffset;
    if (++cursor == line.size()) cursor = 0;
  }

  /// As an all-pass: smears an impulse without colouring it.
  float Diffuse(float input) {
    constexpr float feedback = 0.6f;
    // An impulse of 1 comes out at once as -0.6, then as 0.64 after one trip through the line,
    // then as ever smaller repeats.
    const float output = Read() - feedback * input;
    Write(input + feedback * output);
    return output;
  }

 private:
  std::vector<float> line;
  size_t cursor = 0;
};

/// Eight delays that all feed one another, each losing a little level and treble on every round.
class Reverb {
 public:
  explicit Reverb(const Room& room) : smoothing(1 - std::exp(-twoPi * room.dullAbove / sampleRate)) {
    for (float seconds : {0.0047f, 0.0083f, 0.0127f, 0.0179f}) diffusers.emplace_back(seconds * room.size);
    for (float seconds : {0.0371f, 0.0437f, 0.0533f, 0.0599f, 0.0683f, 0.0797f, 0.0893f, 0.1031f}) {
      // 0.001 is -60 dB, shared out over the rounds that fit into room.seconds. A 0.1 s line in a
      // 1 s room would keep about 0.5 a round, which is 0.001 after ten.
      loops.push_back({Delay(seconds * room.size), std::pow(0.001f, seconds * room.size / room.seconds)});
    }
  }

  /// Left and right.
  std::array<float, 2> Step(float input) {
    for (Delay& diffuser : diffusers) input = diffuser.Diffuse(input);
    std::array<float, 2> output{};
    float sum = 0;
    // All the lines are read and dulled before one is written, because what goes into each depends
    // on the sum of all.
    for (Loop& loop : loops) sum += loop.dulled += (loop.delay.Read() * loop.gain - loop.dulled) * smoothing;
    for (size_t i = 0; i < loops.size(); ++i) {
      const float sign = i & 2 ? -1 : 1;
      output[i & 1] += 0.5f * sign * loops[i].dulled;
      // Taking a quarter of the sum from each of eight lines keeps the energy: a lone 1 becomes
      // one 0.75 and seven of -0.25, whose squares add up to 1. The decay is thus left to gain and
      // dulling. The share is 2 divided by the number of loops, so the two must change together.
      loops[i].delay.Write(loops[(i + 3) % loops.size()].dulled - sum / 4 + (i & 4 ? -input : input));
    }
    return output;
  }

 private:
  struct Loop {
    Delay delay;
    float gain;
    float dulled = 0;
  };

  float smoothing;
  std::vector<Delay> diffusers;
  std::vector<Loop> loops;
};

Track Filtered(Track track, float hertz, float Filter::Output::*band) {
  Filter filter(hertz, flatQ);
  for (float& sample : track.samples) sample = filter.Step(sample).*band;
  return track;
}

}  // namespace

void Filter::Tune(float hertz) {
  // The tangent makes the digital corner fall exactly on hertz, which must stay below half the
  // sample rate. The states are left alone, so retuning in mid-sound is allowed.
  gain = std::tan(twoPi / 2 * hertz / sampleRate);
  scale = 1 / (1 + gain * (gain + damping));
}

Filter::Output Filter::Step(float input) {
  const float high = (input + floorOffset - (gain + damping) * bandState - lowState) * scale;
  const float band = gain * high + bandState;
  const float low = gain * band + lowState;
  bandState = gain * high + band + floorOffset;
  lowState = gain * band + low;
  return {low, band * damping, high};
}

Track LowPass(Track track, float hertz) { return Filtered(std::move(track), hertz, &Filter::Output::low); }

Track HighPass(Track track, float hertz) { return Filtered(std::move(track), hertz, &Filter::Output::high); }

StereoTrack InRoom(StereoTrack dry, const Room& room) {
  std::vector<float>&left = dry.left.samples, &right = dry.right.samples;
  // The tail runs on for 1.3 times the 60 dB time, about 78 dB down: 0.585 s for the lane. Both
  // sides get one length because the loop indexes them together.
  const size_t length = std::max(left.size(), right.size()) + Frames(room.seconds * 1.3);
  left.resize(length);
  right.resize(length);
  Reverb reverb(room);
  for (size_t i = 0; i < length; ++i) {
    const std::array<float, 2> echo = reverb.Step((left[i] + right[i]) / 2);
    left[i] += echo[0] * room.wet;
    right[i] += echo[1] * room.wet;
  }
  return dry;
}

Track InRoom(const Track& dry, const Room& room) { return InRoom(StereoTrack{dry, dry}, room).left; }

}  // namespace Art::Sounds
