#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "graph/VoxelType.h"
#include "persistence/SaveData.h"

namespace Isleforge::Graphs {

/// The sound part of a saved town's records, corner by corner. Records come from files and pasted text, so nothing in
/// them is trusted.
struct TownRecords {
  struct Block {
    VoxelType type;
    uint8_t height;
  };

  struct Column {
    int2 hexPos;
    std::vector<Block> blocks;
  };

  /// Farther out a float no longer holds a hex coordinate, and soon the grid's sums of them overflow.
  static constexpr int64_t maxCoordinate = 1 << 24;

  static constexpr bool PositionFits(int64_t x, int64_t y) {
    return -maxCoordinate <= std::min(x, y) && std::max(x, y) <= maxCoordinate;
  }

  /// Leaves out what is damaged, and logs that once.
  explicit TownRecords(const SaveData& saveData);

  std::vector<Column> columns;
  int topHeight = -1;  ///< Of the highest block; -1 if there is none.
};

}  // namespace Isleforge::Graphs
