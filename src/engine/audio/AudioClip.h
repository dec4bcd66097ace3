#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/WaveFile.h"

namespace Engine {

class AudioClip;

/// Takes of one sound, of which one is picked each time.
using AudioClips = std::vector<const AudioClip*>;

/// A sound among the assets, sounds/NAME.wav. Its samples are read only when it is first heard.
/// Clips belong to the running game and last as long as it does.
class AudioClip {
 public:
  /// Never null: throws `AssetError` if the clip is missing or damaged.
  static const AudioClip* Load(std::string_view name);
  /// NAME-0, NAME-1 and so on, as many as there are; at least one.
  static AudioClips LoadTakes(std::string_view name);
  /// Null when there are none.
  static const AudioClip* PickRandom(const AudioClips& clips);

  std::string name;
  std::filesystem::path path;
  WaveFormat format;
};

}  // namespace Engine
