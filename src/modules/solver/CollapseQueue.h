#pragma once

#include <vector>

#include "modules/solver/Propagation.h"

namespace Isleforge::Modules {

/// Cells in the order in which they are decided: the newest round first, then the highest, the cheapest, the fullest
/// and the least colourful. Position breaks the ties, so the order never depends on when a cell was queued.
class CollapseQueue {
 public:
  bool empty() const { return heap.empty(); }
  const Propagation& next() const { return heap.front().entry; }

  /// The cell is ranked as it is now.
  void Push(const Propagation& entry);
  Propagation Pop();

 private:
  struct Ranked {
    Propagation entry;
    float height;
    float cost;
    uint8_t voxelCount;
    uint8_t colorCount;
    float wave;
    float x;

    bool operator<(const Ranked& other) const;
  };

  std::vector<Ranked> heap;
};

}  // namespace Isleforge::Modules
