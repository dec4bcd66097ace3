#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "graph/Qube.h"
#include "utility/BinarySearch.h"

// What the module pass and the decoration pass share: sets of faces, and questions about a cell's candidates.
namespace Isleforge::Modules {

constexpr uint8_t FaceBit(int face) { return static_cast<uint8_t>(1 << face); }
constexpr uint8_t Without(uint8_t faces, int face) { return faces & ~FaceBit(face); }

/// The faces on which the two show different ids of their own.
inline uint8_t DifferingFaces(const SideProfile& a, const SideProfile& b) {
  uint8_t faces = 0;
  for (int face = 0; face < Qube::faceCount; ++face) {
    if (a.Get0(face) != b.Get0(face)) faces |= FaceBit(face);
  }
  return faces;
}

using Candidates = std::span<const OrientedModuleSides>;

inline bool AnyShows(Candidates candidates, int face, uint16_t id) {
  return std::ranges::any_of(candidates, [&](const auto& candidate) { return candidate.sides.Get0(face) == id; });
}

inline bool AnyRequires(Candidates candidates, int face, uint16_t id) {
  return std::ranges::any_of(candidates, [&](const auto& candidate) { return candidate.sides.Get1(face) == id; });
}

inline int LastIndex(const Qube& qube) { return static_cast<int>(qube.possibleModules.size()) - 1; }

template <class T>
T PopBack(std::vector<T>& stack) {
  const T last = stack.back();
  stack.pop_back();
  return last;
}

/// From 0 up to 1, and the same whenever `place` is: it makes like cells choose unlike modules.
inline float CostNoise(float place, float frequency) {
  const float value = std::abs(place) * pi * frequency;
  return value - std::floor(value);
}

/// What the entry at `index` of a library list costs in the cell at `position`.
inline float CandidateCost(float3 position, int index, int16_t moduleCost) {
  return CostNoise(position.x + static_cast<float>(index) + position.z + position.y, 17) + moduleCost;
}

/// Inserts among the entries from `first` on, cheapest first, and returns the new entry. A cheaper variant
/// takes its run's place without moving, so the list is only nearly sorted: no standard search may be used on it.
inline OrientedModuleSides& InsertByCost(std::vector<OrientedModuleSides>& list, int first,
                                         const OrientedModuleSides& candidate) {
  const int found = ExtraMath::BinarySearchRange(first, static_cast<int>(list.size()) - 1,
                                                 [&](int index) { return list[index].CompareTo(candidate); });
  const int index = std::max(first, found < 0 ? ~found : found);
  return *list.insert(list.begin() + index, candidate);
}

}  // namespace Isleforge::Modules
