/*
 * Compares the props in the scene with rules worked out afresh, and returns each breach as a line
 * of text. The checks start from the nodes found anywhere in the world outside the two pool
 * containers. While a town stands, they look for collisions and for props shown or hidden against
 * the rules; once it is cleared, any node outside the pools is a breach in itself.
 */
#include "support/PropChecks.h"

#include <fmt/core.h>

#include <set>

#include "dressing/props/PropMeshAnimator.h"
#include "dressing/props/PropPlacer.h"
#include "engine/scene/SceneObject.h"
#include "support/FlockChecks.h"
#include "utility/Intersections.h"
#include "world/WorldMaster.h"

namespace Isleforge {
namespace {

/// The nodes of all instances that are not in a pool.
std::vector<PropNode*> PlacedNodes(const WorldMaster& world) {
  // Inactive nodes are wanted too, so that a hidden prop can still be asked for its cause.
  std::vector<PropNode*> nodes = world.object().GetAllInChildren<PropNode>(Inactive::Include);
  const PropPlacer& placer = *world.propPlacer;
  std::erase_if(nodes, [&](const PropNode* node) {
    return node->object().IsWithin(*placer.propPoolContainer) || node->object().IsWithin(*placer.templateContainer);
  });
  return nodes;
}

std::string NameOf(const PropNode& node) {
  const float3 at = node.object().position();
  return fmt::format("{} at ({:.2f}, {:.2f}, {:.2f})", node.object().name, at.x, at.y, at.z);
}

bool Pierce(const PropCollider& a, const PropCollider& b) {
  // Colliders nested in one another may overlap. The cheap test of bounds comes before the two of
  // oriented boxes.
  return a.node->turnedOn && b.node->turnedOn && a.layer != PropCollider::Layer::Anchor &&
         PropCollider::Collides(a.layer, b.layer) && !a.object().IsWithin(b.object()) &&
         !b.object().IsWithin(a.object()) && a.worldBounds.Intersects(b.worldBounds) &&
         Intersections::OrientedBoxOrientedBox(a.worldMatrix, b.worldMatrix) &&
         Intersections::OrientedBoxOrientedBox(b.worldMatrix, a.worldMatrix);
}

void CheckHash(const PropPlacer& placer, const std::vector<PropNode*>& nodes, Problems& problems) {
  const std::set<const PropNode*> placed(nodes.begin(), nodes.end());
  for (const auto& [chunk, colliders] : placer.colliderDict) {
    for (size_t i = 0; i < colliders.size(); ++i) {
      const PropNode& node = *colliders[i]->node;
      if (!placed.contains(&node)) problems.push_back(NameOf(node) + " is pooled, but still in the hash");
      // Only earlier colliders are compared, so a chunk of 4 tests 6 pairs, and none against
      // itself.
      for (const PropCollider* other : std::span(colliders).first(i)) {
        if (Pierce(*colliders[i], *other)) problems.push_back(NameOf(node) + " pierces " + NameOf(*other->node));
      }
    }
  }
}

bool HasCauseToHide(const PropNode& node) {
  // Of two overlapping props with equal priority, each gives the other cause to hide, so they may
  // not both show.
  return node.motivations == 0 || !std::ranges::all_of(node.parents, &PropNode::turnedOn) ||
         std::ranges::any_of(
             node.overlaps, [&](const PropNode* rival) { return rival->turnedOn && rival->priority >= node.priority; });
}

}  // namespace

std::map<std::string, int> CountShownProps(const WorldMaster& world) {
  std::map<std::string, int> counts;
  // Adds 0 for a hidden node, so its name still appears in the map.
  for (const PropNode* node : PlacedNodes(world)) counts[node->object().name] += node->turnedOn;
  return counts;
}

Problems CheckProps(const WorldMaster& world) {
  Problems problems;
  const std::vector<PropNode*> nodes = PlacedNodes(world);
  CheckHash(*world.propPlacer, nodes, problems);

  for (const PropNode* node : nodes) {
    // Equal means wrong both ways: shown with a cause to hide, or hidden without one.
    if (node->turnedOn == HasCauseToHide(*node)) {
      problems.push_back(NameOf(*node) + (node->turnedOn ? " should be hidden" : " should show"));
    }
  }
  return problems;
}

Problems CheckPropsAreGone(const WorldMaster& world) {
  Problems problems = CheckFlocks(world);
  for (const PropNode* node : PlacedNodes(world)) problems.push_back(NameOf(*node) + " is left");
  if (!world.propPlacer->colliderDict.empty()) problems.push_back("chunks of colliders are left");
  if (world.propMeshAnimator->object().childCount() > 0) problems.push_back("shrinking props are left");

  return problems;
}

}  // namespace Isleforge
