#pragma once

#include <functional>
#include <limits>

#include "engine/core/Routine.h"
#include "persistence/MetaSave.h"
#include "persistence/SettingsData.h"
#include "platform/VantorSDK.h"
#include "world/UniversalStopwatch.h"

namespace Isleforge {

class TownNames;

/// Keeps the towns and the settings between runs. Nothing counts as saved before its write has succeeded: what fails,
/// or finds its file busy, stays unwritten and is tried again, at the latest when the game ends.
class SaveSystem : public Component {
 public:
  enum class BootState {
    BeginLoadSettings,
    LoadSettingsBytes,
    CreateNewSettings,
    TryLoadLastSave,
    IterateLastMetaSave,
    LoadSaveList,
    IterateAllSaves,
    ValidLastSave,
    NoValidLastSave,
    NewFromDefaultSave,
  };

  /// Of the save list's refresh.
  enum class State {
    BeginRefreshSaves,
    ListFiles,
    ProcessStrings,
    CheckExistingMetaSaves,
    CreateNewMetaFiles,
    ProcessAllMetaFiles,
    Done,
  };

  static constexpr int maxSaveGameCount = std::numeric_limits<int>::max();
  static constexpr std::string_view xmlExtension = ".holm";
  static constexpr std::string_view binaryExtension = ".binholm";
  static constexpr const char* noPath = "no path";

  // Start-up (SaveSystemBoot.cpp). Each does one step, and is true while more remain.

  /// Reads the settings and finds the first town. `bootState` then tells how that went.
  bool IterateBoot(StepPredicate keepGoing);
  /// Brings the list in line with the stored files. It runs once, and the list may be changed meanwhile.
  bool IterateRefresh(StepPredicate keepGoing);
  void StartRefreshSaves() { state = State::BeginRefreshSaves; }
  /// Has a refresh that is ending, or over, sort the list again.
  void StartMaybeSaveSaves();

  // The settings and the current town (SaveSystem.cpp).

  void SetSettingsDirty();
  /// Starts a write if the first unsaved change is more than `margin` seconds old; 0 takes any change.
  bool MaybeSaveSettings(float margin);
  void SaveSettings();

  /// False if the world has no unsaved change.
  bool MaybeSaveCurrent();
  void MaybeSaveAndUnloadCurrent();
  MetaSave& GetAndMaybeCreateCurrent();
  /// Fills the entry's record and thumbnail from the live world.
  void PopulateSaveData(MetaSave& metaSave);
  /// Puts the entry's town into the world. False if it is there already, or could not be read.
  bool LoadSave(MetaSave& metaSave);
  /// Writes the towns, then the settings, and calls back when storage is at rest.
  Routine SaveAndQuit(std::function<void()> callback);

  // Town files (SaveSystemFiles.cpp).

  void SaveMetaSaveToDisk(MetaSave& metaSave, bool setAsLastSave);
  void LoadMetaSaveFromDisk(MetaSave& metaSave);
  /// Starts a read itself if a running refresh has yet to check the entry.
  bool IsMetaSaveLoading(MetaSave& metaSave);
  /// False for a town that has no file. Deleting the current town leaves the world empty.
  bool DeleteMetaSaveFromDisk(MetaSave& metaSave, bool& wasCurrent);
  void DuplicateSave(MetaSave& source);
  /// A new name, which is not checked against the stored ones.
  static std::string GetUniqueSaveName();
  /// The digits of year, month, day, hour, minute and second.
  static int64_t GetDateTimeLong(int64_t ticks);
  /// A place to time the writes while debugging.
  static void LogTime() {}

  // The list (SaveSystemList.cpp).

  int GetMetaSaveCount() const;
  MetaSave& GetMetaSave(int index) const;
  /// The entry of that file, however its name is spelled; or null.
  MetaSave* FindMetaSave(const std::string& path) const;
  MetaSave& GetNewMetaSave(MetaSave::State entryState, const std::string& path);
  void ChangeState(MetaSave& metaSave, MetaSave::State entryState);
  bool MaybeUpdateTexture(MetaSave& metaSave);
  void UpdateAllTextures();
  /// A negative position stands for its complement, as a search gives it.
  void SetSiblingIndex(MetaSave& metaSave, int position);
  void SortAll();
  /// Shows the current town first, and as it is now.
  void OnSaveMenuOpen();

  void OnCreate() override;
  void OnFrame() override;

  WorldMaster* worldMaster = nullptr;
  SceneObject* metaSavePool = nullptr;
  SceneObject* metaSaveContainer = nullptr;

  BootState bootState = BootState::BeginLoadSettings;
  State state = State::BeginRefreshSaves;
  SettingsData settingsData;
  bool settingsDirty = false;           ///< Changed only through `SetSettingsDirty`.
  MetaSave* currentMetaSave = nullptr;  ///< Null while the world shows a town that has no entry.
  int validMetaSaveCount = 0;           ///< The visible entries.
  int totalSaveGameCount = 0;           ///< The town files.
  int activeRequestsCounter = 0;        ///< The writes and deletes in flight.
  Event<MetaSave&> onNewMetaSave;       ///< For each entry object, once.
  Event<int, int> onSaveRequestCountChange;
  Event<int> onTotalSaveGameCountUpdate;

 private:
  using Request = VantorStudios::VantorSDK::Request;
  template <class R>
  using RequestOf = VantorStudios::VantorSDK::RequestOf<R>;

  void AdoptSettings(const RequestOf<std::vector<uint8_t>>& read);
  void BeginLastTown();
  void LoadDefaultTown();
  void TakeListing(const RequestOf<std::vector<std::string>>& listing);
  void CheckEntry(MetaSave& metaSave);
  void Enter(State next);

  void SetCurrentMetaSave(MetaSave& metaSave);
  void SetLastSave(const std::string& path);
  void WriteUnwrittenTowns();
  bool IsWriting() const;
  void OnQuit();

  void WhenComplete(const Request& request, std::function<void()> callback);
  void CountUntilComplete(const Request& request, std::function<void()> callback);
  void SearchName(MetaSave& metaSave, TownNames names, bool setAsLastSave);
  void Write(MetaSave& metaSave, bool setAsLastSave);
  void FinishWrite(MetaSave& metaSave, bool setAsLastSave);
  void FailWrite(MetaSave& metaSave, const std::string& reason);
  void FinishRead(MetaSave& metaSave, const RequestOf<std::vector<uint8_t>>& read);
  void ListFile(const std::string& path);

  void InsertSorted(int position);
  void PinCurrent();

  // Unscaled seconds.
  double settingsStartChangeTime = 0;
  double startRefreshTime = 0;
  std::optional<double> retryTime;

  RequestOf<bool> boolRequest;
  RequestOf<std::vector<uint8_t>> byteRequest;
  RequestOf<std::vector<std::string>> listRequest;
  std::vector<std::string> fileList;
  int index = 0;  ///< The refresh's place in `fileList` or in the list.
  bool closed = false;
};

}  // namespace Isleforge
