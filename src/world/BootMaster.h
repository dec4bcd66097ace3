#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

class PlatformManager;

namespace Engine {
class AudioListener;
}

namespace Isleforge {

/// Brings the game up from the boot scene: loads the other two scenes, links their hubs, and has the settings and the
/// first town loaded, a step at a time so that the loading screen keeps moving.
class BootMaster : public Component {
 public:
  static constexpr const char* mainSceneName = "Isleforge";
  static constexpr const char* flatscreenUiSceneName = "FlatscreenUi";

  /// Goes to full screen at the largest size there is.
  static void DoFullscreen();

  void OnEnable() override;
  void OnFirstFrame() override;

  static inline BootMaster* instance = nullptr;

  Dim* dim = nullptr;
  LoadingUi* loadingUi = nullptr;
  AudioListener* audioListener = nullptr;
  PlatformManager* platformManager = nullptr;
  WorldMaster* worldMaster = nullptr;
  UiMaster* uiMaster = nullptr;

 private:
  Routine BootRoutine();
  Routine LoadScenes();
  Routine LoadSettings();
  Routine StartWorld();
  void OpenFirstTown();
};

}  // namespace Isleforge
