#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "world/Isleforge.h"

/// Counts beats at 100 a minute, each cut into `divisor` parts. Nothing keeps time by it yet.
namespace Isleforge::Audio::Beatbox {

inline int GetBeat(float time, float divisor, float offset) { return RoundToInt(offset + time * 1.6666666f * divisor); }

/// Whether a beat falls within this frame.
inline bool IsBeat(float divisor, float offset) {
  const auto now = static_cast<float>(Time::time());
  return GetBeat(now, divisor, offset) != GetBeat(now + Time::deltaTime(), divisor, offset);
}

}  // namespace Isleforge::Audio::Beatbox
