/*
 * Builds the two long loops, sea air and lapping water, and the short clips of gulls. The loops
 * strew swells over their length and let the last ones run past the end; Looping records the
 * length, and the catalogue later folds the overhang back onto the start. The gull clips are plain
 * gestures put through a filter or a room.
 */
#include <cmath>

#include "art/sounds/Catalogue.h"
#include "art/sounds/Filters.h"
#include "art/sounds/Gestures.h"

// Sea, wind and gulls. The loops are made of overlapping swells, so their ends meet as any two swells do.
namespace Art::Sounds {
namespace {

/// One small wave against the quay: it leans in, gurgles among the stones, and drains.
Track Lap(Dice& dice) {
  const float seconds = dice.Between(1.6f, 2.6f);
  // The layers hang on this moment. In a lap of 2 s the crest is at 0.6 s, the gurgles begin at
  // 0.48 s, and the trickles are strewn over the 1.4 s from the crest to the end.
  const float crest = seconds * 0.3f;
  Track track = Blow(dice, {260, 620, seconds, 0.3f, 0.8f}).Scale(0.6f);
  track.Add(Blow(dice, {1300, 2800, seconds, 0.25f, 0.6f}), crest / 2, 0.11f);
  // The exponent is drawn evenly, so pitches spread evenly by octaves rather than by hertz: here
  // from 300 to about 739 Hz.
  const auto gurgle = [&] { return Bubble(300 * std::exp2(dice.Between(0, 1.3f))).Fade(0.008f, 0); };
  const auto trickle = [&] { return Bubble(900 * std::exp2(dice.Between(0, 1.8f))); };
  track.Add(Scatter(dice, 7, 0.7f, gurgle), crest * 0.8f, 0.55f);
  return track.Add(Scatter(dice, 30, seconds * 0.7f, trickle), crest, 0.17f);
}

Sound Water(Dice& dice) {
  constexpr int laps = 17;
  constexpr float seconds = 23;
  Track track;
  for (int i = 0; i < laps; ++i) {
    // Each lap has a slot of 23 / 17, about 1.35 s, and starts within its first 60%. Laps
    // therefore keep their order, with 0.54 to 2.16 s between starts.
    const float at = (i + dice.Between(0, 0.6f)) * seconds / laps;
    const float gain = dice.Between(0.4f, 1);
    track.Add(Lap(dice), at, gain);
    // Five seconds of soft noise outlast the widest gap between laps, so the water never falls
    // silent.
    track.Add(Blow(dice, {420, 340, 5, 0.5f, 0.5f}), at, 0.16f);
  }
  // The room comes before the loop is marked, so its echo is part of what gets folded back to the
  // start.
  return Sound(InRoom(track, lane)).Looping(seconds);
}

/// The open sea far off, and the wind over it.
void AddAir(Track& ear, Dice& dice, float seconds) {
  constexpr int swells = 9;
  for (int i = 0; i < swells; ++i) {
    // Slots are about 5.2 s and starts at most 6.8 s apart, so the 12 s swells always overlap. The
    // remainders of i by 2 and 3 vary level and glide without drawing from the dice.
    const float at = (i + dice.Between(0, 0.3f)) * seconds / swells;
    const float gust = dice.Between(420, 760);
    ear.Add(Blow(dice, {170, 260, 12, 0.45f, 0.5f}), at, 0.8f);
    ear.Add(Blow(dice, {1500, 800, 9, 0.4f, 0.4f}), at + 2, i % 2 ? 0.1f : 0.2f);
    ear.Add(Blow(dice, {gust, gust * (i % 2 ? 1.4f : 0.75f), 7, 0.5f, 3.5f}), at + 1, i % 3 ? 0.1f : 0.24f);
  }
}

Sound Ambience(Dice& dice) {
  constexpr float seconds = 47;
  struct Call {
    float at;
    int yelps;
    float gain, pan;
  };
  constexpr Call calls[] = {
      {6, 0, .5f, -.6f}, {7.4f, 3, .35f, -.5f}, {22, 5, .25f, .7f}, {35, 0, .4f, .3f}, {36.6f, 0, .2f, -.8f}};

  StereoTrack scene;
  for (const Call& call : calls) scene.Add(LowPass(GullCall(dice, call.yelps), 2600), call.at, call.gain, call.pan);
  scene = InRoom(std::move(scene), {.seconds = 2, .wet = 0.6f});
  // The air joins after the room, so only the gulls echo. Each ear gets its own draws, which keeps
  // the two sides from being copies.
  AddAir(scene.left, dice, seconds);
  AddAir(scene.right, dice, seconds);
  return Sound(std::move(scene)).Looping(seconds);
}

/// A gull folds its wings and mutters.
Sound GullSettles(Dice& dice) {
  Track track = Flutter(dice, 3, 14, 800);
  const float hertz = dice.Between(720, 860);
  track.Add(GullNote(dice, hertz, 0.09f), 0.12f, 0.4f).Add(GullNote(dice, hertz * 0.94f, 0.08f), 0.26f, 0.25f);
  return InRoom(LowPass(track, 4000), lane);
}

}  // namespace

void AddNatureSounds(Catalogue& catalogue) {
  catalogue.Add("ambience", -17, Ambience);
  catalogue.Add("water", -15, Water);
  catalogue.AddTakes("gull-settle", 3, -21, GullSettles);
  catalogue.AddTakes("gull-wings", 3, -14, [](Dice& dice) { return InRoom(Flutter(dice, 7, 8.5f, 520), lane); });
  // The number in these names is the count of yelps, not a take. It is captured by value because
  // the recipe runs after the loop has ended.
  for (int yelps = 0; yelps < 4; ++yelps) {
    catalogue.Add("gull-cry-" + std::to_string(yelps), -22,
                  [yelps](Dice& dice) { return InRoom(LowPass(GullCall(dice, yelps), 4200), harbour); });
  }
}

}  // namespace Art::Sounds
