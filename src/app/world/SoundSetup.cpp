#include "app/world/WorldSetup.h"
#include "dressing/audio/ManySoundsManager.h"
#include "dressing/audio/UiAudio.h"
#include "world/Pending.h"

namespace Isleforge {

void AddSound(WorldMaster& master) {
  master.manySoundsManager = &master.object().AddChild("ManySounds").Add<ManySoundsManager>();
  master.uiAudioSourcePool = &master.object().AddChild("UiAudio").Add<UiAudio>();
  master.uiAudioSourcePool->Fill();
  PENDING(the rest);
}

}  // namespace Isleforge
