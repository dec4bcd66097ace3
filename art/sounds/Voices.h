#pragma once

#include <span>

#include "art/sounds/Track.h"

// The few kinds of vibration that every sound is put together from. Each peaks at about 1.
namespace Art::Sounds {

/// One way in which a body rings, relative to its lowest.
struct Mode {
  float ratio;
  float gain;
  float life;
};
using Material = std::span<const Mode>;

inline constexpr Mode woodBlock[] = {
    {1, 1, 1}, {1.58f, .45f, .7f}, {2.57f, .32f, .5f}, {3.9f, .16f, .3f}, {5.4f, .07f, .2f}};
inline constexpr Mode woodBar[] = {{1, 1, 1}, {3.98f, .22f, .3f}, {9.2f, .05f, .12f}};
inline constexpr Mode ceramic[] = {
    {1, 1, 1}, {1.72f, .5f, .8f}, {2.32f, .45f, .6f}, {3.41f, .24f, .45f}, {4.63f, .12f, .3f}};
inline constexpr Mode glass[] = {{1, 1, 1}, {1.004f, .4f, .9f}, {2.71f, .25f, .5f}, {5.15f, .08f, .25f}};
inline constexpr Mode tine[] = {{1, 1, 1}, {2, .1f, .5f}, {3.01f, .03f, .3f}, {6.27f, .09f, .1f}};
inline constexpr Mode bronze[] = {{.5f, .3f, 1.3f},  {1, 1, 1},       {1.003f, .4f, 1},   {1.2f, .3f, .7f},
                                  {1.5f, .15f, .6f}, {2, .45f, .55f}, {2.67f, .15f, .3f}, {4.05f, .08f, .2f}};

/// A struck body that rings for `seconds`. A longer `attack` is a softer mallet.
Track Strike(Material material, float hertz, float seconds, float attack = 0.0015f);

/// A dying tone that slides from one pitch to another: a plop when it rises, a thud when it falls.
Track Glide(float fromHertz, float toHertz, float seconds);

/// A bubble that reaches the surface. Small ones are higher and shorter.
Track Bubble(float hertz);

/// A band of noise that swells and dies while its centre moves.
struct Breath {
  float fromHertz;
  float toHertz;
  float seconds;
  float crest = 0.1f;  ///< The share of the length at which it is loudest.
  float q = 1;
};
Track Blow(Dice& dice, const Breath& breath);

/// One syllable of a gull: the voice breaks upward, then sags.
Track GullNote(Dice& dice, float hertz, float seconds);

/// Equal temperament; key 69 is the A at 440 Hz.
float HertzOfKey(float key);

}  // namespace Art::Sounds
