/*
 * Turns a written score into stereo sound in a hall. The text of each line is parsed into notes
 * with a key, a place in beats and a length; each note is then synthesised by its instrument and
 * mixed in at its time in seconds. All lines are parsed before the first note is played, because
 * the slowing toward the end depends on the last beat of the whole piece. One Dice is shared
 * throughout, so the order of lines and notes is part of the result.
 */
#include "art/sounds/Score.h"

#include <cmath>
#include <sstream>

#include "art/sounds/Filters.h"
#include "art/sounds/Voices.h"

namespace Art::Sounds {
namespace {

constexpr Room hall{.seconds = 2.8f, .wet = 0.34f, .size = 1.1f, .dullAbove = 3600};
/// The notes of a chord are rolled upward, this many seconds apart.
constexpr float roll = 0.035f;

struct Note {
  int key;
  float beat;
  float beats;
  float barEnd;
  int placeInChord;
};

// The table starts at A, but octaves start at C, so A is 9 and C is 0. The last character is the
// octave: `Bb2` gives 12 * 3 + 11 - 1 = 46, and `A4` gives 69.
int KeyOf(const std::string& name) {
  constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7};
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("No such note: " + name);
  const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  return 12 * (name.back() - '0' + 1) + semitones[name[0] - 'A'] + accidental;
}

std::vector<Note> Parse(std::string_view text, int beatsPerBar) {
  std::vector<Note> notes;
  std::istringstream words{std::string(text)};
  float beat = 0, beats = 1, barEnd = beatsPerBar;
  for (std::string word; words >> word;) {
    if (word == "|") {
      // The comparison is exact. Lengths such as 0.5 or 0.25 add up without rounding, and `C4:1.5
      // D4 E4:1 |` reaches 4.
      if (beat != barEnd) throw std::invalid_argument("A bar has the wrong length in: " + std::string(text));
      barEnd += beatsPerBar;
      continue;
    }
    const size_t colon = word.find(':');
    if (colon != std::string::npos) beats = std::stof(word.substr(colon + 1));
    std::istringstream chord(word.substr(0, colon));
    int place = 0;
    for (std::string name; std::getline(chord, name, '+') && name != "r";) {
      notes.push_back({KeyOf(name), beat, beats, barEnd, place++});
    }
    // A chord moves the beat on once, however many notes it has. A rest adds no note but still
    // takes its time.
    beat += beats;
  }
  return notes;
}

/// Strings that are slightly stiff and slightly out of tune with each other. `softness` dulls the upper partials.
Track Strings(float hertz, float softness, float strikePoint, float attack) {
  std::vector<Mode> modes;
  for (int n = 1; n <= 9; ++n) {
    const float ratio = n * std::sqrt(1 + 0.0002f * n * n);
    // The sine mutes partials that have a node where the string is struck: at 0.2 the fifth all
    // but vanishes.
    const float gain = std::abs(std::sin(twoPi / 2 * n * strikePoint)) / n * std::exp(-softness * n * hertz / 1000) / n;
    const float life = 1 / (0.7f + 0.3f * n);
    // Each partial is a pair, a loud one that dies early and a quieter, slightly sharp one that
    // rings on.
    modes.push_back({ratio, gain, life * 0.35f});
    modes.push_back({ratio * 1.0009f, gain * 0.6f, life});
  }
  return Strike(modes, hertz, 6 * std::pow(262 / hertz, 0.35f), attack);
}

/// A far-off harmonium: two soft reeds that beat slowly.
Track Reeds(float hertz, float seconds) {
  constexpr float release = 1.1f;
  Track track{std::vector<float>(Frames(seconds + release))};
  for (float detune : {0.9985f, 1.0015f}) {
    const double step = static_cast<double>(twoPi) * hertz * detune / sampleRate;
    for (size_t i = 0; i < track.samples.size(); ++i) {
      // The phase is reduced in double before it is narrowed, or long notes would lose precision.
      const float wave = std::sin(static_cast<float>(std::fmod(step * i, twoPi)));
      const float level = detune < 1 ? 0.6f : 0.3f;
      track.samples[i] += level * (wave + 0.35f * (wave * wave - 0.5f) - 0.2f * wave * wave * wave);
    }
  }
  return track.Fade(0.9f, release + 0.4f);
}

Track Damped(Track track, float seconds) {
  constexpr float release = 0.7f;
  // This only shortens. A sound that has died sooner keeps its length, and is faded over its own
  // tail.
  track.samples.resize(std::min(track.samples.size(), Frames(seconds + release)));
  return track.Fade(0, release);
}

Track Play(Instrument instrument, float hertz, float seconds, Dice& dice) {
  switch (instrument) {
    case Instrument::FeltPiano:
      return Damped(Strings(hertz, 0.45f, 0.12f, 0.006f), seconds).Add(Blow(dice, {320, 180, 0.07f}), 0, 0.05f);
    case Instrument::Harp: return Damped(Strings(hertz, 0.25f, 0.2f, 0.004f), seconds);
    case Instrument::Kalimba: return Strike(tine, hertz, 2.4f, 0.003f).Add(Strike(woodBlock, 240, 0.05f), 0, 0.08f);
    case Instrument::Reeds: return Reeds(hertz, seconds);
  }
  return {};
}

class Performance {
 public:
  Performance(const Score& score, Dice& dice) : score(score), dice(dice) {
    for (const Line& line : score.lines) {
      parts.push_back(Parse(line.notes, score.beatsPerBar));
      // The piece ends with the bar of its latest note, so a loop is a whole number of bars.
      lastBeat = std::max(lastBeat, parts.back().back().barEnd);
    }
  }

  Sound Run() {
    for (size_t i = 0; i < parts.size(); ++i) {
      for (const Note& note : parts[i]) Add(score.lines[i], note);
    }
    // The mix is moved out here, so a Performance can run once.
    return Sound(InRoom(std::move(mix), hall)).Looping(score.loops ? TimeOf(lastBeat) : 0);
  }

 private:
  double TimeOf(float beat) const {
    // The delay grows with the cube of the position: 1.75% halfway and 14% at the end. At 60 beats
    // a minute, beat 16 of 32 falls at 16.28 s and beat 32 at 36.48 s.
    const double slowing = score.loops ? 0 : 0.14 * std::pow(beat / lastBeat, 3);
    return beat * (1 + slowing) * 60 / score.beatsPerMinute;
  }

  void Add(const Line& line, const Note& note) {
    // The harp is left to ring until the harmony changes.
    const float endBeat = line.instrument == Instrument::Harp ? note.barEnd : note.beat + note.beats;
    const double start = TimeOf(note.beat);
    const float accent = std::fmod(note.beat, score.beatsPerBar) == 0 ? 1
                         : std::fmod(note.beat, 1) == 0               ? 0.85f
                                                                      : 0.72f;
    const float gain = line.gain * dice.Near(accent, 0.1f);
    const float lateness = dice.Between(0, 0.014f) + roll * note.placeInChord;
    // Higher keys sit further right. Key 64 stays at the line's own pan, and key 99 moves by 0.5.
    const float pan = std::clamp(line.pan + (note.key - 64) / 70.f, -1.f, 1.f);
    mix.Add(Play(line.instrument, HertzOfKey(note.key), TimeOf(endBeat) - start, dice), start + lateness, gain, pan);
  }

  const Score& score;
  Dice& dice;
  std::vector<std::vector<Note>> parts;
  float lastBeat = 0;
  StereoTrack mix;
};

}  // namespace

Sound Perform(const Score& score, Dice& dice) { return Performance(score, dice).Run(); }

}  // namespace Art::Sounds
