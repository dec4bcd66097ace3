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

  bool isLoading() const { return loading; }
  /// From the start of a new town's name search to the end of the write.
  bool isSaving() const { return saving; }
  bool isBroken() const { return In(State::BrokenMask); }
  bool shouldBeVisible() const { return !In(State::InvisibleMask); }
  bool shouldBeInPool() const { return In(State::ShouldBeInPoolMask); }
  bool isXml() const { return !isBin; }

  std::string path;      ///< Its name in the storage container; "no path" until the first write.
  std::string fileName;  ///< The end of `path`.
  bool isBin = false;
  std::shared_ptr<Texture> texture;  ///< The thumbnail. The same object for the entry's whole life.
  int64_t lastFileWriteTime = 0;     ///< UTC ticks; sorts the list.
  SaveData saveData;
  bool existsOnDisk = false;
  Event<> onStateChange;
  Event<int> onIndexChange;
  State state = State::Unclear;

 private:
  bool In(State mask) const { return static_cast<int>(state) & static_cast<int>(mask); }

  bool loading = false;
  bool saving = false;
};

}  // namespace Isleforge
