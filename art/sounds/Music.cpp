/*
 * Holds six pieces as written scores and adds each to the catalogue. A part names its instrument
 * and spells its notes as text, with | closing a bar, + joining the notes of a chord and r for a
 * rest. Within a piece the parts have equally many bars, so a bar added to one has to be added to
 * the others. Nothing is played here: AddMusic stores recipes, and Perform runs once
 * Catalogue::Write calls them.
 */
#include "art/sounds/Score.h"

// Everything is in F major, so that any piece can fade into any other.
namespace Art::Sounds {
namespace {

using enum Instrument;

// clang-format off

// A new town: tunes that climb, and end on an open chord.
const Score firstLight{88, 4, false, {
    {Kalimba, 0.8f, 0.1f, "r:1 C5:.5 F5 G5:1 A5 | C6:1.5 A5:.5 F5:1 D5 | E5:1 G5 D6 C6 | A5:2 G5+C6 |"},
    {Harp, 0.5f, -0.15f,  "F2:.5 C3 G3 A3 C4:1 E4 | Bb2:.5 F3 C4 D4 F4:1 A4 | C3:.5 G3 D4 E4 G4:2 | F2+C3+A3+E4+G4:4 |"},
    {Reeds, 0.09f, 0,     "A3+C4:4 | Bb3+D4 | G3+E4 | A3+F4 |"}}};

// A length holds for the notes after it, even across a bar line, until another is given. "Bb5:1
// A5:.5 G5 D5:1" is 1 + 0.5 + 0.5 + 1, the three beats of a bar. The harp closes with a G above
// the F major chord, which leaves the end open.
const Score openWater{92, 3, false, {
    {Kalimba, 0.8f, 0.1f, "D5:1 F5 A5 | C6:2 A5:1 | Bb5:1 A5:.5 G5 D5:1 | E5:1 G5 C6 | A5+C6:3 |"},
    {Harp, 0.5f, -0.15f,  "Bb2:.5 F3 A3 D4 F4:1 | A2:.5 F3 C4 F4 G4:1 | G2:.5 D3 Bb3 D4 F4:1 | C3:.5 G3 C4 D4 E4:1 | F2+C3+A3+C4+G4:3 |"},
    {Reeds, 0.09f, 0,     "D4+F4:3 | C4+F4 | Bb3+F4 | C4+E4 | C4+F4 |"}}};

// A town that is opened again: tunes that come down and home.
const Score homecoming{84, 3, false, {
    {FeltPiano, 0.9f, 0.05f, "A5:1.5 G5:.5 F5:1 | D5:1.5 F5:.5 A5:1 | G5:1.5 F5:.5 E5:1 | A4+F5:3 |"},
    {Harp, 0.42f, -0.15f,    "D3:.5 A3 E4 F4 A4:1 | Bb2:.5 F3 A3 D4 F4:1 | C3:.5 G3 Bb3 D4 G4:1 | F2+C3+A3+G4:3 |"},
    {Kalimba, 0.25f, 0.3f,   "r:3 | r | r | r:1 C6:.5 F6:1.5 |"}}};

// The D flat of the third bar is the one note here from outside F major. All three parts have it,
// and piano and reeds then step down to C, so it must be changed in all of them or in none.
const Score lampsLit{80, 3, false, {
    {FeltPiano, 0.9f, 0.05f, "C5:1 E5 G5 | A5:2 F5:1 | G5:1.5 F5:.5 Db5:1 | A4+C5:3 |"},
    {Harp, 0.42f, -0.15f,    "A2:.5 E3 G3 C4 E4:1 | Bb2:.5 F3 A3 D4 F4:1 | Bb2:.5 F3 G3 Db4 F4:1 | F2+C3+A3+F4:3 |"},
    {Reeds, 0.08f, 0,        "C4+E4:3 | D4+F4 | Db4+F4 | C4+F4 |"}}};

// The save menu: slow and spare, for leafing through old towns.
const Score album{62, 4, true, {
    {Kalimba, 0.55f, 0.2f,
     "r:1 A4:.5 C5 G5:2 | E5:1.5 D5:.5 C5:2 | r:1 D5:.5 F5 A5:1.5 G5:.5 | F5:1 C5:3 | "
     "r:1 Bb4:.5 D5 A5:2 | G5:1.5 E5:.5 C5:2 | r:1 D5:.5 F5 C6:1 A5 | G5:3 r:1 |"},
    {FeltPiano, 0.4f, -0.1f,
     "F2+C3:2 A3+E4 | A2+E3 G3+C4 | Bb2+F3 A3+D4 | A2+F3 C4+G4 | G2+D3 Bb3+F4 | A2+E3 G3+C4 | Bb2+F3 A3+D4 | C3+G3 Bb3+D4+F4 |"},
    {Reeds, 0.07f, 0, "A3+C4:4 | G3+E4 | F3+D4 | F3+C4 | Bb3+D4 | G3+E4 | F3+D4 | G3+C4 |"}}};

// The credits: a boat song, with a middle part in the relative minor.
const Score boatSong{104, 3, true, {
    {FeltPiano, 0.85f, 0.05f,
     "C5:2 F5:1 | E5:1.5 F5:.5 G5:1 | A5:2 F5:1 | C5:3 | D5:2 F5:1 | C5:1.5 Bb4:.5 A4:1 | Bb4:1 D5 F5 | E5:2 r:1 | "
     "C5:2 F5:1 | E5:1.5 F5:.5 G5:1 | A5:2 C6:1 | A5:3 | Bb5:1.5 A5:.5 G5:1 | A5:1 F5 C5 | D5:1 G5 E5 | F5:3 | "
     "r:1 A4 D5 | E5:1.5 C5:.5 A4:1 | r:1 D5 F5 | G5:1.5 F5:.5 C5:1 | Bb4:1 D5 A5 | G5:2 F5:1 | F5:1.5 G5:.5 D5:1 | E5:2 r:1 |"},
    {Harp, 0.36f, -0.2f,
     "F2:1 C3:.5 A3 C4:1 | E2:1 C3:.5 G3 C4:1 | D2:1 D3:.5 A3 F4:1 | A2:1 E3:.5 C4 E4:1 | "
     "Bb2:1 F3:.5 Bb3 D4:1 | A2:1 F3:.5 C4 F4:1 | G2:1 D3:.5 Bb3 D4:1 | C3:1 G3:.5 C4 G4:1 | "
     "F2:1 C3:.5 A3 C4:1 | E2:1 C3:.5 G3 C4:1 | D2:1 D3:.5 A3 F4:1 | Bb2:1 F3:.5 D4 F4:1 | "
     "G2:1 D3:.5 Bb3 D4:1 | C3:1 F3:.5 A3 F4:1 | C3:1 G3:.5 Bb3 G4:1 | F2:1 C3:.5 A3 F4:1 | "
     "D3:1 A3:.5 D4 F4:1 | A2:1 E3:.5 C4 E4:1 | Bb2:1 F3:.5 A3 D4:1 | A2:1 F3:.5 C4 F4:1 | "
     "G2:1 D3:.5 Bb3 F4:1 | Bb2:1 F3:.5 D4 F4:1 | C3:1 G3:.5 Bb3 F4:1 | C3:1 G3:.5 Bb3 G4:1 |"},
    {Kalimba, 0.26f, 0.3f,
     "r:3 | r | r | r:1 E6:.5 C6 A5:1 | r:3 | r | r | r:1 G5:.5 C6 E6:1 | "
     "A5:3 | G5 | F6 | r:1 D6:.5 F6 D6:1 | D6:3 | C6 | Bb5 | A5:1 C6 F6 | "
     "F6:3 | E6 | D6 | C6 | r | r:1 Bb5 D6 | r:3 | r:1 C6:.5 Bb5 G5:1 |"},
    {Reeds, 0.06f, 0,
     "r:3 | r | r | r | r | r | r | r | A3+F4 | G3+E4 | A3+D4 | Bb3+D4 | Bb3+D4 | A3+C4 | Bb3+C4 | A3+C4 | "
     "A3+F4 | A3+E4 | Bb3+F4 | A3+F4 | Bb3+D4 | Bb3+D4 | Bb3+F4 | Bb3+E4 |"}}};

// clang-format on

}  // namespace

// The game counts up from 0 to find the pieces of a kind, so their numbers must have no gaps. The
// name also seeds the dice, so renumbering a piece alters its performance.
void AddMusic(Catalogue& catalogue) {
  const auto add = [&](const char* name, const Score& score) {
    // The recipe keeps a reference to the score and runs long after this function has returned.
    // That works because the scores are constants of the whole program; a score local to AddMusic
    // would be gone by then. Being constant, they can also be read from several threads.
    catalogue.Add(name, -10, [&score](Dice& dice) { return Perform(score, dice); });
  };
  add("music-credits-0", boatSong);
  add("music-saves-0", album);
  // Two pieces share this stem, as do the two for loading; the next one here would be music-new-2.
  add("music-new-0", firstLight);
  add("music-new-1", openWater);
  add("music-load-0", homecoming);
  add("music-load-1", lampsLit);
}

}  // namespace Art::Sounds
