#include "art/sounds/Catalogue.h"
#include "art/sounds/Filters.h"
#include "art/sounds/Gestures.h"

// Wood and paper, close to the ear, and in the key of the music.
namespace Art::Sounds {
namespace {

constexpr Room desk{.seconds = 0.25f, .wet = 0.1f, .size = 0.25f};

/// Notes on one material, each `gap` seconds after the last.
Catalogue::Recipe Taps(Material material, std::vector<float> keys, float seconds, float gap = 0.055f) {
  return [=](Dice& dice) {
    Track track;
    for (size_t i = 0; i < keys.size(); ++i) track.Add(Knock(dice, material, HertzOfKey(keys[i]), seconds), i * gap);
    return InRoom(track, desk);
  };
}

/// A sheet of card slides and comes to rest.
Catalogue::Recipe Slide(float fromHertz, float toHertz, float restKey) {
  return [=](Dice& dice) {
    Track track = Blow(dice, {fromHertz, toHertz, 0.24f, 0.4f, 1.1f}).Scale(0.7f);
    return InRoom(track.Add(Knock(dice, woodBar, HertzOfKey(restKey), 0.16f), 0.12f, 0.8f), desk);
  };
}

Sound Refusal(Dice& dice) {
  Track track = Knock(dice, woodBlock, 196, 0.08f);
  return InRoom(LowPass(track.Add(Knock(dice, woodBlock, 185, 0.08f), 0.08f, 0.7f), 900), desk);
}

Sound PaintDab(Dice& dice) {
  const float hertz = HertzOfKey(72);
  return InRoom(Knock(dice, woodBar, hertz, 0.3f).Add(Glide(hertz * 0.7f, hertz, 0.08f), 0, 0.5f), lane);
}

Sound Shutter(Dice& dice) {
  Track track = Knock(dice, woodBlock, 1300, 0.035f).Add(Blow(dice, {2600, 1500, 0.09f, 0.5f, 2}), 0.01f, 0.3f);
  return InRoom(track.Add(Knock(dice, woodBlock, 880, 0.06f), 0.09f), desk);
}

// The loading screen plays these two from a third of their speed to about twice it, restarting them six times a second.
Sound LoadingTone(Dice&) { return InRoom(Strike(tine, HertzOfKey(81), 0.3f, 0.002f), desk); }

Sound LoadingJuice(Dice& dice) { return InRoom(Bubble(1320).Add(Knock(dice, woodBlock, 1760, 0.03f), 0, 0.4f), desk); }

}  // namespace

void AddInterfaceSounds(Catalogue& catalogue) {
  catalogue.Add("ui-click", -16, Taps(woodBlock, {77}, 0.09f));
  catalogue.Add("ui-down", -21, Taps(woodBlock, {69}, 0.06f));
  catalogue.Add("ui-select", -26, Taps(woodBar, {84}, 0.07f));
  catalogue.Add("ui-on", -17, Taps(woodBar, {72, 79}, 0.16f));
  catalogue.Add("ui-off", -18, Taps(woodBar, {72, 65}, 0.14f));
  catalogue.Add("ui-confirm", -16, Taps(tine, {72, 77, 81}, 0.5f, 0.07f));
  catalogue.Add("ui-sun-down", -21, Taps(ceramic, {74}, 0.12f));
  catalogue.Add("ui-sun-up", -22, Taps(glass, {81}, 0.3f));
  catalogue.Add("ui-open", -19, Slide(700, 2200, 77));
  catalogue.Add("ui-close", -20, Slide(1900, 600, 65));
  catalogue.Add("ui-disabled", -18, Refusal);
  catalogue.Add("ui-palette", -16, PaintDab);
  catalogue.Add("ui-shutter", -15, Shutter);
  catalogue.Add("loading-tone", -21, LoadingTone);
  catalogue.Add("loading-juice", -28, LoadingJuice);
}

}  // namespace Art::Sounds
