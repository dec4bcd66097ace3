/*
 * Decides which nodes are shown and carries each change through the graph. `RecursiveCheck`
 * compares a node's counts with its state; `TurnOn` and `TurnOff` then adjust the counts of weaker
 * overlaps, children and motevees, and `CheckDependents` checks those nodes in turn. The checks
 * under way share `pendingChecks` as a stack, each owning the part above its `firstPending`.
 */
#include "dressing/props/PropPlacer.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "utility/ScopedProfiler.h"
#include "world/WorldMaster.h"

namespace Isleforge::Props {

void PropPlacer::ChangeHideCount(PropNode& node, bool add) {
  node.hideCount += add ? 1 : -1;
  // The count is a byte, so 255 means either that one more would wrap to 0 and unhide the node, or
  // that a count of 0 was lowered.
  if (node.hideCount == 255) Log::Error("node.hideCount = 255 {}", node.object().name);
}

bool PropPlacer::RecursiveCheck(PropNode& node0) {
  const ScopedProfiler profiler("RecursiveCheck");
  const auto wanted = [&] { return node0.hideCount == 0 && node0.motivations != 0; };
  // Filing its colliders may show that something stronger already stands there.
  if (wanted() && !node0.inDict) AddColliderToDict(node0);

  const bool on = wanted();
  // A node already in the right state passes nothing on, which ends the recursion.
  if (on != node0.turnedOn) on ? TurnOn(node0) : TurnOff(node0);
  return on;
}

void PropPlacer::TurnOn(PropNode& node) {
  node.turnedOn = true;
  node.object().SetActive(true);
  if (!node.hasBeenTurnedOn) {
    std::ranges::stable_sort(node.children, {}, &PropNode::priority);
    FirstTurnOn(node);
    if (node.listener) node.listener->OnFirstEnable(master);
  }
  if (node.listener) node.listener->OnPropEnable(master);
  if (node.object().activeInHierarchy()) PlayAppearanceSound(node);

  const size_t firstPending = pendingChecks.size();
  for (PropNode* overlap : node.overlaps) {
    // The overlaps ascend, so the rest are no weaker. A node at 0.6 among 0.2, 0.5 and 0.9 hides
    // the first two; equals do not hide each other here.
    if (overlap->priority >= node.priority) break;
    HideCountPlus(*overlap);
    node.hiddenOverlaps.push_back(overlap);
    pendingChecks.push_back(overlap);
  }
  // All counts change before the first check, so that no dependent is judged on half of the
  // change.
  for (PropNode* child : node.children) HideCountMinus(*child);
  for (PropNode* motevee : node.motevees) ++motevee->motivations;
  CheckDependents(node, firstPending);
}

void PropPlacer::TurnOff(PropNode& node) {
  node.turnedOn = false;
  PlayAppearanceSound(node);
  if (node.listener) node.listener->OnPropDisable(master);

  // The strongest of those that it hid gets the first chance at the room.
  const size_t firstPending = pendingChecks.size();
  std::ranges::sort(node.hiddenOverlaps, std::greater(), &PropNode::priority);
  for (PropNode* overlap : node.hiddenOverlaps) {
    HideCountMinus(*overlap);
    pendingChecks.push_back(overlap);
  }
  node.hiddenOverlaps.clear();
  for (PropNode* child : node.children) HideCountPlus(*child);
  for (PropNode* motevee : node.motevees) --motevee->motivations;
  CheckDependents(node, firstPending);

  // The checks above may have led back here and turned the node on again.
  if (!node.turnedOn) node.object().SetActive(false);
}

// A check can relate more nodes to this one, so the walk is over a copy of its relations.
void PropPlacer::CheckDependents(PropNode& node, size_t firstPending) {
  // Reversed, so that the child with the highest priority is checked first.
  pendingChecks.insert(pendingChecks.end(), node.children.rbegin(), node.children.rend());
  pendingChecks.insert(pendingChecks.end(), node.motevees.rbegin(), node.motevees.rend());
  // Indexes, not iterators: nested checks push onto the same vector and may reallocate it.
  for (size_t i = firstPending, end = pendingChecks.size(); i < end; ++i) RecursiveCheck(*pendingChecks[i]);
  pendingChecks.resize(firstPending);
}

void PropPlacer::PlayAppearanceSound(const PropNode& node) const {
  constexpr float pitch = 0.4f, volume = 1;
  if (node.appearanceSound == ManySoundsManager::SoundType::None) return;
  master.manySoundsManager->PlaySound(node.appearanceSound, node.object().position(), pitch, volume);
}

}  // namespace Isleforge::Props
