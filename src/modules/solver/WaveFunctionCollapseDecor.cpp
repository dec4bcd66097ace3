// The decoration pass. A cell keeps every decoration that its neighbours can continue and that overlaps no cheaper
// one; it may be left with none.

#include "graph/Graph.h"
#include "modules/builder/ModuleBuilder.h"
#include "modules/kit/ModuleLibrary.h"
#include "modules/kit/ModuleMath.h"
#include "modules/solver/Candidates.h"
#include "modules/solver/WaveFunctionCollapse.h"
#include "utility/ScopedProfiler.h"
#include "world/WorldMaster.h"

namespace Isleforge::Modules {
namespace {

/// Entry 0 of a decided cell's list is its module.
constexpr int firstDecor = 1;

/// The profile that touches no face. Decorations that have it are not variants of each other.
constexpr int freeStandingProfile = 0;

// Skips the module at entry 0. A cell without a module has no entry 0 to skip, so the empty list
// is handled first.
Candidates DecorOf(const Qube& qube) {
  return qube.possibleModules.empty() ? Candidates() : Candidates(qube.possibleModules).subspan(firstDecor);
}

// A decoration that is not open on a face needs a cell beyond it, so at the edge of the town it is
// refused before any neighbour's list is looked at.
bool IsAdmissible(const SideProfile& sides, const Qube::Relation6& neighbors) {
  for (int face = 0; face < Qube::faceCount; ++face) {
    if (sides.Get0(face) != SideProfile::openId && !neighbors[face].qube) return false;
  }
  return true;
}

// The neighbour is dereferenced without a null check, so the profile must have passed
// `IsAdmissible` with the same relations: a face that is not open then has a cell behind it.
// Neighbours with a mark below `mark` are not consulted.
bool IsSupported(const SideProfile& sides, uint16_t mark, const Qube::Relation6& neighbors) {
  for (int face = 0; face < Qube::faceCount; ++face) {
    const auto [neighbor, backFace] = neighbors[face];
    const uint16_t id = sides.Get0(face);
    if (id == SideProfile::openId || neighbor->lastPropagation < mark) continue;
    if (!AnyRequires(DecorOf(*neighbor), backFace, id)) return false;
  }
  return true;
}

/// Appends the admissible decorations of the cell's module by cost, the cheapest of each run of variants with the same
/// faces, and sets the cell's decoration mask.
void ListAdmissible(const ModuleLibrary& library, Qube& qube, const Qube::Relation6& neighbors) {
  // Position and module are copied before the loop, because the inserts below can move the list's
  // storage. The list must already hold the module as its first entry.
  const float3 position = qube.object().position();
  std::vector<OrientedModuleSides>& list = qube.possibleModules;
  const OrientedModule module = list.front().orientedModule;
  const auto& entries = library.modules[module.moduleIndex].decorModules;
  qube.decorSideVariationMask = 0;

  int runProfile = -1;
  OrientedModuleSides* runEntry = nullptr;
  for (int i = 0; i < std::ssize(entries); ++i) {
    OrientedModule placed = entries[i];
    // Decorations are stored relative to their module, so the module's own orientation is combined
    // with theirs before the profile is looked up.
    placed.SetOrientation(ModuleMath::MulOrientations(module.orientation(), placed.orientation()));
    const DecorModule& decor = library.decorModules[placed.moduleIndex];
    const int profile = decor.profileIndexes[placed.orientation()];
    const OrientedModuleSides candidate{library.sideLookups[profile], placed, CandidateCost(position, i, decor.cost)};
    // The exchange stands first so that `runProfile` advances for each entry, whichever branch
    // follows. Profiles 5, 5, 0, 0, 7 give four entries: the two 5s compete for one place, while
    // both 0s are listed. If the first of a run is refused, `runEntry` is null and the rest of the
    // run is dropped with it, having the same faces.
    if (std::exchange(runProfile, profile) == profile && profile != freeStandingProfile) {
      if (runEntry && candidate.cost < runEntry->cost) *runEntry = candidate;
    } else if (IsAdmissible(candidate.sides, neighbors)) {
      // The mask is gathered before unsupported decorations are dropped and is not narrowed
      // afterwards, so it may name a face that no remaining decoration reaches.
      qube.decorSideVariationMask |= DifferingFaces(candidate.sides, SideProfile());
      runEntry = &InsertByCost(list, firstDecor, candidate);
    } else {
      runEntry = nullptr;
    }
  }
}

}  // namespace

// The order of the branches is the order of the work. Overlaps wait until no fill, correction or
// spread is left, and whatever corrections they cause run before the next cell's overlaps.
// Building comes last, when the lists no longer change.
bool WaveFunctionCollapse::IterateDecor() {
  if (!decorUpdates.empty()) {
    StartDecorating(PopBack(decorUpdates));
  } else if (!lastDecorRemovals.empty()) {
    CorrectDecor(PopBack(lastDecorRemovals));
  } else if (!decorPropagations.empty()) {
    PropagateDecor(PopBack(decorPropagations));
  } else if (!decorToCollapse.empty()) {
    RemoveOverlaps(decorToCollapse.Pop());
  } else if (!decorToBuild.empty()) {
    const Propagation entry = PopBack(decorToBuild);
    if (entry.current()) master.moduleBuilder->ApplyDecor(*entry.qube);
  } else {
    return false;
  }
  return true;
}

// Moves the cell one phase on, for instance from mark 10 to 11 in round 8. The mark rises before
// the entries are made, so that they carry the new one.
void WaveFunctionCollapse::StartDecorating(const Propagation& entry) {
  if (!entry.current()) return;
  Qube& qube = *entry.qube;
  qube.lastPropagation += decorated - collapsed;
  // Queued ahead of the size check, so a cell whose list is not filled here still has its
  // decorations applied anew.
  decorToBuild.push_back(Propagation::Of(qube, entry.sideVariationMask));
  if (qube.possibleModules.size() != 1) return;

  // Has to be read before the fill, which resets the mask. The entry then covers both sets of
  // faces: 0b000001 before and 0b000100 now give 0b000101.
  const uint8_t oldFaces = qube.decorSideVariationMask;
  const uint8_t newFaces = FillDecorPossibilities(qube);
  decorPropagations.push_back(Propagation::Of(qube, oldFaces | newFaces));
}

// The removal carries the mark of the cell that lost the decoration, and it counts only if this
// cell has exactly that mark. The face it came across is left out of `others`, as the cell beyond
// it has already given up its side.
void WaveFunctionCollapse::CorrectDecor(const LastRemovedStruct& removal) {
  Qube& qube = *removal.qube;
  if (qube.lastPropagation != removal.propagationIndex) return;
  const Qube::Relation6 others = Graph::GetQubeRelation6(qube, Without(qube.decorSideVariationMask, removal.sideIndex));
  // Runs backwards because a removal shifts the later entries down, and stops at `firstDecor` so
  // that the module stays.
  for (int i = LastIndex(qube); i >= firstDecor; --i) {
    if (qube.possibleModules[i].sides.Get1(removal.sideIndex) == removal.side) RemovePossibleDecor(qube, i, others);
  }
}

// Carries the round from a decorated cell to neighbours with a lower mark. Each of them is
// refilled, raised to this cell's mark and queued in turn; as the mark is then equal, the round
// does not enter it again.
void WaveFunctionCollapse::PropagateDecor(const Propagation& entry) {
  Qube& qube = *entry.qube;
  if (!entry.current() || DecorOf(qube).empty()) return;
  const Qube::Relation6 neighbors = Graph::GetQubeRelation6(qube, entry.sideVariationMask);
  for (int face = 0; face < Qube::faceCount; ++face) {
    const auto [neighbor, backFace] = neighbors[face];
    if (!neighbor || neighbor->fullyCovered() || neighbor->lastPropagation >= qube.lastPropagation) continue;
    // It is filled under its old mark, so it still heeds its settled neighbours.
    const uint8_t faces = FillDecorPossibilities(*neighbor);
    neighbor->lastPropagation = qube.lastPropagation;
    decorPropagations.push_back(Propagation::Of(*neighbor, Without(faces, backFace)));
    // The refilled neighbour was built with its former decorations, so it needs a build of its
    // own.
    decorToBuild.push_back(decorPropagations.back());
  }
  decorToCollapse.Push(Propagation::Of(qube, qube.decorSideVariationMask));
}

// Greedy: the earlier entry stays and later ones that overlap it go. If A overlaps B and B
// overlaps C, A removes B, and C survives because B is no longer there to be compared. `list` is a
// reference and both bounds are read from the cell, so the loops follow the shrinking list.
void WaveFunctionCollapse::RemoveOverlaps(const Propagation& entry) {
  if (!entry.current()) return;
  Qube& qube = *entry.qube;
  const std::vector<OrientedModuleSides>& list = qube.possibleModules;
  const Qube::Relation6 neighbors = Graph::GetQubeRelation6(qube, entry.sideVariationMask);
  for (int kept = firstDecor; kept < LastIndex(qube); ++kept) {
    for (int i = LastIndex(qube); i > kept; --i) {
      if (master.moduleLibrary->GetDecorOverlap(list[kept].orientedModule, list[i].orientedModule)) {
        RemovePossibleDecor(qube, i, neighbors);
      }
    }
  }
}

// Drops the old decorations, lists the admissible ones, filters them by the neighbours and then
// corrects the neighbours. The last step must follow the filter, since it compares their needs
// with what is really left here. A cell without a module returns 0 and keeps its mask.
uint8_t WaveFunctionCollapse::FillDecorPossibilities(Qube& qube) {
  const ScopedProfiler profiler("FillDecorPossibilities");
  std::vector<OrientedModuleSides>& list = qube.possibleModules;
  if (list.empty()) return 0;
  list.resize(firstDecor);

  const Qube::Relation6 neighbors = Graph::GetQubeRelation6(qube, Qube::allFaces);
  ListAdmissible(*master.moduleLibrary, qube, neighbors);
  const auto isUnsupported = [&](const OrientedModuleSides& decor) {
    return !IsSupported(decor.sides, qube.lastPropagation, neighbors);
  };
  list.erase(std::remove_if(list.begin() + firstDecor, list.end(), isUnsupported), list.end());
  RemoveUnsupportedOppositeDecor(qube, neighbors);
  return qube.decorSideVariationMask;
}

// The reverse of `IsSupported`: neighbours whose mark is not below this cell's lose the
// decorations that need something this cell does not show. An open face needs nothing.
void WaveFunctionCollapse::RemoveUnsupportedOppositeDecor(Qube& qube, const Qube::Relation6& neighbors) {
  const ScopedProfiler profiler("Validate Opposite Decors");
  for (int face = 0; face < Qube::faceCount; ++face) {
    const auto [neighbor, backFace] = neighbors[face];
    if (!neighbor || neighbor->lastPropagation < qube.lastPropagation) continue;
    for (int i = LastIndex(*neighbor); i >= firstDecor; --i) {
      const uint16_t need = neighbor->possibleModules[i].sides.Get1(backFace);
      if (need == SideProfile::openId || AnyShows(DecorOf(qube), face, need)) continue;
      RemovePossibleDecor(*neighbor, i, Graph::GetQubeRelation6(*neighbor, neighbor->decorSideVariationMask));
    }
  }
}

// `index` must be at least `firstDecor`, as entry 0 is the module.
void WaveFunctionCollapse::RemovePossibleDecor(Qube& qube, int index, const Qube::Relation6& relations) {
  const SideProfile removed = qube.possibleModules[index].sides;
  qube.possibleModules.erase(qube.possibleModules.begin() + index);
  // A settled cell has no build coming, and would go on showing what it has just lost.
  if (qube.lastPropagation < lastStartedPropagation) decorToBuild.push_back(Propagation::Of(qube, 0));

  // A neighbour is told only when the last decoration with that id on the shared face is gone.
  // With two showing the same id, removing the first queues nothing and removing the second queues
  // one correction.
  for (int face = 0; face < Qube::faceCount; ++face) {
    const auto [neighbor, backFace] = relations[face];
    const uint16_t id = removed.Get0(face);
    if (id == SideProfile::openId || !neighbor || neighbor->fullyCovered()) continue;
    if (!(neighbor->decorSideVariationMask & FaceBit(backFace)) || AnyShows(DecorOf(qube), face, id)) continue;
    lastDecorRemovals.push_back({neighbor, id, backFace, qube.lastPropagation});
  }
}

}  // namespace Isleforge::Modules
