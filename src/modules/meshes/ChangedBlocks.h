#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/Mesh.h"

namespace Isleforge {

/// Remembers roughly which entries of a stream have changed. Reused slots lie far apart, so one range would cover most
/// of a merged mesh.
class ChangedBlocks {
 public:
  void Mark(size_t entry) {
    const size_t block = entry / blockSize;
    if (block >= changed.size()) changed.resize(block + 1);
    changed[block] = true;
  }

  void MarkAll(size_t entryCount) { changed.assign(entryCount / blockSize + 1, true); }

  /// Calls `take(range)` for each run of changed entries and forgets them; with an empty range if there are none.
  template <class Take>
  void Flush(const Take& take) {
    auto end = changed.begin();
    do {
      const auto first = std::find(end, changed.end(), true);
      end = std::find(first, changed.end(), false);
      take(Engine::StreamRange{(first - changed.begin()) * blockSize, (end - changed.begin()) * blockSize});
    } while (end != changed.end());
    changed.clear();
  }

 private:
  static constexpr size_t blockSize = 3 * 64;  ///< No triangle straddles two.

  std::vector<uint8_t> changed;
};

}  // namespace Isleforge
