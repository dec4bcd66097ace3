#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "graph/Action.h"
#include "input/RapidButton.h"

namespace Engine {
class AudioClip;
}

namespace Isleforge::Quads {
struct Vert;
}

namespace Isleforge {

/// Every edit of the town passes through here, to be applied to the graph and recorded for undo and redo. The actions
/// of one step (a click, or a whole bucket fill) share an `actionId` and are undone together. An edit that does not
/// happen opens no step, and none happens during a load, which borrows the list of actions.
class Maker : public Component {
 public:
  static constexpr int maxActionCount = 999;

  /// The new voxel, or null.
  Voxel* AddClick(const HoverData& hover, VoxelType voxelType);
  /// The removed voxel, now spare but still of its type, or null.
  Voxel* RemoveClick(const HoverData& hover);
  /// Whether a voxel changed its colour.
  bool PaintClick(const HoverData& hover, VoxelType voxelType);

  // The same three edits by position.
  Voxel* AddAt(int2 hexPos, int height, VoxelType voxelType);
  Voxel* RemoveAt(int2 hexPos, int height);
  bool PaintAt(int2 hexPos, int height, VoxelType voxelType);

  // A step of many voxels: begin it, record each change and make it in the graph, and end it.
  void BeginNewAction();
  Action AddAction(int2 hexPos, uint8_t height, VoxelType inType, VoxelType outType);
  /// Records, without making it, the removal of the whole town: corners last to first, each from the top down.
  void AddRemovalOfEveryVoxel();
  void EndAction();

  bool Undo();
  bool Redo();
  /// With their sound, which plays even if there is nothing to do.
  bool UndoCommand();
  bool RedoCommand();
  /// To be called in every frame in which the control is held.
  bool HoldUndo();
  bool HoldRedo();
  void ClearUndoQueue();

  /// Removes every voxel, as one step.
  bool Clear();
  void ClearCommand() { Clear(); }

  bool CanUndo() const { return actionCount > 0; }
  bool CanRedo() const { return actionIndex != static_cast<int>(actions.size()); }
  bool CanClear() const;

  GridGenerator& grid() const;
  Graph& graph() const;

  WorldMaster* master = nullptr;
  std::vector<Action> actions;    ///< Oldest first.
  int actionIndex = 0;            ///< How many of `actions` are applied; the rest are undone.
  int actionCount = 0;            ///< Steps that are applied.
  int actionRedoMax = 0;          ///< Steps, applied or undone.
  int actionId = 0;               ///< Of the latest step; never goes down.
  Event<int, int> onQueueChange;  ///< The steps that can be undone, and redone.
  Voxel* lastAddedVoxel = nullptr;
  RapidButton rapidButton = RapidButton::undoRedo;
  const AudioClip* undoClip = nullptr;
  const AudioClip* redoClip = nullptr;

 private:
  Voxel* Add(const Vert& vert, int height, VoxelType voxelType);
  Voxel* Remove(Voxel* voxel);
  bool Paint(Voxel* voxel, VoxelType voxelType);

  bool loading() const;
  void RestartRebuild();
  void BeginReplay();
  void EndReplay(int stepChange);
  void DropEmptyStep();
  void TrimActionList();
  void RaiseQueueChange();

  bool stepIsEmpty = false;
};

}  // namespace Isleforge
