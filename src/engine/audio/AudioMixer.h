#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What the mixer does to the sources of one group.
struct AudioLevels {
  float gain = 1;
  float treble = 1;  ///< The gain of high frequencies: lower muffles.
};

/// Sources that are mixed alike.
struct AudioGroup {
  std::string name;
  AudioLevels levels;
  AudioLevels from, to;  ///< The ends of the current transition.
};

/// Levels for some groups. The groups that it does not name go back to their natural sound.
struct AudioSnapshot {
  struct Entry {
    const AudioGroup* group;
    AudioLevels levels;
  };
  std::vector<Entry> entries;
};

/// Every source passes through its group, if it has one, and then through the master volume.
class AudioMixer {
 public:
  /// The one exposed parameter, in decibels. At `silentDecibels` and below nothing at all is heard.
  static constexpr std::string_view masterVolume = "MasterVolume";
  static constexpr float silentDecibels = -80;

  /// The running game's.
  static AudioMixer& current();

  /// Made on first use.
  const AudioGroup* Group(std::string_view name);

  /// An unknown name is logged.
  void SetParameter(std::string_view name, float value);
  float masterDecibels() const { return decibels; }
  float masterGain() const;

  /// Moves every group from where it is now to the snapshot, in unscaled time.
  void TransitionTo(const AudioSnapshot& snapshot, float seconds);
  void Advance(float seconds);

 private:
  std::list<AudioGroup> groups;
  float decibels = 0;
  float elapsed = 0;
  float duration = 0;
};

}  // namespace Engine
