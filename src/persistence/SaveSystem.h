#pragma once

#include <functional>
#include <limits>

#include "engine/core/Routine.h"
#include "persistence/MetaSave.h"
#include "persistence/SettingsData.h"
#include "world/UniversalStopwatch.h"

namespace Isleforge {

/// Keeps the towns and the settings between runs.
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

  bool IterateBoot(StepPredicate) { return false; }
  bool IterateRefresh(StepPredicate) { return false; }

  void SetSettingsDirty() { settingsDirty = true; }
  bool MaybeSaveSettings(float) { return false; }

  bool MaybeSaveCurrent() { return false; }
  void MaybeSaveAndUnloadCurrent() {}
  bool LoadSave(MetaSave&) { return false; }
  bool IsMetaSaveLoading(MetaSave&) { return false; }
  Routine SaveAndQuit(std::function<void()> callback) {
    if (callback) callback();
    co_return;
  }

  int GetMetaSaveCount() const { return 0; }
  MetaSave& GetMetaSave(int index) const;
  void OnSaveMenuOpen() {}
  bool DeleteMetaSaveFromDisk(MetaSave& metaSave, bool& wasCurrent);
  void DuplicateSave(MetaSave& source);

  WorldMaster* worldMaster = nullptr;
  BootState bootState = BootState::BeginLoadSettings;
  State state = State::BeginRefreshSaves;
  SettingsData settingsData;
  bool settingsDirty = false;
  MetaSave* currentMetaSave = nullptr;
  int validMetaSaveCount = 0;
  int totalSaveGameCount = 0;
  int activeRequestsCounter = 0;
  Event<MetaSave&> onNewMetaSave;
  Event<int, int> onSaveRequestCountChange;
  Event<int> onTotalSaveGameCountUpdate;
};

}  // namespace Isleforge
