#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "art/sounds/Track.h"

namespace Art::Sounds {

/// What a recipe makes. Only mono sounds can be placed in the world.
struct Sound {
  Sound(Track mono) : channels{std::move(mono)} {}
  Sound(StereoTrack stereo) : channels{std::move(stereo.left), std::move(stereo.right)} {}

  /// Marks it as a loop of that length; what sounds on past the end is heard at the start.
  Sound& Looping(double seconds) {
    loopSeconds = seconds;
    return *this;
  }

  std::vector<Track> channels;
  double loopSeconds = 0;
};

/// Every clip of the game, by name. The balance of the mix is set here: each clip is scaled to its own peak, in dB.
class Catalogue {
 public:
  using Recipe = std::function<Sound(Dice&)>;

  void Add(std::string name, float peakDecibels, Recipe recipe);
  /// NAME-0, NAME-1 and so on: one recipe with different luck.
  void AddTakes(const std::string& name, int count, float peakDecibels, const Recipe& recipe);

  /// Makes the clips side by side, and writes NAME.wav for each.
  void Write(const std::filesystem::path& folder) const;

 private:
  struct Entry {
    std::string name;
    float peakDecibels;
    Recipe recipe;
  };

  std::vector<Entry> entries;
};

void AddMusic(Catalogue& catalogue);
void AddNatureSounds(Catalogue& catalogue);
void AddClickSounds(Catalogue& catalogue);
void AddTownSounds(Catalogue& catalogue);
void AddInterfaceSounds(Catalogue& catalogue);

}  // namespace Art::Sounds
