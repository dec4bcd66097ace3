/*
 * Layers strikes, glides, bubbles and bursts of noise into short gestures, returned dry so that
 * the caller can choose the room. All chance comes from the caller's dice, so adding or reordering
 * draws changes the clips made from the same seed.
 */
#include "art/sounds/Gestures.h"

#include <cmath>

namespace Art::Sounds {

Track Knock(Dice& dice, Material material, float hertz, float seconds) {
  // No two blows land on the same spot, so each wakes the modes a little differently.
  std::vector<Mode> modes(material.begin(), material.end());
  // Starts at 1: the first mode keeps its exact ratio and gain, so knocks vary in colour but stay
  // in tune.
  for (size_t i = 1; i < modes.size(); ++i) {
    modes[i].ratio = dice.Near(modes[i].ratio, 0.03f);
    modes[i].gain = dice.Near(modes[i].gain, 0.35f);
  }
  const float contactHertz = std::min(hertz * 4, 5000.f);
  return Strike(modes, hertz, seconds).Add(Blow(dice, {contactHertz, contactHertz * 0.6f, 0.014f}), 0, 0.2f);
}

Track Scatter(Dice& dice, int count, float seconds, const std::function<Track()>& grain) {
  Track track;
  for (int i = 0; i < count; ++i) {
    const float t = (i + dice.Between(0, 0.8f)) / count;
    const float gain = dice.Between(0.5f, 1) * (1 - 0.85f * t);
    // Times follow t to the power 1.5, which crowds the early grains: t = 0.25 lands at an eighth
    // of the span, not a quarter. The level falls along with it, towards 0.15.
    track.Add(grain(), seconds * t * std::sqrt(t), gain);
  }
  return track;
}

Track Splash(Dice& dice, float size) {
  // Bigger things sound deeper: a size of 0.25 doubles the 380 Hz to 760.
  const float plunge = dice.Near(380 / std::sqrt(size), 0.12f);
  Track track = Blow(dice, {2200, 1300, 0.07f, 0.08f, 0.7f}).Scale(0.45f);
  track.Add(Glide(plunge * 0.7f, plunge * 1.5f, 0.22f * std::sqrt(size)), 0.025f * size, 0.8f);
  track.Add(Blow(dice, {1700, 4200, 0.65f * size, 0.12f, 0.7f}), 0.02f, 0.24f);
  const auto drop = [&] { return Bubble(900 * std::exp2(dice.Between(0, 2.2f))); };
  // The number of drops grows with the square of size: 36 for a block, 5 for a pebble of 0.3.
  return track.Add(Scatter(dice, static_cast<int>(34 * size * size) + 2, 0.6f * size, drop), 0.07f * size, 0.3f);
}

Track Flutter(Dice& dice, int beats, float beatsPerSecond, float hertz) {
  Track track;
  float at = 0;
  for (int i = 0; i < beats; ++i) {
    const float gain = std::pow(0.74f, i);
    // Each beat is planned 6% of the first period longer than the one before, so the flutter slows
    // as it fades.
    const float period = (1 + 0.06f * i) / dice.Near(beatsPerSecond, 0.08f);
    const float centre = dice.Near(hertz, 0.12f);
    track.Add(Blow(dice, {centre * 1.3f, centre * 0.6f, period * 0.8f, 0.3f, 0.9f}), at, gain);
    track.Add(Blow(dice, {centre * 5, centre * 3, period * 0.5f, 0.35f, 0.8f}), at, gain * 0.25f);
    at += period;
  }
  return track;
}

Track GullCall(Dice& dice, int yelps) {
  float hertz = dice.Between(980, 1220);
  // The long note's length doubles as the clock: the first yelp starts one short gap after it
  // ends. With no yelps the long note stands alone.
  float at = dice.Between(0.3f, 0.46f);
  Track track = GullNote(dice, hertz, at);
  for (int i = 0; i < yelps; ++i) {
    const float seconds = dice.Between(0.14f, 0.19f);
    at += dice.Between(0.06f, 0.09f);
    hertz *= 0.97f;
    track.Add(GullNote(dice, hertz, seconds), at, 0.75f * std::pow(0.85f, i));
    at += seconds;
  }
  return track;
}

}  // namespace Art::Sounds
