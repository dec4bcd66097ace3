#pragma once

#include "engine/audio/AudioMixer.h"
#include "ui/UiMaster.h"

namespace Isleforge::Audio {

/// Lets the world's sound recede behind a menu or another window. It sleeps until either changes.
class AudioSnapshotManager : public Component, public UiMaster::IUiSetup {
 public:
  void OnCreate() override;
  void OnSetup(UiMaster& master) override;
  void OnFrame() override;

  AudioSnapshot inFocusSnapshot;
  AudioSnapshot outOfFocusSnapshot;
  bool windowFocused = true;
  bool alphaDim = true;
};

}  // namespace Isleforge::Audio
