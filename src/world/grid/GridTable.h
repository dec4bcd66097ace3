#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "world/Isleforge.h"

namespace Isleforge::Quads::GridGeneration {

/// Patches, clusters or bits, in the order of their making and by position. None is ever freed: one that nobody wants
/// keeps its results until another position claims it.
template <class T>
class GridTable {
 public:
  /// The one at `position`; failing that the first unwanted one, or else one from `make`, reset to stand there.
  template <class Make>
  T& Claim(int2 position, Make make) {
    if (T* present = Find(position)) return *present;
    auto spare = std::ranges::find_if(list, [](const T* entry) { return entry->motivations.count == 0; });
    if (spare == list.end()) {
      spare = list.insert(list.end(), make());
    } else {
      byPosition.erase((*spare)->hexPos);
    }
    (*spare)->Reset(position);
    return *(byPosition[position] = *spare);
  }

  T* Find(int2 position) const {
    const auto found = byPosition.find(position);
    return found == byPosition.end() ? nullptr : found->second;
  }

  /// For one that the counts guarantee; throws if it is missing.
  T& At(int2 position) const { return *byPosition.at(position); }

  size_t size() const { return list.size(); }
  T& operator[](size_t index) const { return *list[index]; }
  auto begin() const { return list.begin(); }
  auto end() const { return list.end(); }

 private:
  std::vector<T*> list;
  std::unordered_map<int2, T*, IntVectorHash> byPosition;
};

}  // namespace Isleforge::Quads::GridGeneration
