// Which modules a cell may hold.
#include <limits>

#include "engine/core/Log.h"
#include "graph/Graph.h"
#include "modules/kit/ModuleLibrary.h"
#include "modules/solver/Candidates.h"
#include "modules/solver/WaveFunctionCollapse.h"
#include "utility/ScopedProfiler.h"
#include "world/WorldMaster.h"

namespace Isleforge::Modules {
namespace {

/// Whether a face with no cell beyond it may show `id`.
bool FitsOutside(const ModuleLibrary& library, int level, int face, uint16_t id) {
  if (level > 0 || face == Qube::faceAbove) return id == SideProfile::openId;
  if (face == Qube::faceBelow) return id == SideProfile::closedId;
  return std::ranges::find(library.waterSides, id) != library.waterSides.end();
}

/// Whether the faces suit the shape of the town, whatever the neighbours choose.
bool IsAdmissible(const ModuleLibrary& library, const SideProfile& sides, int level, const Qube::Relation6& neighbors) {
  for (int face = 0; face < Qube::faceCount; ++face) {
    const Qube* neighbor = neighbors[face].qube;
    const uint16_t id = sides.Get0(face);
    if (neighbor ? neighbor->fullyCovered() && id != SideProfile::closedId : !FitsOutside(library, level, face, id)) {
      return false;
    }
  }
  return true;
}

/// Whether every neighbour that is open in this round has a candidate to meet these faces.
bool IsSupported(const SideProfile& sides, uint16_t mark, const Qube::Relation6& neighbors) {
  for (int face = 0; face < Qube::faceCount; ++face) {
    const auto [neighbor, backFace] = neighbors[face];
    if (!neighbor || neighbor->fullyCovered() || neighbor->lastPropagation < mark) continue;
    const Candidates theirs = neighbor->possibleModules;
    const uint16_t id = sides.Get0(face);
    if (theirs.empty() ? id > SideProfile::closedId : !AnyRequires(theirs, backFace, id)) return false;
  }
  return true;
}

/// Lists the cell's admissible modules by cost, the cheapest of each run of variants with the same faces, and sets its
/// cost and variation mask.
void ListAdmissible(const ModuleLibrary& library, Qube& qube, const Qube::Relation6& neighbors) {
  const float3 position = qube.object().position();
  const auto& entries = library.cornerLookups[qube.possibleModuleListIndex].orientedModules;
  std::vector<OrientedModuleSides>& list = qube.possibleModules;
  qube.cost = std::numeric_limits<float>::max();
  qube.sideVariationMask = 0;

  int runProfile = -1;
  OrientedModuleSides* runEntry = nullptr;
  for (int i = 0; i < std::ssize(entries); ++i) {
    const Module& module = library.modules[entries[i].moduleIndex];
    const int profile = module.profileIndexes[entries[i].orientation()];
    const OrientedModuleSides candidate{library.sideLookups[profile], entries[i],
                                        CandidateCost(position, i, module.cost)};
    if (std::exchange(runProfile, profile) == profile) {
      if (runEntry && candidate.cost < runEntry->cost) *runEntry = candidate;
    } else if (IsAdmissible(library, candidate.sides, qube.level(), neighbors)) {
      if (!list.empty()) qube.sideVariationMask |= DifferingFaces(candidate.sides, list.front().sides);
      if (candidate.cost < qube.cost) qube.cost = module.cost;
      runEntry = &InsertByCost(list, 0, candidate);
    } else {
      runEntry = nullptr;
    }
  }
  qube.cost += CostNoise(position.x + position.z + position.y, 7);
}

}  // namespace

uint8_t WaveFunctionCollapse::FillQubePossibilities(Qube& qube) {
  qube.possibleModules.clear();
  if (qube.empty()) return 0;

  // Ranking comes before the neighbours have their say, so that it does not depend on which of them was filled first.
  const Qube::Relation6 neighbors = Graph::GetQubeRelation6(qube, Qube::allFaces);
  ListAdmissible(*master.moduleLibrary, qube, neighbors);
  std::erase_if(qube.possibleModules, [&](const OrientedModuleSides& candidate) {
    return !IsSupported(candidate.sides, qube.lastPropagation, neighbors);
  });
  RemoveUnsupportedOpposites(qube, neighbors);

  if (qube.possibleModules.empty()) Log::Error("No inital modules");
  return qube.sideVariationMask;
}

void WaveFunctionCollapse::RemoveUnsupportedOpposites(Qube& qube, const Qube::Relation6& neighbors) {
  const ScopedProfiler profiler("Validate Opposite Modules");
  const Candidates ours = qube.possibleModules;
  for (int face = 0; face < Qube::faceCount; ++face) {
    const auto [neighbor, backFace] = neighbors[face];
    if (!neighbor || neighbor->lastPropagation < qube.lastPropagation) continue;
    for (int i = LastIndex(*neighbor); i >= 0; --i) {
      const uint16_t need = neighbor->possibleModules[i].sides.Get1(backFace);
      if (ours.empty() ? need <= SideProfile::closedId : AnyShows(ours, face, need)) continue;
      RemovePossibleModule(*neighbor, i,
                           Graph::GetQubeRelation6(*neighbor, Without(neighbor->sideVariationMask, backFace)));
    }
  }
}

}  // namespace Isleforge::Modules
