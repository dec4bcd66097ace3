#pragma once

#include "engine/audio/AudioSource.h"
#include "world/Isleforge.h"

namespace Isleforge::Audio {

/// Fades the wind in while the window has focus, and out when it has not. It sleeps between fades.
class AmbientSound : public Component {
 public:
  void OnCreate() override;
  void OnFrame() override;

  AudioSource* audioSource = nullptr;
};

}  // namespace Isleforge::Audio
