#pragma once

#include "engine/audio/AudioMixer.h"
#include "world/Isleforge.h"

namespace Isleforge::Audio {

/// The mixer group of everything that sounds in the town. The interface and the music belong to none.
inline const AudioGroup* WorldGroup() { return AudioMixer::current().Group("World"); }

}  // namespace Isleforge::Audio
