#include "app/ui/UiSetup.h"
#include "dressing/audio/WorldGroup.h"
#include "ui/overlays/AudioSnapshotManager.h"

namespace Isleforge {

void AddSoundFocus(UiScene& scene) {
  auto& manager = scene.master.object().AddChild("Audio Snapshots").Add<AudioSnapshotManager>();
  manager.inFocusSnapshot = {{{WorldGroup(), {.gain = 1, .treble = 1}}}};
  manager.outOfFocusSnapshot = {{{WorldGroup(), {.gain = 0.4f, .treble = 0.05f}}}};
}

}  // namespace Isleforge
