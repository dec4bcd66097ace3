#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Isleforge::Audio {

/// One type of world sound, named by its object: how it is played, and the requests gathered for it in this frame.
class ManySound : public Component {
 public:
  AudioSourcePool* audioSourcePool = nullptr;
  AudioClips clips;
  float timeSpacing = 0.1f;        ///< The least time between two voices.
  float clickSoundSpacing = 0.1f;  ///< It keeps quiet for this long after a click.
  float attenuator = 0.9f;         ///< Each voice is this much quieter than the last.
  float usePropPitch = 1;          ///< How far the pitch wanders.

  // Sums over this frame's requests. `pos` and `pan` are weighted, and `denom` is the sum of the weights.
  float3 pos{0};
  float denom = 0;
  float volume = 0;
  float pan = 0;
  float pitch = 0;

  double lastTimePlayed = 0;  ///< The earliest time of the next voice.
  float attenuation = 0;      ///< Recovers toward 1. The scene must start it there, or the type begins silent.
};

}  // namespace Isleforge::Audio
