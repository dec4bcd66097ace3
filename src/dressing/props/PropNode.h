#pragma once

#include <vector>

#include "dressing/audio/ManySoundsManager.h"
#include "dressing/props/PropInterfaces.h"

namespace Isleforge::Props {

class PropCollider;
class PropMeshReference;

/// A part of a prop that is shown or hidden as one, and its place in the graph that decides which. Props are placed
/// generously; a node shows while nothing hides it and something motivates it. See `PropPlacer::RecursiveCheck`.
class PropNode : public Component {
 public:
  using Nodes = std::vector<PropNode*>;

  void AddParent(PropNode& node) { parents.push_back(&node); }
  void AddChild(PropNode& node) { children.push_back(&node); }
  void AddMotevee(PropNode& node) { motevees.push_back(&node); }
  void AddAnchor(PropNode& node) { anchors.push_back(&node); }
  void AddOverlap(PropNode& node) { overlaps.push_back(&node); }
  /// Keeps the overlaps in ascending order of priority.
  void InserOverlap(PropNode& node);

  // Each does nothing if the node is not so related.
  void RemoveParent(PropNode& node) { std::erase(parents, &node); }
  void RemoveChild(PropNode& node) { std::erase(children, &node); }
  void RemoveMotevee(PropNode& node) { std::erase(motevees, &node); }
  void RemoveAnchor(PropNode& node) { std::erase(anchors, &node); }
  void RemoveOverlap(PropNode& node);

  bool IsRelatedTo(const PropNode& node) const;
  int CompareTo(const PropNode& other) const { return (priority > other.priority) - (priority < other.priority); }
  static int Compare(const PropNode& x, const PropNode& y) { return x.CompareTo(y); }

  /// A template's is the foot of a band one wide, within which each instance draws its own. Below 0 it never shows.
  float priority = 0;
  ManySoundsManager::SoundType appearanceSound = ManySoundsManager::SoundType::None;
  bool turnedOn = false;
  bool inDict = false;           ///< Its colliders are in the placer's hash.
  bool hasBeenTurnedOn = false;  ///< Since it was placed.
  uint8_t hideCount = 0;         ///< Parents that are off, overlaps that beat it, a teardown.
  uint8_t motivations = 1;       ///< 0 in a template makes a part that shows only while another node wants it.

  Nodes parents;  ///< It is hidden while any of them is off.
  Nodes children;
  Nodes overlaps;        ///< Those whose colliders meet its own.
  Nodes hiddenOverlaps;  ///< Those of them that it is hiding now.
  Nodes motevees;        ///< It motivates them while it is on.
  Nodes anchors;         ///< Wire anchors that face this one.

  // Of its own object.
  std::vector<PropCollider*> colliders;
  PropMeshReference* meshReference = nullptr;
  IPropEnable* listener = nullptr;
};

}  // namespace Isleforge::Props
