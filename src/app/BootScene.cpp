/*
 * Builds the boot scene: an object with the BootMaster, the listener and the coroutine updater,
 * then the platform, then a canvas for the overlays. The BootMaster is made first and is handed
 * the address of each part it needs as that part appears.
 */
#include "app/Scenes.h"
#include "app/ui/UiSetup.h"
#include "engine/audio/AudioListener.h"
#include "engine/canvas/Canvas.h"
#include "ui/UiScaler.h"
#include "world/BootMaster.h"
#include "world/FastCoroutines.h"

namespace Isleforge {

void BuildBootScene(SceneObject& top) {
  BootMaster& boot = top.AddChild("Boot").Add<BootMaster>();
  boot.audioListener = &boot.object().Add<AudioListener>();
  boot.object().Add<FastCoroutineUpdater>();
  boot.platformManager = &AddPlatform(top);

  // Covers the screen until the UI scene takes the overlays over.
  SceneObject& overlays = top.AddChild("Overlays");
  Canvas& canvas = overlays.Add<Canvas>();
  canvas.sortingOrder = 1;
  overlays.Add<UiScaler>().SetScale();
  boot.dim = &AddDim(canvas.rectTransform());
  boot.loadingUi = &AddLoadingScreen(canvas.rectTransform());
}

}  // namespace Isleforge
