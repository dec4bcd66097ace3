/*
 * Runs the boot as a chain of routines, driven by FastCoroutines so that steps share a frame while
 * time allows. BootRoutine loads the world and interface scenes, links their hubs, applies the
 * settings, starts the world hub and then picks the first town by what the save system found. The
 * order matters: the settings and the town are reached through the hubs that LoadScenes fills in.
 */
#include "world/BootMaster.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/AtShutdown.h"
#include "engine/host/Host.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "persistence/SaveSystem.h"
#include "persistence/menu/SaveMenu.h"
#include "ui/UiMaster.h"
#include "ui/UiScaler.h"
#include "ui/overlays/LoadingUi.h"
#include "world/FastCoroutines.h"
#include "world/ShaderIds.h"
#include "world/WorldMaster.h"

namespace Isleforge {
namespace {

constexpr int stepMilliseconds = 6;

const AtShutdown resetStatics([] { BootMaster::instance = nullptr; });

/// Hubs are stored inactive. The last root object that holds one wins.
template <class Hub>
Hub* FindHub(const Scene& scene) {
  for (int i = scene.top().childCount() - 1; i >= 0; --i) {
    if (Hub* hub = scene.top().child(i).GetInChildren<Hub>(Inactive::Include)) return hub;
  }
  return nullptr;
}

}  // namespace

void BootMaster::DoFullscreen() {
  Host& host = Runtime::current().host;
  const std::vector<int2> sizes = host.FullscreenSizes();
  sizes.empty() ? host.SetFullscreen(true) : host.SetFullscreenSize(sizes.back());
}

void BootMaster::OnEnable() {
  instance = this;
  // The hubs may still be null here, as LoadScenes fills them in later.
  if (uiMaster) uiMaster->MaybeSetup();
  runtime().Service<Renderer>().quality.antiAliasing = UiScaler::GetDefaultAntiAliasing();
  // A scale of 2 gives a width of 1.4; below about 1.43 the width stays 1, and above about 2.86 it
  // stays 2.
  const float lineWidth = std::clamp(UiScaler::GetScale() * 0.7f, 1.f, 2.f);
  ShaderGlobals().SetVector(ShaderIds::aaLineBoth, {1, lineWidth, lineWidth, lineWidth});
  if (worldMaster) worldMaster->OnOnEnable();
}

void BootMaster::OnFirstFrame() { FastCoroutines::StartFastCoroutine(*this, BootRoutine(), stepMilliseconds); }

Routine BootMaster::BootRoutine() {
  instance = this;
  co_yield nextFrame;
  co_yield LoadScenes();

  uiMaster->object().SetActive(true);
  audioListener->SetEnabled(false);
  uiMaster->MaybeSetup();
  co_yield true;

  co_yield LoadSettings();
  co_yield StartWorld();
  OpenFirstTown();
}

Routine BootMaster::LoadScenes() {
  Scene& worldScene = *runtime().FindScene(mainSceneName);
  Scene& uiScene = *runtime().FindScene(flatscreenUiSceneName);
  worldScene.BeginLoad();
  uiScene.BeginLoad();
  while (!worldScene.loaded() || !uiScene.loaded()) co_yield nextFrame;

  uiMaster = FindHub<UiMaster>(uiScene);
  worldMaster = FindHub<WorldMaster>(worldScene);
  // Both hubs must have been found, since the links go through them unchecked.
  worldMaster->uiMaster = uiMaster;
  uiMaster->worldMaster = worldMaster;
  co_yield true;
}

Routine BootMaster::LoadSettings() {
  // Without a save system the boot loop is skipped and the settings are applied as they stand.
  SaveSystem* saveSystem = worldMaster->saveSystem;
  while (saveSystem && saveSystem->IterateBoot([] { return FastCoroutines::KeepGoing(); })) co_yield nextFrame;

  uiMaster->UpdateVSync();
  uiMaster->UpdateAntialiasing();
  uiMaster->UpdateFullScreen();
  uiMaster->onSettingsLoaded();
  co_yield true;
}

Routine BootMaster::StartWorld() {
  // The hub's frames must not begin before its members have started.
  worldMaster->SetEnabled(false);
  worldMaster->object().SetActive(true);
  worldMaster->OnOnEnable();
  // Yielding true leaves room for a frame between the two phases if the budget is spent.
  co_yield true;
  worldMaster->OnStart();
  co_yield true;
  worldMaster->SetEnabled(true);
  co_yield true;
}

void BootMaster::OpenFirstTown() {
  const SaveSystem* saveSystem = worldMaster->saveSystem;
  if (!saveSystem) return;
  switch (saveSystem->bootState) {
    case SaveSystem::BootState::ValidLastSave:
      // Load only sets the state machine going; with `awaitingDim` false it does not stop at
      // AwaitDim.
      worldMaster->Load(saveSystem->currentMetaSave->saveData);
      worldMaster->awaitingDim = false;
      uiMaster->StartFinishLoading(false);
      break;

    case SaveSystem::BootState::NoValidLastSave:
      worldMaster->New();
      // The hub's own record is passed, so Load copies nothing.
      worldMaster->Load(worldMaster->saveData);
      loadingUi->StopLoadingNow();
      uiMaster->saveMenu->OpenWithoutRefresh();
      worldMaster->awaitingDim = false;
      worldMaster->isDimmed = false;
      break;

    // The save system has loaded that one itself.
    case SaveSystem::BootState::NewFromDefaultSave: uiMaster->StartFinishLoading(false); break;
    default: break;
  }
}

}  // namespace Isleforge
