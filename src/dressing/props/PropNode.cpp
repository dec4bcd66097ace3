/*
 * Keeps a node's relations: overlaps stay in ascending priority, because `PropPlacer::TurnOn`
 * stops its walk at the first that is not weaker.
 */
#include "dressing/props/PropNode.h"

namespace Isleforge::Props {

void PropNode::InserOverlap(PropNode& node) {
  overlaps.insert(std::ranges::lower_bound(overlaps, node.priority, {}, &PropNode::priority), &node);
}

void PropNode::RemoveOverlap(PropNode& node) {
  std::erase(overlaps, &node);
  // Else `TurnOff` would still visit the removed node.
  std::erase(hiddenOverlaps, &node);
}

bool PropNode::IsRelatedTo(const PropNode& node) const {
  for (const Nodes* related : {&parents, &children, &overlaps, &motevees, &anchors}) {
    if (std::ranges::find(*related, &node) != related->end()) return true;
  }
  return false;
}

}  // namespace Isleforge::Props
