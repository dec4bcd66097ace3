#include "persistence/SaveSystem.h"

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "persistence/files/SaveFiles.h"
#include "persistence/files/TownStorage.h"
#include "platform/IPlatformSDK.h"
#include "platform/Platform.h"
#include "world/WorldMaster.h"

namespace Isleforge {
namespace {

/// Storage that has not answered by then never will, and must not keep the game from closing.
constexpr std::chrono::seconds quitPatience{30};
constexpr std::chrono::microseconds quitPollInterval{200};

}  // namespace

void SaveSystem::OnCreate() {
  runtime().onQuit.Add([this] { OnQuit(); });
}

void SaveSystem::OnFrame() {
  if (retryTime && Time::unscaledTime() > *retryTime) WriteUnwrittenTowns();
}

void SaveSystem::SetSettingsDirty() {
  if (!settingsDirty) settingsStartChangeTime = Time::unscaledTime();
  settingsDirty = true;
}

bool SaveSystem::MaybeSaveSettings(float margin) {
  // Until the stored settings have been read, the record holds only defaults.
  if (!settingsDirty || bootState <= BootState::CreateNewSettings) return false;
  if (margin > 0 && Time::unscaledTime() <= settingsStartChangeTime + margin) return false;
  SaveSettings();
  return true;
}

void SaveSystem::SaveSettings() {
  const Request write = TownStorage().SaveBytes(settingsFileName, EncodeSettings(settingsData));
  settingsDirty = false;
  CountUntilComplete(write, [this, write] {
    if (write->succeeded()) return Log::Info("Saved Settings");
    Log::Error("Could not save the settings: {}", write->errorMessage());
    SetSettingsDirty();
  });
}

void SaveSystem::SetLastSave(const std::string& path) {
  if (settingsData.lastSave == path) return;
  settingsData.lastSave = path;
  SetSettingsDirty();
}

bool SaveSystem::MaybeSaveCurrent() {
  if (!worldMaster->anyChange) return false;
  // During a load only a record can be written, and the last town's is empty until the boot has read it.
  if (worldMaster->shouldBeLoading() && !(currentMetaSave && currentMetaSave->shouldBeVisible())) return false;
  MetaSave& current = GetAndMaybeCreateCurrent();
  PopulateSaveData(current);
  SaveMetaSaveToDisk(current, true);
  worldMaster->anyChange = false;
  return true;
}

MetaSave& SaveSystem::GetAndMaybeCreateCurrent() {
  if (!currentMetaSave) SetCurrentMetaSave(GetNewMetaSave(MetaSave::State::NotYetSaved, noPath));
  return *currentMetaSave;
}

void SaveSystem::SetCurrentMetaSave(MetaSave& metaSave) {
  if (currentMetaSave) Log::Error("currentMetaSave is not null");
  currentMetaSave = &metaSave;
}

void SaveSystem::PopulateSaveData(MetaSave& metaSave) {
  // During a load the world holds half of one town and half of another, while the record is whole.
  if (!worldMaster->shouldBeLoading()) worldMaster->PopulateSaveData(metaSave.saveData, &metaSave);
  metaSave.lastSaveDataTime = Time::unscaledTime();
  MaybeUpdateTexture(metaSave);
}

void SaveSystem::MaybeSaveAndUnloadCurrent() {
  MaybeSaveCurrent();
  MetaSave* unloaded = std::exchange(currentMetaSave, nullptr);
  if (unloaded && !unloaded->existsOnDisk && !unloaded->saving && !unloaded->unwritten) {
    ChangeState(*unloaded, MetaSave::State::DidNotExistOnDisk);
  }
}

bool SaveSystem::LoadSave(MetaSave& metaSave) {
  // A broken entry's record is empty, and the autosave would write that over its file.
  if (&metaSave == currentMetaSave || metaSave.isBroken()) return false;
  MaybeSaveAndUnloadCurrent();
  SetCurrentMetaSave(metaSave);
  SetLastSave(metaSave.path);
  Log::Info("Loading: {}", metaSave.path);
  worldMaster->Load(metaSave.saveData);
  return true;
}

void SaveSystem::WriteUnwrittenTowns() {
  retryTime.reset();
  for (int i = 0; i < GetMetaSaveCount(); ++i) {
    MetaSave& metaSave = GetMetaSave(i);
    if (metaSave.unwritten && !metaSave.saving && !metaSave.loading) SaveMetaSaveToDisk(metaSave, true);
  }
}

bool SaveSystem::IsWriting() const {
  for (int i = 0; i < GetMetaSaveCount(); ++i) {
    const MetaSave& metaSave = GetMetaSave(i);
    if (metaSave.saving || (metaSave.loading && metaSave.unwritten)) return true;
  }
  return activeRequestsCounter > 0;
}

Routine SaveSystem::SaveAndQuit(std::function<void()> callback) {
  MaybeSaveCurrent();
  while (IsWriting()) co_yield nextFrame;
  // The last try for whatever has failed.
  WriteUnwrittenTowns();
  while (IsWriting()) co_yield nextFrame;
  // Only now do the settings know a new town's name.
  MaybeSaveSettings(0);
  while (IsWriting()) co_yield nextFrame;
  if (callback) callback();
}

void SaveSystem::OnQuit() {
  // No frames run any more, so storage is pumped from here.
  const auto deadline = std::chrono::steady_clock::now() + quitPatience;
  for (Routine saving = SaveAndQuit(nullptr); saving.Step(); std::this_thread::sleep_for(quitPollInterval)) {
    Sdk::Platform::SDK->Update();
    if (std::chrono::steady_clock::now() < deadline) continue;
    Log::Error("Storage does not answer; the last changes may not have been saved");
    break;
  }
  closed = true;
}

}  // namespace Isleforge
