#pragma once

#include <string_view>

#include "art/sounds/Catalogue.h"

namespace Art::Sounds {

enum class Instrument { FeltPiano, Harp, Kalimba, Reeds };

/// One player's line. Notes are written `F#4` or `Bb2`, a chord `F3+A3+C4`, a rest `r`. `:1.5` after one gives its
/// length in beats, which holds for those that follow. `|` ends a bar, and is checked.
struct Line {
  Instrument instrument;
  float gain;
  float pan;
  std::string_view notes;
};

struct Score {
  float beatsPerMinute;
  int beatsPerBar;
  bool loops;  ///< A piece that does not loop slows toward its end.
  std::vector<Line> lines;
};

/// Plays it in a hall, with a player's small unevenness. Throws if a bar has the wrong length.
Sound Perform(const Score& score, Dice& dice);

}  // namespace Art::Sounds
