/*
 * Keeps the entries as children of two scene objects: the container, whose child order is the
 * list's order, and the pool of spares. GetNewMetaSave takes an entry out of the pool, and
 * ChangeState puts it back, keeping visibility and the visible count in step. Sorting is an
 * insertion sort behind the pinned current town, done entry by entry by the refresh or in one go
 * by SortAll.
 */
#include "engine/core/Time.h"
#include "persistence/SaveSystem.h"
#include "platform/storage/StoragePaths.h"
#include "utility/BinarySearch.h"
#include "world/WorldMaster.h"

namespace Isleforge {

using VantorStudios::VantorSDK::FileNamePart;
using VantorStudios::VantorSDK::NormalName;

int SaveSystem::GetMetaSaveCount() const { return metaSaveContainer->childCount(); }

MetaSave& SaveSystem::GetMetaSave(int position) const { return *metaSaveContainer->child(position).Get<MetaSave>(); }

MetaSave* SaveSystem::FindMetaSave(const std::string& path) const {
  const std::string fileName = FileNamePart(path);
  for (int i = 0; i < GetMetaSaveCount(); ++i) {
    MetaSave& metaSave = GetMetaSave(i);
    if (metaSave.fileName == fileName && NormalName(metaSave.path) == NormalName(path)) return &metaSave;
  }
  return nullptr;
}

MetaSave& SaveSystem::GetNewMetaSave(MetaSave::State entryState, const std::string& path) {
  // Counted once, because a new object is first added to the pool: a second count would give 1 and
  // take it for a spare.
  const int spares = metaSavePool->childCount();
  // With the pool empty, every entry object so far is in the list.
  MetaSave& metaSave = spares > 0 ? *metaSavePool->child(spares - 1).Get<MetaSave>()
                                  : metaSavePool->AddChild("Save", false).Add<MetaSave>(*this, GetMetaSaveCount());
  spares > 0 ? metaSave.ResetPooledObject() : onNewMetaSave(metaSave);
  metaSave.SetPath(path);
  metaSave.SetPathAsName();
  metaSave.object().SetParent(*metaSaveContainer);
  ChangeState(metaSave, entryState);
  return metaSave;
}

void SaveSystem::ChangeState(MetaSave& metaSave, MetaSave::State entryState) {
  const bool wasVisible = metaSave.shouldBeVisible(), wasBroken = metaSave.isBroken();
  metaSave.state = entryState;
  metaSave.onStateChange();
  if (metaSave.isBroken() && !wasBroken) metaSave.saveData.Clear();
  metaSave.object().SetActive(metaSave.shouldBeVisible());
  // The difference of two bools: +1 when the entry appears, -1 when it vanishes, otherwise 0.
  validMetaSaveCount += metaSave.shouldBeVisible() - wasVisible;
  if (!metaSave.shouldBeInPool()) return;

  const bool walkingList = state == State::CheckExistingMetaSaves || state == State::ProcessAllMetaFiles;
  // If entry 3 leaves while `index` is 4, the next entry slides into 3, so `index` must follow. In
  // CreateNewMetaFiles `index` counts file names and must stay.
  if (walkingList && metaSave.object().siblingIndex() < index) --index;
  metaSave.object().SetParent(*metaSavePool);
  metaSave.existsOnDisk = metaSave.loading = metaSave.saving = metaSave.unwritten = false;
  // Requests may still be in flight although the flags are cleared; the new generation makes their
  // callbacks ignore this entry.
  ++metaSave.generation;
}

bool SaveSystem::MaybeUpdateTexture(MetaSave& metaSave) {
  if (metaSave.lastTextureLoadTime > metaSave.lastSaveDataTime) return false;
  metaSave.DecodeTexture();
  metaSave.lastTextureLoadTime = Time::unscaledTime();
  return true;
}

void SaveSystem::UpdateAllTextures() {
  for (int i = 1; i < GetMetaSaveCount(); ++i) MaybeUpdateTexture(GetMetaSave(i));
}

void SaveSystem::SetSiblingIndex(MetaSave& metaSave, int position) {
  // A search result of -4 means position 3, since ~(-4) is 3.
  if (position < 0) position = ~position;
  metaSave.object().SetSiblingIndex(position);
  metaSave.onIndexChange(position);
}

void SaveSystem::PinCurrent() {
  if (currentMetaSave) SetSiblingIndex(*currentMetaSave, 0);
}

/// Moves an entry into the sorted run before it, which starts behind the current town.
void SaveSystem::InsertSorted(int position) {
  const int pinned = currentMetaSave ? 1 : 0;
  // The pinned entry stays put, and the first one behind it is a sorted run by itself.
  if (position <= pinned) return;
  MetaSave& metaSave = GetMetaSave(position);
  // With 10 entries, position 4 and a pinned town, the last argument is 6, the entries from 4 to
  // the end; the sorted run is 1 to 3.
  SetSiblingIndex(
      metaSave, ExtraMath::BinarySearchComponent(*metaSaveContainer, metaSave, pinned, GetMetaSaveCount() - position));
}

void SaveSystem::SortAll() {
  PinCurrent();
  // Entries only move towards the front, so those after `i` keep their positions.
  for (int i = 0; i < GetMetaSaveCount(); ++i) InsertSorted(i);
}

void SaveSystem::OnSaveMenuOpen() {
  // Comes before the ordering below, since it may create the very entry that is to be pinned.
  if (currentMetaSave || worldMaster->anyChange) PopulateSaveData(GetAndMaybeCreateCurrent());
  // Any number of towns may have been made or saved since the list was last seen. A running refresh sorts it by itself.
  state == State::Done ? SortAll() : PinCurrent();
}

}  // namespace Isleforge
