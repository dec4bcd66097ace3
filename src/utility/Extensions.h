#pragma once

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Brenn::Utils::Extensions {

/// Shows or hides one layer, leaving the others as they are.
inline void SetSingleLayer(Engine::Camera& camera, int layer, bool enabled) {
  camera.cullingMask = enabled ? camera.cullingMask | 1u << layer : camera.cullingMask & ~(1u << layer);
}

inline bool KeepGoing(const Engine::Stopwatch& stopwatch, int milliseconds) {
  return stopwatch.elapsedMilliseconds() < milliseconds;
}

}  // namespace Brenn::Utils::Extensions
