/*
 * Runs start-up and the list's refresh as two state machines, advanced a step per call so that
 * waiting for storage blocks nothing. The boot goes from the settings to the last town. If that is
 * missing or broken, it drives the refresh itself, first up to the filtered listing, then either
 * through the files found or, with none, to the default town. Requests are held in members between
 * steps, and `index` is shared by the refresh's states, so each change of state resets it.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "persistence/SaveDataScripableObject.h"
#include "persistence/SaveSystem.h"
#include "persistence/files/SaveFiles.h"
#include "persistence/files/TownStorage.h"
#include "platform/storage/StoragePaths.h"
#include "world/WorldMaster.h"

namespace Isleforge {
namespace {

/// Makes a request if `held` has none. Gives it, and lets go of it, once it has completed; until then null.
template <class Request, class Make>
Request Poll(Request& held, Make make) {
  if (!held) held = make();
  // Letting go matters because stages share a slot: `boolRequest` asks first for the settings file
  // and later for the last town, and a request left behind would answer the wrong question.
  return held->IsCompleted() ? std::exchange(held, nullptr) : nullptr;
}

// Both tests are needed: "a.binholm" ends in "nholm", not in ".holm".
bool IsTownFile(const std::string& name) {
  return name.ends_with(SaveSystem::xmlExtension) || name.ends_with(SaveSystem::binaryExtension);
}

}  // namespace

bool SaveSystem::IterateBoot(StepPredicate keepGoing) {
  switch (bootState) {
    case BootState::BeginLoadSettings:
      if (const auto exists = Poll(boolRequest, [] { return TownStorage().FileExists(settingsFileName); })) {
        bootState = exists->Result ? BootState::LoadSettingsBytes : BootState::CreateNewSettings;
      }
      break;

    case BootState::LoadSettingsBytes:
      if (const auto read = Poll(byteRequest, [] { return TownStorage().LoadBytes(settingsFileName); })) {
        AdoptSettings(read);
      }
      break;

    case BootState::CreateNewSettings:
      settingsData = {.version = SettingsData::currentVersion};
      bootState = BootState::LoadSaveList;
      break;

    case BootState::TryLoadLastSave: BeginLastTown(); break;

    case BootState::IterateLastMetaSave:
      if (currentMetaSave->isLoading()) break;
      // Only the pointer is dropped here. With no current town the boot falls back to the listing.
      if (currentMetaSave->isBroken()) currentMetaSave = nullptr;
      bootState = currentMetaSave ? BootState::ValidLastSave : BootState::LoadSaveList;
      break;

    case BootState::LoadSaveList:
      // Stops the refresh once the names are filtered but before any entry is checked, which is
      // enough to tell whether a town is stored at all.
      if (state < State::CheckExistingMetaSaves) return IterateRefresh(keepGoing);
      bootState = fileList.empty() ? BootState::NewFromDefaultSave : BootState::IterateAllSaves;
      if (fileList.empty()) LoadDefaultTown();
      break;

    case BootState::IterateAllSaves:
      if (!IterateRefresh(keepGoing)) bootState = BootState::NoValidLastSave;
      break;

    case BootState::NewFromDefaultSave: state = State::Done; return false;
    case BootState::ValidLastSave:
    case BootState::NoValidLastSave: return false;
  }
  return true;
}

void SaveSystem::AdoptSettings(const RequestOf<Bytes>& read) {
  try {
    // Rethrowing sends a failed read down the same path as undecodable bytes: a warning, then
    // default settings.
    if (read->Error()) std::rethrow_exception(read->Error());
    settingsData = DecodeSettings(read->Result);
  } catch (const std::exception& failure) {
    Log::Warning("Passing over {}: {}", settingsFileName, failure.what());
    bootState = BootState::CreateNewSettings;
    return;
  }
  if (settingsData.lastSave) std::ranges::replace(*settingsData.lastSave, '/', '\\');
  // Marked dirty so that settings read in an older form are written back under the current
  // version.
  settingsData.version = SettingsData::currentVersion;
  SetSettingsDirty();
  bootState = BootState::TryLoadLastSave;
}

void SaveSystem::BeginLastTown() {
  const std::string name = settingsData.lastSave.value_or("");
  const auto exists = Poll(boolRequest, [&] { return TownStorage().FileExists(name); });
  if (!exists) return;
  if (exists->Error()) Log::Warning("Passing over the last town: {}", exists->errorMessage());
  bootState = exists->Result ? BootState::IterateLastMetaSave : BootState::LoadSaveList;
  if (!exists->Result) return;
  // The entry is current before its file has been read; IterateLastMetaSave waits for the read and
  // judges the result.
  SetCurrentMetaSave(GetNewMetaSave(MetaSave::State::NeedsUpdating, name));
  LoadMetaSaveFromDisk(*currentMetaSave);
}

void SaveSystem::LoadDefaultTown() {
  MetaSave& metaSave = GetNewMetaSave(MetaSave::State::NotYetSaved, noPath);
  metaSave.saveData.CopyFrom(worldMaster->defaultSaveData->defaultSaveData);
  // This also records `noPath` as the last town. FinishWrite replaces it when the first write has
  // given the town a real name.
  LoadSave(metaSave);
  worldMaster->SetDirty();
  ChangeState(metaSave, MetaSave::State::NotYetSaved);
}

bool SaveSystem::IterateRefresh(StepPredicate) {
  // Bounds are read anew at each step: towns are saved, copied and deleted while this runs.
  const bool namesLeft = index < std::ssize(fileList);
  const bool entriesLeft = index < GetMetaSaveCount();
  switch (state) {
    case State::BeginRefreshSaves:
      startRefreshTime = Time::unscaledTime();
      listRequest = nullptr;
      Enter(State::ListFiles);
      break;

    case State::ListFiles:
      if (const auto listing = Poll(listRequest, [] { return TownStorage().ListFiles(); })) TakeListing(listing);
      break;

    case State::ProcessStrings:
      std::erase_if(fileList, std::not_fn(IsTownFile));
      totalSaveGameCount = static_cast<int>(fileList.size());
      Enter(State::CheckExistingMetaSaves);
      break;

    case State::CheckExistingMetaSaves:
      // `index` moves on before the check, because ChangeState steps it back if the entry leaves
      // the list.
      entriesLeft ? CheckEntry(GetMetaSave(index++)) : Enter(State::CreateNewMetaFiles);
      break;

    case State::CreateNewMetaFiles:
      if (namesLeft) {
        ListFile(fileList[index++]);
      } else {
        // The sort that follows takes the current town to be at position 0.
        PinCurrent();
        Enter(State::ProcessAllMetaFiles);
      }
      break;

    case State::ProcessAllMetaFiles:
      if (!entriesLeft) {
        Enter(State::Done);
      } else if (!GetMetaSave(index).isLoading()) {
        // An entry still loading holds the walk at its position, and later steps ask again.
        InsertSorted(index++);
      }
      break;

    case State::Done: return false;
  }
  return true;
}

void SaveSystem::StartMaybeSaveSaves() {
  // In an earlier state the sort is still to come, so nothing needs restarting.
  if (state >= State::ProcessAllMetaFiles) Enter(State::ProcessAllMetaFiles);
}

void SaveSystem::Enter(State next) {
  state = next;
  index = 0;
}

void SaveSystem::TakeListing(const RequestOf<Sdk::FileNames>& listing) {
  if (listing->Error()) Log::Error("Could not list the towns: {}", listing->errorMessage());
  fileList = std::move(listing->Result);
  Enter(State::ProcessStrings);
}

/// Reads the entry's file again, or drops the entry if that is gone.
void SaveSystem::CheckEntry(MetaSave& metaSave) {
  // The listing cannot be trusted about such entries. If the refresh began at 10.0 s and a town
  // was written at 10.4 s, its file may be absent from the names, and the entry would be dropped
  // wrongly.
  const bool newerThanListing = metaSave.isAheadOfFile() || metaSave.lastDiskSyncTime >= startRefreshTime;
  if (&metaSave == currentMetaSave || metaSave.isLoading() || newerThanListing) return;
  // Only the entry's path is normalised here, so the listed names have to be in normal form
  // already.
  if (std::ranges::count(fileList, Sdk::NormalName(metaSave.path)) > 0) return LoadMetaSaveFromDisk(metaSave);
  metaSave.lastFileWriteTime = 1;
  ChangeState(metaSave, MetaSave::State::DidNotExistOnDisk);
}

}  // namespace Isleforge
