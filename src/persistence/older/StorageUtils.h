#pragma once

#include <functional>

#include "engine/codecs/Bytes.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "persistence/SaveData.h"
#include "persistence/SettingsData.h"

namespace Isleforge {

namespace Ui {
class SaveCard;
class SaveCardsHandler;
}  // namespace Ui

/// The earlier town store, which keeps ".bin" files in the folder "Saves". No scene has one: `SaveSystem` took its
/// place. The caller steps each routine once a frame, and keeps alive what it passes by pointer.
class StorageUtils : public Component {
 public:
  using Callback = std::function<void()>;

  Routine SaveSettings(Callback callback);
  /// A file that does not decode throws.
  Routine LoadSettingsData(Callback callback);
  Routine CreateAndSaveSettingsData(Callback callback);

  /// A town whose write fails stays marked as changed.
  Routine SaveCurrent(WorldMaster* master, Callback callback);
  /// Calls back with no bytes if the file cannot be read.
  Routine LoadSaveToByteArray(std::string path, std::function<void(Bytes)> callback);
  static std::optional<SaveData> TryDeserilizeSaveData(ByteView bytes);
  Routine FillSaveCard(SaveCard* card);
  /// `saved` is told whether it was.
  Routine SaveToPath(std::string path, SaveData town, bool* saved);
  Routine DeleteCard(SaveCard* card);

  Routine RefreshFilesList(Callback callback);
  const std::vector<std::string>& files() const { return loadedFiles; }
  /// A name that neither a file nor a card has.
  Routine GetUniqueSaveName(std::string* name);

  static std::string GetSaveFilePath(const std::string& name) { return "Saves/" + name; }
  static std::string GetSettingsFilePath(const std::string& name) { return name; }
  static std::string GetFileNameFromAbsolutePath(const std::string& path);
  bool LastSaveIsEmpty() const;

  SettingsData settingsData;
  SaveCardsHandler* saveCardsHandler = nullptr;

 private:
  std::vector<std::string> loadedFiles;
  int fileInfoFrame = -2;  ///< The frame of the last listing.
};

}  // namespace Isleforge
