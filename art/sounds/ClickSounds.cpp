#include <cmath>

#include "art/sounds/Catalogue.h"
#include "art/sounds/Filters.h"
#include "art/sounds/Gestures.h"

// The answer to the player's hand. The first layer of a click carries the pitch, so its takes are all in tune; the game
// plays it between 0.4 and 2 times as fast. The second layer is texture.
namespace Art::Sounds {
namespace {

Sound AddPlop(Dice& dice) {
  constexpr float hertz = 392;
  Track track = Glide(hertz * dice.Between(0.55f, 0.66f), hertz * 1.06f, 0.2f);
  track.Add(Knock(dice, woodBar, hertz, 0.36f), 0.012f, 0.8f);
  track.Add(Glide(170, 105, 0.12f), 0, 0.4f);
  return InRoom(track, lane);
}

Sound AddSettle(Dice& dice) {
  Track track = Knock(dice, ceramic, dice.Near(820, 0.08f), 0.11f);
  const auto tile = [&] { return Knock(dice, ceramic, dice.Between(950, 1700), 0.07f); };
  return InRoom(track.Add(Scatter(dice, 4, 0.17f, tile), 0.045f, 0.45f), lane);
}

Sound RemovePop(Dice& dice) {
  constexpr float hertz = 262;
  Track track = Glide(hertz * dice.Between(1.9f, 2.2f), hertz * 0.9f, 0.2f);
  track.Add(Knock(dice, woodBlock, hertz, 0.18f), 0.004f, 0.6f);
  track.Add(Blow(dice, {900, 350, 0.13f}), 0, 0.2f);
  return InRoom(track, lane);
}

Sound RemoveCrumble(Dice& dice) {
  const auto stone = [&] {
    const float hertz = dice.Between(480, 1400);
    return Knock(dice, hertz < 850 ? Material(woodBlock) : Material(ceramic), hertz, 0.06f);
  };
  Track track = Scatter(dice, 11, 0.42f, stone);
  return InRoom(track.Add(Blow(dice, {1800, 700, 0.45f, 0.08f, 0.7f}), 0, 0.22f), lane);
}

/// A brush dipped in a glass.
Sound ColourPick(Dice& dice) {
  Track track = Glide(380, dice.Between(860, 980), 0.2f);
  track.Add(Strike(glass, HertzOfKey(84), 0.5f), 0.06f, 0.35f);
  track.Add(Strike(glass, HertzOfKey(91), 0.6f), 0.13f, 0.25f);
  return InRoom(track.Add(Blow(dice, {1500, 4500, 0.22f, 0.4f, 1.5f}), 0, 0.1f), harbour);
}

/// Timber under a growing load: its creaks come ever faster and higher.
Sound LongPress(Dice& dice) {
  constexpr float seconds = 1.65f;
  Track track = Blow(dice, {220, 620, seconds, 0.7f, 3}).Scale(0.3f);
  for (float at = 0; at < seconds;) {
    const float t = at / seconds;
    track.Add(Knock(dice, woodBlock, 250 * std::exp2(t), 0.05f), at, dice.Near(0.35f + 0.5f * t, 0.2f));
    at += 1 / dice.Near(13 + 34 * t, 0.1f);
  }
  return InRoom(LowPass(track, 2600).Fade(0.05f, 0.4f), lane);
}

/// A slide of paper and two wooden notes, falling to undo and rising to redo.
Catalogue::Recipe HistoryStep(float firstKey, float secondKey) {
  return [=](Dice& dice) {
    const float first = HertzOfKey(firstKey), second = HertzOfKey(secondKey);
    Track track = Blow(dice, {first * 3, second * 3, 0.14f, 0.4f, 1.2f}).Scale(0.22f);
    track.Add(Knock(dice, woodBar, first, 0.14f), 0, 0.7f);
    return InRoom(track.Add(Knock(dice, woodBar, second, 0.22f), 0.06f), lane);
  };
}

}  // namespace

void AddClickSounds(Catalogue& catalogue) {
  catalogue.AddTakes("add", 4, -1, AddPlop);
  catalogue.AddTakes("add-settle", 5, -5, AddSettle);
  catalogue.AddTakes("remove", 4, -1, RemovePop);
  catalogue.AddTakes("remove-crumble", 5, -4, RemoveCrumble);
  catalogue.AddTakes("splash", 4, -12, [](Dice& dice) { return InRoom(Splash(dice, 1), lane); });
  catalogue.AddTakes("colour-pick", 2, -12, ColourPick);
  catalogue.Add("press", -19, LongPress);
  catalogue.Add("undo", -18, HistoryStep(76, 69));
  catalogue.Add("redo", -18, HistoryStep(69, 76));
}

}  // namespace Art::Sounds
