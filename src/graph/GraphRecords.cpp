// Writing the town to its save records, and turning it into the town of other records. The load plans its changes in
// the edit history's list: first a removal for every voxel, which the saved voxels then cancel or turn into repaints.

#include "engine/core/Log.h"
#include "graph/Graph.h"
#include "graph/Maker.h"
#include "graph/TownRecords.h"
#include "modules/builder/ModuleBuilder.h"
#include "modules/solver/WaveFunctionCollapse.h"
#include "utility/HexMath.h"
#include "world/WorldMaster.h"
#include "world/grid/GridGenerator.h"
#include "world/grid/VertexSieve.h"

namespace Isleforge::Graphs {
namespace {

/// The fullest town that the budget allows has some 12,000.
constexpr size_t plausibleVoxelCount = 16384;

/// Amends a list of removals, voxel by voxel of the town that is wanted.
class LoadPlan {
 public:
  explicit LoadPlan(Maker& maker) : maker(maker) {
    removals.reserve(maker.actions.size());
    for (size_t i = 0; i < maker.actions.size(); ++i) {
      removals.emplace(int3(maker.actions[i].hexPos, maker.actions[i].height), i);
    }
  }

  void Want(int2 hexPos, const TownRecords::Block& block) {
    const auto removal = removals.find(int3(hexPos, block.height));
    if (removal == removals.end()) {
      maker.AddAction(hexPos, block.height, VoxelType::Empty, block.type);
    } else {
      maker.actions[removal->second].outType = block.type;
    }
  }

  void DropUnchanged() {
    std::erase_if(maker.actions, [](const Action& action) { return action.inType == action.outType; });
  }

 private:
  Maker& maker;
  std::unordered_map<int3, size_t, IntVectorHash> removals;
};

int3x2 BoxRound(const std::vector<TownRecords::Column>& columns) {
  const int3 first = HexMath::GetHex3(columns.front().hexPos);
  int3x2 box{first, first};
  for (const auto& column : columns) box = ExtraMath::Encapsulate(box, HexMath::GetHex3(column.hexPos));
  return box;
}

/// Blocks between the grid's vertices are otherwise made first and removed later. Made-up records can hold a million
/// of them, and the pools would keep them all.
void DropColumnsOffGrid(const int3x2& region, TownRecords& records, const GridGenerator& grid) {
  VertexSieve sieve(grid.customGridLibrary);
  const size_t dropped = std::erase_if(records.columns, [&](const TownRecords::Column& column) {
    return ExtraMath::Contains(region, HexMath::GetHex3(column.hexPos)) && !sieve.IsVertex(column.hexPos);
  });
  if (dropped > 0) Log::Warning("Skipped {} corners of the town that are not on the grid", dropped);
}

/// False if the budget left something out.
bool PlanWithin(const int3x2& region, int maxHeight, const TownRecords& records, Maker& maker) {
  LoadPlan plan(maker);
  bool complete = true;
  for (const auto& column : records.columns) {
    const bool inside = ExtraMath::Contains(region, HexMath::GetHex3(column.hexPos));
    for (const auto& block : column.blocks) {
      if (!inside || block.height >= maxHeight) {
        complete = false;
        break;
      }
      plan.Want(column.hexPos, block);
    }
  }
  plan.DropUnchanged();
  return complete;
}

}  // namespace

void Graph::Save(SaveData& saveData) const {
  saveData.voxels.clear();
  saveData.corners.clear();
  if (!anyVoxels()) {
    const int3 center = ExtraMath::Center(bounds);
    saveData.corners.push_back({center.x, center.y, 0});
    Log::Info("Save int3({}, {}, {})", center.x, center.y, center.z);
    return;
  }
  for (const Corner& corner : corners()) {
    if (corner.voxels().empty()) continue;
    saveData.corners.push_back({corner.hexPos.x, corner.hexPos.y, corner.voxels().size()});
    for (const Voxel& voxel : corner.voxels()) saveData.voxels.push_back({ToByte(voxel.type), voxel.height});
  }
}

void Graph::BeginLoad(const SaveData&) { loadState = LoadState::Begin; }

bool Graph::IterateLoad(const SaveData& saveData) {
  switch (loadState) {
    case LoadState::Begin: master->maker->ClearUndoQueue(); break;
    case LoadState::RemoveExistingVoxels: master->maker->AddRemovalOfEveryVoxel(); break;
    case LoadState::ClearQubes:
      if (IterateClearQubes()) return true;
      break;
    case LoadState::LoadNewVoxels: PlanNewVoxels(saveData); break;
    case LoadState::ApplyActions:
      if (IterateApplyActions()) return true;
      master->maker->ClearUndoQueue();
      break;
    case LoadState::Finished: return false;
  }
  loadState = static_cast<LoadState>(static_cast<int>(loadState) + 1);
  // The history's position is each stage's cursor.
  master->maker->actionIndex = 0;
  return true;
}

// Even the cells that both towns share are solved and built afresh.
bool Graph::IterateClearQubes() {
  int& cursor = master->maker->actionIndex;
  if (cursor >= squares().size()) return false;
  while (cursor < squares().size() && master->KeepGoing()) {
    const Square& square = squares()[cursor++];
    for (int level = square.qubeCount() - 1; level >= 0; --level) {
      master->moduleBuilder->MarkContainersForDeconstruction(*square.qubes[level]);
      QubeUpdated(*square.qubes[level]);
    }
  }
  return true;
}

void Graph::PlanNewVoxels(const SaveData& saveData) {
  TownRecords records(saveData);
  if (records.columns.empty()) return LoadEmptyCenter(int2(0));
  if (records.topHeight < 0) {
    if (records.columns.size() == 1) LoadEmptyCenter(records.columns.front().hexPos);
    return;
  }

  const int3x2 box = BoxRound(records.columns);
  const Extents extents = GetMaxExtents(box, records.topHeight);
  const int3 center = ExtraMath::Center(box);
  maxHeight = extents.maxHeight;
  const int3x2 region{center - extents.extent, center + extents.extent};
  if (saveData.voxels.size() > plausibleVoxelCount) DropColumnsOffGrid(region, records, *master->grid);
  if (!PlanWithin(region, maxHeight, records, *master->maker)) {
    Log::Info("Some voxels fell outside the border and was not loaded");
  }
  // A load of an empty town that this one cut short may have moved the bounds away from voxels that now stay.
  recalculateHexBounds = true;
}

void Graph::LoadEmptyCenter(int2 centerPos) {
  SetEmptyBoundsCenter(centerPos);
  onEmptyBoundsLoaded();
}

bool Graph::IterateApplyActions() {
  master->waveFunctionCollapse->IteratePropagationCount();
  Maker& maker = *master->maker;
  const auto remain = [&] { return maker.actionIndex < std::ssize(maker.actions); };
  if (!remain()) return false;
  while (remain() && master->KeepGoing()) ApplyAction(maker.actions[maker.actionIndex++], false);
  return true;
}

}  // namespace Isleforge::Graphs
