#pragma once

#include "art/sounds/Track.h"

namespace Art::Sounds {

/// A two-pole state-variable filter, which stays smooth while it is retuned.
class Filter {
 public:
  struct Output {
    float low, band, high;
  };

  Filter(float hertz, float q) : damping(1 / q) { Tune(hertz); }

  void Tune(float hertz);
  Output Step(float input);

 private:
  float damping;
  float gain = 0;
  float scale = 0;
  float bandState = 0;
  float lowState = 0;
};

Track LowPass(Track track, float hertz);
Track HighPass(Track track, float hertz);

/// The space that a sound is heard in.
struct Room {
  float seconds;   ///< Until the echo has fallen by 60 dB.
  float wet;       ///< The echo's level beside the dry sound.
  float size = 1;  ///< Stretches the gaps between reflections; 1 is a hall.
  float dullAbove = 4500;
};

/// Among the houses: short and close.
inline constexpr Room lane{.seconds = 0.45f, .wet = 0.16f, .size = 0.4f};
/// Across the water.
inline constexpr Room harbour{.seconds = 1.2f, .wet = 0.22f, .size = 0.8f};

StereoTrack InRoom(StereoTrack dry, const Room& room);
Track InRoom(const Track& dry, const Room& room);

}  // namespace Art::Sounds
