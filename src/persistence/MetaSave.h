#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "persistence/SaveData.h"

namespace Engine {
class Texture;
}

namespace Isleforge {

/// One entry of the save list: a town that is stored, or about to be. Its list position is its object's sibling index,
/// and the object is active while the entry is visible. Entries are pooled, and never destroyed while the game runs.
class MetaSave : public Component {
 public:
  enum class State {
    Unclear = 1,
    NeedsUpdating = 2,
    UpToDate = 4,
    NotYetSaved = 8,
    NewFromDuplicate = 16,
    FailedToLoad = 32,
    DidNotExistOnDisk = 64,
    Deleted = 128,

    ShouldBeInPoolMask = DidNotExistOnDisk | Deleted,
    BrokenMask = FailedToLoad | ShouldBeInPoolMask,
    InvisibleMask = Unclear | NeedsUpdating | BrokenMask,
  };

  MetaSave(SaveSystem& saveSystem, int number);

  bool isLoading() const { return loading; }
  /// From the start of a new town's name search to the end of the write.
  bool isSaving() const { return saving; }
  /// Whether the record holds changes that no write has taken, or whose write failed.
  bool isUnwritten() const { return unwritten; }
  bool isBroken() const { return In(State::BrokenMask); }
  bool shouldBeVisible() const { return !In(State::InvisibleMask); }
  bool shouldBeInPool() const { return In(State::ShouldBeInPoolMask); }
  bool isXml() const { return !isBin; }

  /// The list's order: healthy before broken, then the newer first.
  int CompareTo(const MetaSave& other) const;
  /// The town's text form, derived from the records if its file had none.
  std::string GetSaveString() const;
  /// Writes it, but not as the last town.
  void SaveThis();

  /// The most pixels across that `texture` is wanted with. At 0, as long as no card shows it, it is one blank pixel:
  /// hundreds of decoded pictures would not fit in memory.
  int thumbnailSide() const { return wantedSide; }
  void SetThumbnailSide(int pixels);

  std::string path;      ///< Its name in the storage container; "no path" until the first write.
  std::string fileName;  ///< The end of `path`.
  bool isBin = false;
  std::shared_ptr<Texture> texture;  ///< The thumbnail. The same object for the entry's whole life.
  int64_t lastFileWriteTime = 0;     ///< UTC ticks.
  SaveData saveData;
  bool existsOnDisk = false;
  Event<> onStateChange;
  Event<int> onIndexChange;
  State state = State::Unclear;  ///< Changed only through `SaveSystem::ChangeState`.

  // Unscaled seconds; -1 for never.
  double lastDiskSyncTime = -1;
  double lastTextureLoadTime = -1;
  double lastSaveDataTime = -1;

 private:
  friend class SaveSystem;

  bool In(State mask) const { return static_cast<int>(state) & static_cast<int>(mask); }
  /// Whether reading its file would lose something, or there is no file to read.
  bool isAheadOfFile() const { return saving || unwritten || In(State::NotYetSaved) || In(State::NewFromDuplicate); }
  void SetPath(std::string name);
  /// Called when the entry gets a path. Its object keeps its name: nothing shows that.
  void SetPathAsName() {}
  void ResetPooledObject();
  void DecodeTexture();

  SaveSystem& saveSystem;
  int number;          ///< Breaks ties in the order.
  int generation = 0;  ///< Counts returns to the pool, so that an answer meant for an earlier town is known.
  int wantedSide = 0;
  bool loading = false;
  bool saving = false;
  bool unwritten = false;
};

}  // namespace Isleforge
