#pragma once

#include <functional>

#include "art/sounds/Voices.h"

// Small happenings that several clips share.
namespace Art::Sounds {

/// A short knock on a body, with the noise of the contact.
Track Knock(Dice& dice, Material material, float hertz, float seconds);

/// `count` grains strewn over `seconds`, thinning out and growing quieter.
Track Scatter(Dice& dice, int count, float seconds, const std::function<Track()>& grain);

/// Something falls into water. A `size` of 1 is a block, 0.3 a pebble.
Track Splash(Dice& dice, float size);

/// Beats of a wing or of cloth in the wind.
Track Flutter(Dice& dice, int beats, float beatsPerSecond, float hertz);

/// A gull's long note and the `yelps` that follow it.
Track GullCall(Dice& dice, int yelps);

}  // namespace Art::Sounds
