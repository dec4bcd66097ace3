// Rounds, the graph's notifications, the refill step and provisional modules.
#include "modules/solver/WaveFunctionCollapse.h"

#include <bit>

#include "graph/Graph.h"
#include "modules/builder/ModuleBuilder.h"
#include "modules/builder/ModuleContainer.h"
#include "modules/kit/ModuleLibrary.h"
#include "modules/kit/ModuleMath.h"
#include "modules/solver/Candidates.h"
#include "utility/ScopedProfiler.h"
#include "world/WorldMaster.h"

namespace Isleforge::Modules {
namespace {

// Marks are stored in 16 bits, so resetting from half the range on leaves room before they would
// wrap.
constexpr uint16_t counterResetThreshold = 32768;

/// One matching face outweighs this much distance between two modules in the library.
constexpr int matchingFaceScore = 100;

// Gives -1 both for the wildcard key and for corners that the library does not list.
int FindLookup(const ModuleLibrary& library, const ByteQube& cornerValues) {
  const ByteQube key = ModuleMath::GetCornerKey(cornerValues);
  if (key == ModuleMath::anyByteQube) return -1;
  const auto found = library.cornerDict.find(key);
  return found == library.cornerDict.end() ? -1 : found->second;
}

}  // namespace

// The cell is marked before the entry is made, so that the entry starts out current and those from
// earlier rounds go stale.
void WaveFunctionCollapse::Enqueue(std::vector<Propagation>& queue, Qube& qube, uint8_t faces) {
  qube.lastPropagation = propagationCounter;
  queue.push_back(Propagation::Of(qube, faces));
}

// No faces are named, as Refill works out which ones have changed.
void WaveFunctionCollapse::QubeUpdated(Qube& qube) { Enqueue(updates, qube, 0); }

// The removed cell's neighbours must be refilled, as their choice may have rested on it. Its
// variation mask picks them, so it is cleared last. A pointer to the cell may remain in
// qubesToRebuild; with awaitingRebuilding off, both loops that empty that list skip it.
void WaveFunctionCollapse::QubeRemoved(Qube& qube, uint8_t sideMask) {
  qube.lastPropagation = 0;
  qube.awaitingRebuilding = false;
  qube.awaitingGrass = false;
  qube.possibleModules.clear();

  const uint8_t faces = (qube.sideVariationMask & sideMask) | (qube.level() == 0 ? Qube::sideFaces : 0);
  const Qube::Relation6 neighbors = Graph::GetQubeRelation6(qube, faces);
  for (int face = 0; face < Qube::faceCount; ++face) {
    const auto [neighbor, backFace] = neighbors[face];
    // The neighbour's face towards the gap is left out: with backFace 2, bit 2 is cleared.
    if (neighbor && !neighbor->fullyCovered()) Enqueue(removeNeighbors, *neighbor, Without(Qube::allFaces, backFace));
  }
  qube.sideVariationMask = 0;
}

// Several changes before the next StartRound share one round, because the counter moves only if
// the last round has begun. Steps of phaseCount leave room for the phase that is added to a cell's
// mark.
void WaveFunctionCollapse::IteratePropagationCount() {
  if (propagationCounter == lastStartedPropagation) propagationCounter += phaseCount;
}

// Meant for when nothing is queued: an entry with an older index would no longer match its cell's
// zeroed mark. Both counters are reset together, as a difference between them means that a round
// is due.
void WaveFunctionCollapse::ResetPropagationCounter() {
  if (propagationCounter < counterResetThreshold) return;
  for (const Square& square : master.graph->squares()) {
    for (Qube* qube : square.qubes) qube->lastPropagation = 0;
  }
  propagationCounter = lastStartedPropagation = 0;
}

// Does one piece of work a call and returns false once there is none. A due round starts before
// anything else, so leftovers are requeued under the new mark before any cell is refilled.
bool WaveFunctionCollapse::Iterate0() {
  if (propagationCounter != lastStartedPropagation) {
    StartRound();
  } else if (!updates.empty()) {
    RefillUpdated(PopBack(updates));
  } else if (!removeNeighbors.empty()) {
    RefillBesideRemoved(PopBack(removeNeighbors));
  } else {
    return false;
  }
  return true;
}

// The new round would take the cells of an interrupted one for settled, so it takes over their work. Which of their
// faces were still to be passed on is no longer known: all are.
void WaveFunctionCollapse::StartRound() {
  lastStartedPropagation = propagationCounter;

  std::vector<Propagation> unfinished;
  // Entries already made for the new round have its index and stay in their queues.
  const auto isOlder = [this](const Propagation& entry) { return entry.propagationIndex < propagationCounter; };
  for (std::vector<Propagation>* queue : {&removeNeighbors, &updates, &propagations}) {
    std::ranges::copy_if(*queue, std::back_inserter(unfinished), isOlder);
    std::erase_if(*queue, isOlder);
  }
  while (!toCollapse.empty()) unfinished.push_back(toCollapse.Pop());
  lastRemovals.clear();

  for (const Propagation& entry : unfinished) {
    // Asks for live, not current: a cell that was marked again for this round would fail current,
    // yet its old work still has to go on.
    if (entry.live()) Enqueue(updates, *entry.qube, Qube::allFaces);
  }
}

void WaveFunctionCollapse::RefillUpdated(const Propagation& entry) {
  if (!entry.current()) return;
  Qube& qube = *entry.qube;
  qube.possibleModuleListIndex = FindLookup(*master.moduleLibrary, qube.cornerValues);
  // An empty cell loses its containers but is still refilled and passed on. Only a fully covered
  // one stops here.
  if (qube.voxelCount == 0 || qube.fullyCovered()) master.moduleBuilder->MarkContainersForDeconstruction(qube);
  if (qube.fullyCovered()) {
    qube.possibleModules.clear();
    return;
  }

  const uint8_t faces = Refill(qube) | entry.sideVariationMask;
  MaybeQueueQubeForRebuilding(qube);
  // The entry is made after Refill, which moves the cell's mark; one made earlier would already be
  // stale.
  propagations.push_back(Propagation::Of(qube, faces));
}

// Without the neighbour the cell may lose the module that its settled cells were built against, and come to agree on
// another face on every candidate. So the faces on which its choice changed go on as well, not its variation alone.
void WaveFunctionCollapse::RefillBesideRemoved(const Propagation& entry) {
  if (!entry.current()) return;
  // Here the mask narrows the faces, to keep out the one towards the removed cell, while in
  // RefillUpdated it adds to them.
  const uint8_t faces = Refill(*entry.qube) & entry.sideVariationMask;
  propagations.push_back(Propagation::Of(*entry.qube, faces));
}

// Returns the faces whose neighbours must be reopened: those with a choice now, those that had one, and those that
// have changed.
uint8_t WaveFunctionCollapse::Refill(Qube& qube) {
  const bool isNew = qube.possibleModules.empty();
  // Copied, not referenced, because filling the cell rewrites the list.
  const SideProfile oldSides = isNew ? SideProfile() : qube.possibleModules.front().sides;
  const uint8_t oldVariation = qube.sideVariationMask;

  qube.lastPropagation = propagationCounter + refilled;
  const uint8_t variation = FillQubePossibilities(qube);
  if (isNew) return qube.level() == 0 ? variation | Qube::sideFaces : variation;
  if (qube.possibleModules.empty()) return variation;
  // The first candidate can stand for all, since the faces on which candidates differ are already
  // in the two variations. With masks 000001 and 000100 and a change on face 4, the result is
  // 010101.
  return variation | oldVariation | DifferingFaces(oldSides, qube.possibleModules.front().sides);
}

// True only if the cell was newly queued. A single candidate is final and is built at once; that
// clears the flag, so an entry queued earlier is skipped when it is popped.
bool WaveFunctionCollapse::MaybeQueueQubeForRebuilding(Qube& qube) {
  if (qube.voxelCount == 0) return false;
  if (qube.possibleModules.size() == 1) {
    Build(qube);
    return false;
  }
  if (std::exchange(qube.awaitingRebuilding, true)) return false;
  qubesToRebuild.push_back(&qube);
  return true;
}

void WaveFunctionCollapse::Build(Qube& qube) {
  qube.awaitingRebuilding = false;
  if (!qube.possibleModules.empty()) master.moduleBuilder->ApplyModule(qube, qube.possibleModules.front());
}

// Returns true whenever it found work, even if it finished it; only the next call reports an empty
// list.
bool WaveFunctionCollapse::IterateApplyModules() {
  if (qubesToRebuild.empty()) return false;
  while (!qubesToRebuild.empty() && master.KeepGoing()) {
    Qube& qube = *PopBack(qubesToRebuild);
    if (qube.awaitingRebuilding) Build(qube);
  }
  return true;
}

// Ignores the frame's budget and empties the list, giving undecided cells a module to show for
// now. The flag is cleared, so a cell must be queued again to be built once it is decided.
void WaveFunctionCollapse::LaterUpdate() {
  const ScopedProfiler profiler("Apply Modules");
  while (!qubesToRebuild.empty()) {
    Qube& qube = *PopBack(qubesToRebuild);
    if (std::exchange(qube.awaitingRebuilding, false) && !qube.possibleModules.empty()) {
      master.moduleBuilder->ApplyModule(qube, ProvisionalModule(qube));
    }
  }
}

// Needs at least one candidate. The result points into the cell's own list and is valid only until
// that list changes.
const OrientedModuleSides& WaveFunctionCollapse::ProvisionalModule(const Qube& qube) const {
  const std::vector<OrientedModuleSides>& candidates = qube.possibleModules;
  // Only a cell that was just refilled and already shows something tries to keep its look; others
  // take the first candidate.
  if (qube.lastPropagation % phaseCount != refilled || ContainersOf(qube).empty()) return candidates.front();

  const OrientedModule shown = ContainersOf(qube)[0].orientedModule;
  const auto same = std::ranges::find(candidates, shown, &OrientedModuleSides::orientedModule);
  if (same != candidates.end()) return *same;

  const ModuleLibrary& library = *master.moduleLibrary;
  const SideProfile& shownSides =
      library.sideLookups[library.modules[shown.moduleIndex].profileIndexes[shown.orientation()]];
  return *std::ranges::min_element(candidates, {}, [&](const OrientedModuleSides& candidate) {
    // The lowest score wins. Five matching faces at distance 90 give 90 - 500 = -410 and beat four
    // at distance 10 with -390, but at distance 150 they give -350 and lose. On a tie the earlier
    // candidate stays.
    const int matchingFaces = Qube::faceCount - std::popcount(DifferingFaces(candidate.sides, shownSides));
    return std::abs(candidate.orientedModule.moduleIndex - shown.moduleIndex) - matchingFaceScore * matchingFaces;
  });
}

}  // namespace Isleforge::Modules
