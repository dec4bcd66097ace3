/*
 * Splits a save's flat voxel list into columns: each corner record claims the next run of voxels,
 * as many as its count says. A rejected corner still uses up its run, so the corners after it keep
 * their own voxels.
 */
#include "graph/TownRecords.h"

#include <span>

#include "engine/core/Log.h"

namespace Isleforge::Graphs {
namespace {

/// Ground belongs at height 0, and nothing else does.
VoxelType LoadedType(const SaveData::V& record) {
  const auto stored = static_cast<VoxelType>(record.t);
  // Ground stored at height 3 loads as Red, and Blue stored at height 0 as Ground.
  return TypeAtHeight(stored == VoxelType::Ground ? VoxelType::Red : stored, record.h);
}

}  // namespace

TownRecords::TownRecords(const SaveData& saveData) {
  int damaged = 0;
  std::span<const SaveData::V> unread = saveData.voxels;
  for (const SaveData::C& corner : saveData.corners) {
    // With 5 voxels left, a count of 7 becomes 5 and a count of -1 becomes 0; either then differs
    // from the stored count and drops the corner.
    const size_t count = std::clamp<int64_t>(corner.count, 0, std::ssize(unread));
    const auto records = unread.first(count);
    unread = unread.subspan(count);
    if (corner.count != std::ssize(records) || !PositionFits(corner.x, corner.y)) {
      ++damaged;
      continue;
    }

    Column& column = columns.emplace_back(Column{{corner.x, corner.y}, {}});
    for (const SaveData::V& record : records) {
      if (record.t > ToByte(VoxelType::Ground)) {
        ++damaged;
      } else {
        column.blocks.push_back({LoadedType(record), record.h});
        topHeight = std::max<int>(topHeight, record.h);
      }
    }
  }
  if (damaged > 0) Log::Warning("Skipped {} damaged records of the town", damaged);
}

}  // namespace Isleforge::Graphs
