/*
 * Reads and writes the settings and the town files as routines that are spread over frames. Each
 * passes its storage request to Await, which logs a failure but does not throw, so whatever
 * depends on success checks the request itself. SaveCurrent ties the parts together: it picks a
 * name, updates the card list and writes the town through SaveToPath. loadedFiles mirrors the
 * towns in storage, and fileInfoFrame limits how often they are listed.
 */
#include "persistence/older/StorageUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "persistence/files/SaveFiles.h"
#include "persistence/files/TownStorage.h"
#include "persistence/older/SaveCardsHandler.h"
#include "platform/storage/StoragePaths.h"
#include "world/WorldMaster.h"

namespace Isleforge {
namespace {

constexpr std::string_view extension = ".bin";

bool IsTownName(const std::string& name) { return name.find(extension) != name.npos; }

/// Waits for a request, and logs its failure.
Routine Await(Sdk::Request request) {
  while (request->MoveNext()) co_yield nextFrame;
  if (!request->succeeded()) Log::Error("Storage failed: {}", request->errorMessage());
}

}  // namespace

Routine StorageUtils::SaveSettings(Callback callback) {
  co_yield Await(TownStorage().SaveBytes(settingsFileName, EncodeSettings(settingsData)));
  // Runs even if the write failed.
  if (callback) callback();
}

Routine StorageUtils::LoadSettingsData(Callback callback) {
  const auto exists = TownStorage().FileExists(settingsFileName);
  co_yield Await(exists);
  if (exists->Result) {
    const auto read = TownStorage().LoadBytes(settingsFileName);
    co_yield Await(read);
    settingsData = DecodeSettings(read->Result);
    settingsData.version = SettingsData::currentVersion;
  } else {
    // Gets no callback, since the one passed in is called below in either case.
    co_yield CreateAndSaveSettingsData(nullptr);
  }
  if (callback) callback();
}

Routine StorageUtils::CreateAndSaveSettingsData(Callback callback) {
  Log::Info("Creating new settings file: {}", settingsFileName);
  settingsData = SettingsData();
  const Sdk::Request write = TownStorage().SaveBytes(settingsFileName, EncodeSettings(settingsData));
  co_yield Await(write);
  if (write->succeeded()) Log::Info("Settings file created");
  settingsData.version = SettingsData::currentVersion;
  if (callback) callback();
}

Routine StorageUtils::SaveCurrent(WorldMaster* master, Callback callback) {
  // Cleared before the waits, so a change made during the save counts for the next one.
  if (std::exchange(master->anyChange, false)) {
    master->ResetSaveCurrentTimer();
    // Remembered now, because lastSave is filled in below and would no longer look empty.
    const bool isNew = LastSaveIsEmpty();
    std::string name = settingsData.lastSave.value_or("");
    if (isNew) {
      Log::Info("settingsData.lastSave was empty");
      co_yield GetUniqueSaveName(&name);
      // Has to precede SetNewCard, which looks for the last town's card by this name. It changes
      // only the settings in memory; SaveSettings writes them.
      settingsData.lastSave = name;
    }

    SaveData town;
    master->PopulateSaveData(town, nullptr);
    isNew ? void(saveCardsHandler->SetNewCard(name, town))
          : saveCardsHandler->UpdateCardLastWriteTime(name, town.lastWriteTime);
    bool saved = false;
    co_yield SaveToPath(GetSaveFilePath(name), town, &saved);
    // A failed write marks the world as changed again, so that a later save retries it.
    saved ? Log::Info("Game saved") : master->SetDirty();
  }
  if (callback) callback();
}

// Takes its arguments by value, as the routine outlives the call. A missing file yields empty
// bytes, so the callback still runs.
Routine StorageUtils::LoadSaveToByteArray(std::string path, std::function<void(Bytes)> callback) {
  const auto exists = TownStorage().FileExists(path);
  co_yield Await(exists);
  if (!exists->Result) {
    Log::Error("File path does not exist. filePath: {}", path.empty() ? "null" : path);
    co_return callback(Bytes());
  }
  const auto read = TownStorage().LoadBytes(path);
  co_yield Await(read);
  callback(std::move(read->Result));
}

std::optional<SaveData> StorageUtils::TryDeserilizeSaveData(ByteView bytes) {
  try {
    return DecodeBinaryTown(bytes);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

Routine StorageUtils::FillSaveCard(SaveCard* card) {
  const std::string path = GetSaveFilePath(card->object().name);
  Log::Info("FillSaveCard.path: {}", path);
  bool saved = false;
  co_yield SaveToPath(path, card->saveData, &saved);
  // A path is listed once, and only after its file has been written.
  if (saved && std::ranges::count(loadedFiles, path) == 0) loadedFiles.push_back(path);
}

// The file is written whether or not it exists; the check serves only the log. The target of saved
// must live until the routine ends.
Routine StorageUtils::SaveToPath(std::string path, SaveData town, bool* saved) {
  const auto exists = TownStorage().FileExists(path);
  co_yield Await(exists);
  if (!exists->Result) Log::Info("{} does not exist yet, and has to be created", path);
  const Sdk::Request write = TownStorage().SaveBytes(path, EncodeBinaryTown(town));
  co_yield Await(write);
  *saved = write->succeeded();
  // Matches no frame, so the next RefreshFilesList asks the storage again, even within the same
  // frame.
  fileInfoFrame = -1;
}

Routine StorageUtils::DeleteCard(SaveCard* card) {
  // The card may be reused for another town during the wait, so its path is copied first.
  const std::string path = card->filePath;
  const Sdk::Request removal = TownStorage().Delete(path);
  co_yield Await(removal);
  if (removal->succeeded()) std::erase(loadedFiles, path);
}

Routine StorageUtils::RefreshFilesList(Callback callback) {
  // Lists at most once per frame: in frame 120 the first call finds an older number, stores 120
  // and lists, and a second call finds 120 and skips it.
  if (std::exchange(fileInfoFrame, Time::frameCount()) != Time::frameCount()) {
    const auto listing = TownStorage().ListFiles();
    co_yield Await(listing);
    loadedFiles = std::move(listing->Result);
    std::erase_if(loadedFiles, std::not_fn(IsTownName));
  }
  if (callback) callback();
}

Routine StorageUtils::GetUniqueSaveName(std::string* name) {
  // Lives outside the loop, so each retry continues the same drawing of names.
  TownNames names;
  for (bool taken = true; taken;) {
    *name = names.Draw(extension);
    const auto exists = TownStorage().FileExists(GetSaveFilePath(*name));
    co_yield Await(exists);
    // Two searches that began in one instant draw the same names, and a card may not have its file yet.
    taken = exists->Result || (saveCardsHandler && saveCardsHandler->FindCard(*name));
  }
}

std::string StorageUtils::GetFileNameFromAbsolutePath(const std::string& path) { return Sdk::FileNamePart(path); }

// A last save without the town extension in its name counts as none.
bool StorageUtils::LastSaveIsEmpty() const { return !IsTownName(settingsData.lastSave.value_or("")); }

}  // namespace Isleforge
