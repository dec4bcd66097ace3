/*
 * Moves towns between their entries and storage: writing, reading, deleting and copying. A save
 * goes through a name search if the town has no file yet, then through Write to FinishWrite or
 * FailWrite. `saving` and `loading` keep an entry to one operation at a time, while `unwritten`
 * remembers a save asked for meanwhile, which the finishing callback then starts. Entry objects
 * are pooled and reused, so callbacks of reads and writes compare `generation` before touching
 * one.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "persistence/SaveSystem.h"
#include "persistence/files/SaveFiles.h"
#include "persistence/files/TownStorage.h"
#include "platform/services/DateText.h"
#include "world/WorldMaster.h"

namespace Isleforge {
namespace {

/// The autosave's own pace.
constexpr double retrySeconds = 10;

}  // namespace

void SaveSystem::WhenComplete(const Request& request, std::function<void()> callback) {
  // What is aborted as the game ends finds the scene half gone.
  request->WhenComplete([this, callback = std::move(callback)] {
    if (!closed) callback();
  });
}

void SaveSystem::CountUntilComplete(const Request& request, std::function<void()> callback) {
  const auto count = [this](int change) {
    // Listeners get the old and the new count: the first request reports (0, 1), its completion
    // (1, 0).
    activeRequestsCounter += change;
    onSaveRequestCountChange(activeRequestsCounter - change, activeRequestsCounter);
  };
  count(+1);
  WhenComplete(request, [count, callback = std::move(callback)] {
    // Counted down before the callback, which may start another write and raise the count again;
    // listeners can thus see 0 between two writes.
    count(-1);
    callback();
  });
}

void SaveSystem::SaveMetaSaveToDisk(MetaSave& metaSave, bool setAsLastSave) {
  // A busy entry is written as soon as it is free.
  metaSave.unwritten = true;
  if (metaSave.loading) return Log::Error("Trying to save MetaSave that is loading {}", metaSave.path);
  if (metaSave.saving) return Log::Error("MetaSave already saving {}", metaSave.path);
  // Set before the name search, which `activeRequestsCounter` does not include; IsWriting sees the
  // search only through this flag.
  metaSave.saving = true;
  metaSave.existsOnDisk ? Write(metaSave, setAsLastSave) : SearchName(metaSave, TownNames(), setAsLastSave);
}

// `names` is captured after its draw, so a taken name is followed by the same generator's next
// draw and not by a new generator's first.
void SaveSystem::SearchName(MetaSave& metaSave, TownNames names, bool setAsLastSave) {
  const std::string name = names.Draw(binaryExtension);
  const RequestOf<bool> taken = TownStorage().FileExists(name);
  WhenComplete(taken, [=, this, &metaSave] {
    if (!taken->succeeded()) return FailWrite(metaSave, taken->errorMessage());
    // Two towns that began their search in one instant draw the same names, and neither has its file yet.
    if (taken->Result || FindMetaSave(name)) return SearchName(metaSave, names, setAsLastSave);
    metaSave.SetPath(name);
    Write(metaSave, setAsLastSave);
  });
}

void SaveSystem::Write(MetaSave& metaSave, bool setAsLastSave) {
  const SaveData& town = metaSave.saveData;
  const Request write =
      TownStorage().SaveBytes(metaSave.path, metaSave.isBin ? EncodeBinaryTown(town) : EncodeXmlTown(town));
  // Cleared when the write starts, not when it ends: a save asked for in flight sets it again, and
  // FinishWrite then writes once more.
  metaSave.unwritten = false;
  // Stamping the start lets a refresh that began earlier see that its listing is older than this
  // entry.
  metaSave.lastDiskSyncTime = Time::unscaledTime();
  metaSave.lastFileWriteTime = Time::UtcTicks();
  CountUntilComplete(write, [=, this, &metaSave, generation = metaSave.generation] {
    // An entry deleted during its write goes to the pool and its generation rises, say from 4 to
    // 5; the result belonging to 4 must not alter its next user.
    if (generation != metaSave.generation) return;
    write->succeeded() ? FinishWrite(metaSave, setAsLastSave) : FailWrite(metaSave, write->errorMessage());
  });
}

void SaveSystem::FinishWrite(MetaSave& metaSave, bool setAsLastSave) {
  Log::Info("Saved: {}", metaSave.path);
  metaSave.saving = false;
  // Only a town's first successful write adds a file; overwriting leaves the total alone.
  if (!std::exchange(metaSave.existsOnDisk, true)) onTotalSaveGameCountUpdate(++totalSaveGameCount);
  ChangeState(metaSave, MetaSave::State::UpToDate);
  // A copy can become the current town before it has a name.
  if (&metaSave == currentMetaSave && (setAsLastSave || settingsData.lastSave == noPath)) SetLastSave(metaSave.path);
  if (metaSave.unwritten) SaveMetaSaveToDisk(metaSave, true);
}

void SaveSystem::FailWrite(MetaSave& metaSave, const std::string& reason) {
  Log::Error("Could not save {}: {}", metaSave.path, reason);
  metaSave.saving = false;
  metaSave.unwritten = true;
  // The first failure sets the time and later ones join it: failures at 100 s and 104 s are both
  // retried after 110 s.
  if (!retryTime) retryTime = Time::unscaledTime() + retrySeconds;
}

void SaveSystem::LoadMetaSaveFromDisk(MetaSave& metaSave) {
  if (metaSave.loading) return Log::Error("MetaSave already loading {}", metaSave.path);
  if (metaSave.saving) return Log::Error("Trying to load MetaSave that is saving {}", metaSave.path);
  const RequestOf<Bytes> read = TownStorage().LoadBytes(metaSave.path);
  metaSave.lastDiskSyncTime = Time::unscaledTime();
  metaSave.loading = true;
  WhenComplete(read, [=, this, &metaSave, generation = metaSave.generation] {
    if (generation == metaSave.generation) FinishRead(metaSave, read);
  });
}

void SaveSystem::FinishRead(MetaSave& metaSave, const RequestOf<Bytes>& read) {
  metaSave.loading = false;
  // Both flags must be set before the save below, which is refused while `loading` holds and would
  // draw a new name if the file were not known to exist.
  metaSave.existsOnDisk = true;
  // A save asked for during the read wins; decoding the bytes would overwrite the newer record.
  if (metaSave.unwritten) return SaveMetaSaveToDisk(metaSave, true);
  try {
    if (read->Error()) std::rethrow_exception(read->Error());
    metaSave.saveData = metaSave.isBin ? DecodeBinaryTown(read->Result) : DecodeXmlTown(read->Result);
  } catch (const std::exception& failure) {
    Log::Warning("Passing over {}: {}", metaSave.path, failure.what());
    return ChangeState(metaSave, MetaSave::State::FailedToLoad);
  }
  metaSave.lastFileWriteTime = metaSave.saveData.lastWriteTime;
  // Has to precede the texture update, which skips a record older than its last decoded picture.
  metaSave.lastSaveDataTime = Time::unscaledTime();
  MaybeUpdateTexture(metaSave);
  ChangeState(metaSave, MetaSave::State::UpToDate);
}

void SaveSystem::ListFile(const std::string& path) {
  if (!FindMetaSave(path)) LoadMetaSaveFromDisk(GetNewMetaSave(MetaSave::State::NeedsUpdating, path));
}

bool SaveSystem::IsMetaSaveLoading(MetaSave& metaSave) {
  const bool unchecked = state != State::Done && startRefreshTime > metaSave.lastDiskSyncTime;
  // Reads the entry ahead of its turn. The new sync time then makes the refresh pass over it
  // instead of reading it twice.
  if (unchecked && !metaSave.loading && !metaSave.isAheadOfFile() && !metaSave.shouldBeInPool()) {
    LoadMetaSaveFromDisk(metaSave);
  }
  return metaSave.loading;
}

bool SaveSystem::DeleteMetaSaveFromDisk(MetaSave& metaSave, bool& wasCurrent) {
  wasCurrent = false;
  if (!metaSave.existsOnDisk) {
    Log::Error("Trying to delete save that does not exist on disk {}", metaSave.path);
    return false;
  }

  wasCurrent = &metaSave == currentMetaSave;
  if (wasCurrent) {
    // Cleared first, so that the emptied world belongs to no entry and its next save creates a new
    // one.
    currentMetaSave = nullptr;
    worldMaster->New(metaSave.saveData);
    worldMaster->Load(metaSave.saveData);
  }

  // Copied because the entry may already stand for another town when the removal completes.
  const std::string path = metaSave.path;
  const Request removal = TownStorage().Delete(path);
  ChangeState(metaSave, MetaSave::State::Deleted);
  CountUntilComplete(removal, [this, removal, path] {
    if (removal->succeeded()) return onTotalSaveGameCountUpdate(--totalSaveGameCount);
    Log::Error("Could not delete {}: {}", path, removal->errorMessage());
    // The entry left the list at once, so a failed removal has to list the surviving file anew.
    ListFile(path);
  });
  return true;
}

void SaveSystem::DuplicateSave(MetaSave& source) {
  // Its record is empty; and a pooled source would be handed out again as its own copy.
  if (source.isBroken()) return;
  MetaSave& copy = GetNewMetaSave(MetaSave::State::NewFromDuplicate, noPath);
  copy.saveData = source.saveData;
  copy.lastSaveDataTime = Time::unscaledTime();
  MaybeUpdateTexture(copy);
  // Directly behind its source: a source at 2 puts the copy at 3.
  SetSiblingIndex(copy, source.object().siblingIndex() + 1);
  SaveMetaSaveToDisk(copy, false);
}

std::string SaveSystem::GetUniqueSaveName() { return TownNames().Draw(binaryExtension); }

// Fourteen digits do not fit in 32 bits. With the largest unit first, a later time gives a larger
// number.
int64_t SaveSystem::GetDateTimeLong(int64_t ticks) { return std::stoll(Sdk::DateText(ticks, "%Y%m%d%H%M%S")); }

}  // namespace Isleforge
