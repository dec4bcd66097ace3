// Spreading a change to the neighbours, and deciding the cells one by one.
#include "engine/core/Log.h"
#include "graph/Graph.h"
#include "modules/solver/Candidates.h"
#include "modules/solver/WaveFunctionCollapse.h"

namespace Isleforge::Modules {

// Corrections go before spreading, and spreading before deciding, so a cell gives up candidates
// only when all cells reached so far are filled and agree with their neighbours' latest losses.
bool WaveFunctionCollapse::Iterate1() {
  if (!lastRemovals.empty()) {
    Correct(PopBack(lastRemovals));
  } else if (!propagations.empty()) {
    Propagate(PopBack(propagations));
  } else if (!toCollapse.empty()) {
    CollapseNext();
  } else {
    return false;
  }
  return true;
}

// A cell that has been decided since the removal was queued has a higher mark and is left as it
// is. The loop runs backwards because removals shift the later entries.
void WaveFunctionCollapse::Correct(const LastRemovedStruct& removal) {
  Qube& qube = *removal.qube;
  if (qube.empty() || qube.lastPropagation != removal.propagationIndex) return;
  const Qube::Relation6 others = Graph::GetQubeRelation6(qube, Without(Qube::allFaces, removal.sideIndex));
  for (int i = LastIndex(qube); i >= 0; --i) {
    if (qube.possibleModules[i].sides.Get1(removal.sideIndex) == removal.side) RemovePossibleModule(qube, i, others);
  }
}

void WaveFunctionCollapse::Propagate(const Propagation& entry) {
  Qube& qube = *entry.qube;
  if (qube.empty() || !entry.current()) return;
  const Qube::Relation6 neighbors = Graph::GetQubeRelation6(qube, entry.sideVariationMask);
  for (int face = 0; face < Qube::faceCount; ++face) {
    const auto [neighbor, backFace] = neighbors[face];
    if (!neighbor || neighbor->fullyCovered() || neighbor->lastPropagation >= qube.lastPropagation) continue;
    // Raised before the fill, unlike in the decoration pass: the neighbour joins the round first,
    // so it ignores settled cells and may choose candidates that they do not match. The faces on
    // which it varies are then queued, which reopens those cells in turn.
    neighbor->lastPropagation = qube.lastPropagation;
    const uint8_t variation = FillQubePossibilities(*neighbor);
    propagations.push_back(Propagation::Of(*neighbor, Without(variation, backFace)));
  }
  toCollapse.Push(Propagation::Of(qube, qube.sideVariationMask));
}

// The entry is copied, so it stays valid after the pop.
void WaveFunctionCollapse::CollapseNext() {
  const Propagation entry = toCollapse.next();
  Qube& qube = *entry.qube;
  if (qube.empty() || !entry.current() || qube.possibleModules.empty()) {
    toCollapse.Pop();
    return;
  }

  if (qube.possibleModules.size() == 1) {
    toCollapse.Pop();
    Build(qube);
    // Done before the decoration entry is made, so that it carries the new mark, for instance 10
    // instead of 9 in round 8.
    qube.lastPropagation += collapsed - refilled;
    decorUpdates.push_back(Propagation::Of(qube, entry.sideVariationMask));
    return;
  }

  // The entry stays, so the neighbours are corrected before this cell gives up any more.
  const Qube::Relation6 neighbors = Graph::GetQubeRelation6(qube, entry.sideVariationMask);
  // Works from the end towards entry 0. With four candidates, if losing the fourth disturbs nobody
  // but losing the third does, the call ends with two left and resumes after the corrections.
  for (int i = LastIndex(qube); i >= 1; --i) {
    if (RemovePossibleModule(qube, i, neighbors)) {
      MaybeQueueQubeForRebuilding(qube);
      return;
    }
  }
}

// The last candidate stays even if it no longer matches; this is logged and reported as no change,
// so nothing spreads from it.
bool WaveFunctionCollapse::RemovePossibleModule(Qube& qube, int index, const Qube::Relation6& relations) {
  std::vector<OrientedModuleSides>& candidates = qube.possibleModules;
  if (candidates.size() == 1) {
    Log::Error("No Modules");
    return false;
  }
  const SideProfile removed = candidates[index].sides;
  candidates.erase(candidates.begin() + index);

  bool anyVanished = false;
  for (int face = 0; face < Qube::faceCount; ++face) {
    const auto [neighbor, backFace] = relations[face];
    if (!neighbor || neighbor->fullyCovered() || neighbor->lastPropagation < qube.lastPropagation) continue;
    // A neighbour that does not vary on the shared face has no choice to correct there.
    if (!(neighbor->sideVariationMask & FaceBit(backFace)) || AnyShows(candidates, face, removed.Get0(face))) continue;
    lastRemovals.push_back({neighbor, removed.Get0(face), backFace, qube.lastPropagation});
    anyVanished = true;
  }
  if (candidates.size() == 1) Build(qube);
  return anyVanished;
}

void WaveFunctionCollapse::LastRemoved(Qube& qube, uint16_t id, int face) {
  // Corrections already queued stay for `Iterate1`. Taking from the back down to this size drains
  // just those caused here, including the ones they cause themselves.
  const size_t waiting = lastRemovals.size();
  const Qube::Relation6 others = Graph::GetQubeRelation6(qube, Without(Qube::allFaces, face));
  for (int i = LastIndex(qube); i >= 0; --i) {
    if (qube.possibleModules[i].sides.Get0(face) == id) RemovePossibleModule(qube, i, others);
  }
  while (lastRemovals.size() > waiting) Correct(PopBack(lastRemovals));
}

}  // namespace Isleforge::Modules
