#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "art/kit/plan/CellPlan.h"
#include "modules/kit/ModuleLibrary.h"

namespace Isleforge::Kit {

/// Makes sure that no two modules which may share a face leave a crack there: every edge that one has in the face, the
/// other must have too, running the opposite way.
class OutlineCheck {
 public:
  explicit OutlineCheck(const ModuleLibrary& library) : library(library) {}

  /// Throws `std::logic_error` if the module disagrees with an earlier one.
  void Add(const CellPlan& plan, const Module& module);

 private:
  /// A digest of a mesh's edges in one face, as its own cell and as the next cell would have them. Digests add up, and
  /// an edge cancels its reverse.
  struct Outline {
    uint64_t own = 0, matching = 0;
  };
  using Outlines = std::array<std::array<Outline, 6>, 4>;  ///< By quarter turn, then by face.

  static Outlines OutlinesOf(const ModuleMesh& mesh);
  void Expect(uint64_t reading, uint64_t digest, int face);

  const ModuleLibrary& library;
  std::vector<Outlines> meshOutlines;
  std::unordered_map<uint64_t, uint64_t> digests;  ///< By face reading.
};

}  // namespace Isleforge::Kit
