#include "persistence/SaveSystem.h"
#include "persistence/TextSaveSystem.h"
#include "persistence/menu/SaveMenu.h"
#include "ui/UiMaster.h"
#include "ui/menus/SideMenu.h"
#include "ui/overlays/Dim.h"
#include "ui/overlays/LoadingUi.h"
#include "ui/overlays/MenuMusic.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {
namespace {

void LoadTownWithoutEntry(WorldMaster& world, const SaveData& town) {
  // Another switch may have made a town current since the world was covered, and its file must not get this one.
  world.saveSystem->MaybeSaveAndUnloadCurrent();
  world.Load(town);
}

}  // namespace

void UiMaster::LoadMetaSave(MetaSave& metaSave) { StartRoutine(LoadMetaSaveRoutine(&metaSave)); }

void UiMaster::StartNew() { StartRoutine(NewRoutine()); }

bool UiMaster::LoadString(const std::string& saveString) {
  SaveData town;
  town.Clear();
  if (!TextSaveSystem::LoadFromString(saveString, town.corners, town.voxels)) return false;
  StartRoutine(LoadTownRoutine(std::move(town)));
  return true;
}

void UiMaster::StartFinishLoading(bool playNewSound) { StartRoutine(FinishLoadingRoutine(playNewSound)); }

/// Hides the town behind the loading screen and has it stored.
void UiMaster::CoverWorld() {
  dim->SetState(Dim::State::Dark);
  loadingUi->StartLoading();
  worldMaster->awaitingDim = true;
  worldMaster->saveSystem->MaybeSaveAndUnloadCurrent();
}

void UiMaster::LoadEmptyTown() {
  SaveData town;
  worldMaster->New(town);
  LoadTownWithoutEntry(*worldMaster, town);
}

Routine UiMaster::LoadMetaSaveRoutine(MetaSave* metaSave) {
  SaveSystem& saveSystem = *worldMaster->saveSystem;
  saveMenu->Close();
  saveMenu->menuMusic->StopPlaying(0.3f);
  if (metaSave == saveSystem.currentMetaSave) {
    dim->SetState(Dim::State::Clear);
    co_return;
  }

  CoverWorld();
  co_yield nextFrame;
  while (saveSystem.IsMetaSaveLoading(*metaSave)) co_yield nextFrame;

  // A town that could not be read must not become the current one: the autosave would write over its file.
  if (metaSave->isBroken()) {
    LoadEmptyTown();
  } else {
    saveSystem.LoadSave(*metaSave);
  }
  StartFinishLoading(false);
}

Routine UiMaster::NewRoutine() {
  saveMenu->Close();
  sideMenu->Close();
  CoverWorld();
  co_yield nextFrame;
  LoadEmptyTown();
  StartFinishLoading(true);
}

Routine UiMaster::LoadTownRoutine(SaveData town) {
  saveMenu->Close();
  CoverWorld();
  co_yield nextFrame;
  LoadTownWithoutEntry(*worldMaster, town);
  StartFinishLoading(false);
}

Routine UiMaster::FinishLoadingRoutine(bool playNewSound) {
  while (dim->awaitingDarkDim()) co_yield nextFrame;
  worldMaster->awaitingDim = false;
  while (worldMaster->shouldBeLoading()) co_yield nextFrame;

  loadingUi->StopLoading();
  while (loadingUi->isLoading()) co_yield nextFrame;

  dim->SetState(Dim::State::Clear);
  worldMaster->isDimmed = false;
  if (saveMenu) saveMenu->SnapScrolls();
  (playNewSound ? newGameMusic : loadGameMusic)->StartPlaying();
}

}  // namespace Isleforge::Ui
