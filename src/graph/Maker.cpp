/*
 * Turns clicks and edits by position into steps on a list of actions, and moves a cursor along
 * that list for undo and redo. An edit is first checked, then opens a step, records its change,
 * makes it in the graph and marks the town as dirty. Opening a step cuts off whatever was undone,
 * so it has to come before the first action is recorded. Undo applies reversed actions while the
 * cursor moves back, and redo applies them as recorded while it moves forward. Actions and steps
 * are counted apart, as one step can hold many actions.
 */
#include "graph/Maker.h"

#include "dressing/audio/UiAudio.h"
#include "graph/Graph.h"
#include "input/HoverData.h"
#include "modules/solver/WaveFunctionCollapse.h"
#include "world/WorldMaster.h"
#include "world/grid/GridGenerator.h"

namespace Isleforge {

GridGenerator& Maker::grid() const { return *master->grid; }

Graph& Maker::graph() const { return *master->graph; }

bool Maker::loading() const { return master->shouldBeLoading(); }

Voxel* Maker::AddClick(const HoverData& hover, VoxelType voxelType) {
  // Otherwise the vertex is fetched from the grid by position, and Add refuses it if it is still
  // not full.
  if (hover.dstVert.full()) return Add(hover.dstVert, hover.dstHeight, voxelType);
  return AddAt(hover.dstHexPos(), hover.dstHeight, voxelType);
}

Voxel* Maker::RemoveClick(const HoverData& hover) { return Remove(hover.voxel); }

bool Maker::PaintClick(const HoverData& hover, VoxelType voxelType) { return Paint(hover.voxel, voxelType); }

Voxel* Maker::AddAt(int2 hexPos, int height, VoxelType voxelType) {
  return Add(grid().GetVertOrIterate(hexPos), height, voxelType);
}

Voxel* Maker::RemoveAt(int2 hexPos, int height) { return Remove(graph().FindVoxel(hexPos, height)); }

bool Maker::PaintAt(int2 hexPos, int height, VoxelType voxelType) {
  return Paint(graph().FindVoxel(hexPos, height), voxelType);
}

Voxel* Maker::Add(const Vert& vert, int height, VoxelType voxelType) {
  master->StartCounting();
  if (loading() || !vert.full()) return nullptr;
  // Refusals come before BeginNewAction, which would already have thrown away the steps that could
  // be redone.
  if (!graph().IsCoordinateAllowed(vert.hexPos, height) || graph().CheckVoxel(vert.hexPos, height)) return nullptr;

  BeginNewAction();
  // The graph is given the type as recorded, already adjusted to the height, so that a redo makes
  // the same voxel.
  const Action action = AddAction(vert.hexPos, height, VoxelType::Empty, TypeAtHeight(voxelType, height));
  lastAddedVoxel = graph().AddVoxel(action.hexPos, action.height, action.outType, true);
  EndAction();
  return lastAddedVoxel;
}

Voxel* Maker::Remove(Voxel* voxel) {
  if (loading() || !voxel || !voxel->corner()) return nullptr;
  master->StartCounting();
  BeginNewAction();
  // Recorded while the voxel still has its corner, which supplies the position.
  AddAction(voxel->corner()->hexPos, voxel->height, voxel->type, VoxelType::Empty);
  graph().RemoveVoxel(*voxel);
  EndAction();
  return voxel;
}

bool Maker::Paint(Voxel* voxel, VoxelType voxelType) {
  // Voxels at height 0 can't be painted, and painting with the same type uses up no step.
  if (loading() || !voxel || !voxel->corner() || voxel->height == 0 || voxel->type == voxelType) return false;
  master->StartCounting();
  BeginNewAction();
  AddAction(voxel->corner()->hexPos, voxel->height, voxel->type, voxelType);
  graph().PaintVoxel(*voxel, voxelType);
  EndAction();
  return true;
}

bool Maker::CanClear() const { return graph().anyVoxels(); }

bool Maker::Clear() {
  if (loading() || !CanClear()) return false;
  BeginNewAction();
  // Taken after BeginNewAction, which may shorten the list. With 5 actions of which 2 are undone,
  // it is 3. The removals are all listed before the first is applied, so the walk over the corners
  // sees an unchanged town.
  const size_t first = actions.size();
  AddRemovalOfEveryVoxel();
  for (size_t i = first; i < actions.size(); ++i) graph().ApplyAction(actions[i], false);
  EndAction();
  return true;
}

void Maker::BeginNewAction() {
  DropEmptyStep();
  TrimActionList();
  RestartRebuild();
  // Drops the undone steps from the count: with 5 applied and 2 undone, both numbers become 6.
  actionRedoMax = ++actionCount;
  ++actionId;
  stepIsEmpty = true;
  RaiseQueueChange();
}

// Counts the action as applied at once, though the caller still has to change the graph. The
// cursor must be at the end of the list, as BeginNewAction leaves it. The result is a copy, so it
// outlives growth of the list.
Action Maker::AddAction(int2 hexPos, uint8_t height, VoxelType inType, VoxelType outType) {
  stepIsEmpty = false;
  ++actionIndex;
  return actions.emplace_back(Action{hexPos, height, inType, outType, actionId});
}

void Maker::AddRemovalOfEveryVoxel() {
  const ChildrenOf<Corner> corners = graph().corners();
  for (int c = corners.size() - 1; c >= 0; --c) {
    const Corner& corner = corners[c];
    for (int v = corner.voxels().size() - 1; v >= 0; --v) {
      const Voxel& voxel = corner.voxels()[v];
      // Undo reads the list backwards, so it puts each corner's voxels back from the bottom up.
      AddAction(corner.hexPos, voxel.height, TypeAtHeight(voxel.type, voxel.height), VoxelType::Empty);
    }
  }
}

void Maker::EndAction() { master->SetDirty(); }

// Undoing a step that was opened and never filled would take back the one before it, and miscount.
void Maker::DropEmptyStep() {
  if (!std::exchange(stepIsEmpty, false)) return;
  // Both numbers were equal since the step was opened. Its id stays used, which leaves a harmless
  // gap.
  actionRedoMax = --actionCount;
  RaiseQueueChange();
}

void Maker::TrimActionList() {
  // Makes room for the step about to open: 999 applied steps are cut to 998.
  for (; actionCount >= maxActionCount; --actionCount) {
    // Ids never fall along the list, so this finds the end of the oldest step. For ids 4, 4, 4, 5
    // three actions go, and the cursor moves back by 3.
    const auto secondStep = std::ranges::upper_bound(actions, actions.front().actionId, {}, &Action::actionId);
    actionIndex -= static_cast<int>(secondStep - actions.begin());
    actions.erase(actions.begin(), secondStep);
  }
  // The actions past the cursor are the undone ones.
  actions.resize(actionIndex);
}

bool Maker::Undo() {
  DropEmptyStep();
  if (loading() || !CanUndo()) return false;
  BeginReplay();
  const int step = actions[actionIndex - 1].actionId;
  while (actionIndex > 0 && actions[actionIndex - 1].actionId == step) {
    // Newest first, so that each reversal meets the town as its action left it.
    graph().ApplyAction(actions[--actionIndex].GetReverse(), true);
  }
  EndReplay(-1);
  return true;
}

bool Maker::Redo() {
  if (loading() || !CanRedo()) return false;
  BeginReplay();
  // CanRedo is asked before each read, since the step may end with the list.
  const int step = actions[actionIndex].actionId;
  while (CanRedo() && actions[actionIndex].actionId == step) graph().ApplyAction(actions[actionIndex++], true);
  EndReplay(+1);
  return true;
}

void Maker::BeginReplay() {
  // The hover may point at a voxel that the replay is about to remove.
  if (master->hoverData) master->hoverData->ClearHover();
  RestartRebuild();
}

void Maker::EndReplay(int stepChange) {
  // `actionRedoMax` stays, so undoing one of 7 applied steps reports 6 to undo and 1 to redo.
  actionCount += stepChange;
  master->SetDirty();
  RaiseQueueChange();
}

bool Maker::UndoCommand() {
  master->uiAudioSourcePool->Play(undoClip, true);
  return Undo();
}

bool Maker::RedoCommand() {
  master->uiAudioSourcePool->Play(redoClip, true);
  return Redo();
}

// Frames that the button does not count as a press stop here, without sound or undo.
bool Maker::HoldUndo() { return rapidButton.Press() && UndoCommand(); }

bool Maker::HoldRedo() { return rapidButton.Press() && RedoCommand(); }

void Maker::ClearUndoQueue() {
  actions.clear();
  actionIndex = actionCount = actionRedoMax = 0;
  stepIsEmpty = false;
  RaiseQueueChange();
}

void Maker::RestartRebuild() {
  master->ResetState();
  master->waveFunctionCollapse->IteratePropagationCount();
}

void Maker::RaiseQueueChange() { onQueueChange(actionCount, actionRedoMax - actionCount); }

}  // namespace Isleforge
