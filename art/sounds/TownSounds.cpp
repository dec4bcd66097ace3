#include "art/sounds/Catalogue.h"
#include "art/sounds/Filters.h"
#include "art/sounds/Gestures.h"

// The small sounds of a town that is putting itself together. The game plays those of props about half an octave up.
namespace Art::Sounds {
namespace {

Sound Prop(Dice& dice) {
  const float hertz = dice.Between(380, 540);
  return InRoom(Glide(hertz * 0.7f, hertz * 1.2f, 0.09f).Add(Knock(dice, woodBlock, hertz, 0.1f), 0.01f, 0.7f), lane);
}

Sound Plant(Dice& dice) {
  const auto leaf = [&] {
    const float hertz = dice.Between(1500, 3800);
    return Blow(dice, {hertz, hertz * 0.8f, 0.05f, 0.25f, 1.4f});
  };
  Track track = Scatter(dice, 22, 0.36f, leaf).Fade(0.04f, 0.05f);
  return InRoom(track.Add(Bubble(dice.Between(380, 520)), 0.01f, 0.7f), lane);
}

Sound Tile(Dice& dice) {
  const float hertz = dice.Between(900, 1350);
  Track track = Knock(dice, ceramic, hertz, 0.09f).Add(Knock(dice, woodBlock, hertz / 2.5f, 0.06f), 0, 0.5f);
  const float bounce = dice.Between(0.035f, 0.06f);
  return InRoom(track.Add(Knock(dice, ceramic, hertz * 1.12f, 0.06f), bounce, 0.4f), lane);
}

/// A wooden ratchet that spins up into a whirr.
Sound Propeller(Dice& dice) {
  Track track;
  float at = 0;
  for (int blade = 0; blade < 16; ++blade) {
    track.Add(Blow(dice, {380.f + 22 * blade, 300, 0.06f, 0.3f, 1.5f}), at);
    track.Add(Knock(dice, woodBlock, 520.f + 14 * blade, 0.035f), at, 2.f / (blade + 3));
    at += 1 / (12 + 1.5f * blade);
  }
  return InRoom(track.Fade(0.002f, 0.4f), lane);
}

/// A line pulled taut, and the washing on it.
Sound Wire(Dice& dice) {
  constexpr Mode cord[] = {{1, 1, 1}, {2, .6f, .7f}, {3.01f, .4f, .5f}, {4.03f, .2f, .35f}, {5.06f, .1f, .25f}};
  Track track = Strike(cord, dice.Between(165, 220), 0.55f, 0.004f);
  return InRoom(track.Add(Flutter(dice, 4, 13, 650), 0.05f, 0.5f), lane);
}

Sound Lighthouse(Dice& dice) {
  Track track = Strike(bronze, HertzOfKey(65), 2, 0.004f);
  return InRoom(track.Add(Blow(dice, {200, 520, 0.5f, 0.25f}), 0, 0.25f), harbour);
}

/// A shutter and the pane behind it.
Sound Window(Dice& dice) {
  Track track = Knock(dice, woodBlock, dice.Between(520, 680), 0.06f);
  return InRoom(track.Add(Strike(glass, dice.Between(1250, 1650), 0.22f), 0.03f, 0.45f), lane);
}

Sound Spire(Dice& dice) {
  Track track = Knock(dice, ceramic, dice.Near(700, 0.1f), 0.08f).Scale(0.5f);
  track.Add(Strike(glass, HertzOfKey(77), 0.9f), 0.02f, 0.8f);
  return InRoom(track.Add(Strike(glass, HertzOfKey(84), 1.1f), 0.13f, 0.6f), harbour);
}

Sound Debris(Dice& dice) {
  const float hertz = dice.Between(1100, 2000);
  return InRoom(Knock(dice, ceramic, hertz, 0.05f).Add(Knock(dice, woodBlock, hertz / 2, 0.04f), 0, 0.6f), lane);
}

/// A small edit is rebuilt in the frame of its click. Each kind of sound therefore starts with a silence of its own,
/// so that they follow the click one after another, as the things are seen to grow.
Catalogue::Recipe After(float seconds, Catalogue::Recipe recipe) {
  return [=](Dice& dice) {
    const Track sound = recipe(dice).channels[0];
    return Track().Add(sound, dice.Near(seconds, 0.15f));
  };
}

}  // namespace

void AddTownSounds(Catalogue& catalogue) {
  catalogue.AddTakes("prop", 4, -18, After(0.26f, Prop));
  catalogue.AddTakes("plant", 3, -20, After(0.32f, Plant));
  catalogue.AddTakes("tile", 6, -19, After(0.07f, Tile));
  catalogue.AddTakes("propeller", 2, -17, After(0.25f, Propeller));
  catalogue.AddTakes("wire", 3, -18, After(0.36f, Wire));
  catalogue.AddTakes("lighthouse", 1, -16, After(0.4f, Lighthouse));
  catalogue.AddTakes("window", 4, -20, After(0.18f, Window));
  catalogue.AddTakes("spire", 2, -19, After(0.3f, Spire));
  catalogue.AddTakes("debris", 5, -19, Debris);
  catalogue.AddTakes("debris-splash", 5, -19, [](Dice& dice) { return InRoom(Splash(dice, 0.28f), lane); });
}

}  // namespace Art::Sounds
