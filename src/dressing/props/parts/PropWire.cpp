/*
 * Strings pooled wire props between anchors and takes them down again. String walks the partners
 * in the anchor's node, and HangWire enters the new wire in the lists of both ends, so that either
 * can remove it. The links made there, in the wire lists and in the nodes' parents, children and
 * motevees, are undone by Unstring, so a new kind of link needs its counterpart there.
 */
#include "dressing/props/parts/PropWire.h"

#include <utility>

#include "dressing/props/PropPlacer.h"
#include "engine/scene/SceneObject.h"
#include "utility/ScopedProfiler.h"

namespace Isleforge::Props {

PropNode& PropWireAnchor::node() const { return *object().Get<PropNode>(); }

float3 PropWireAnchor::connectPoint() const { return TransformPoint(object().localToWorld(), connectPos); }

void PropWireAnchor::String(PropPlacer& placer, uint8_t cornerValue) {
  const ScopedProfiler profiler("PropWireAnchor Setup");
  voxelType = cornerValue;
  placer.AddColliderToDict(node());
  for (const PropNode* partner : node().anchors) HangWire(placer, *partner->object().Get<PropWireAnchor>());
}

void PropWireAnchor::HangWire(PropPlacer& placer, PropWireAnchor& other) {
  // Sorting the ends by x lays the wire the same way whichever of the two is strung last.
  const bool reversed = connectPoint().x > other.connectPoint().x;
  PropWireAnchor& first = reversed ? other : *this;
  PropWireAnchor& second = reversed ? *this : other;
  const float3 from = first.connectPoint(), to = second.connectPoint();
  // Points that coincide give no direction to look along.
  if (Normalized(to - from) == float3(0)) return;

  Prop& prop = placer.GetProp(*srcWire->object().Get<Prop>(), *placer.secondaryPropsContainer);
  PropWire& wire = *prop.object().Get<PropWire>();
  wire.anchor0 = &first;
  wire.anchor1 = &second;
  prop.object().SetPosition((from + to) / 2.f);
  prop.object().SetLocalRotation(LookRotation(to - from));
  for (PropWireAnchor* end : {&first, &second}) {
    end->propWires.push_back(&wire);
    end->node().AddChild(prop.rootNode());
    prop.rootNode().AddParent(end->node());
    prop.rootNode().AddMotevee(*end->wireConnectorNode);
  }
  // Comes last, since a mesh may read the wire's anchors and seed its choices from the position
  // set above.
  if (IWireMesh* mesh = prop.object().Get<IWireMesh>()) mesh->Setup(placer.master, wire, glm::distance(from, to));
}

void PropWireAnchor::Unstring(PropPlacer& placer) {
  while (!propWires.empty()) {
    PropWire& wire = *propWires.back();
    Prop& prop = *wire.object().Get<Prop>();
    // The wire goes back to the pool with null anchors; these copies serve both loops below.
    const auto ends = {std::exchange(wire.anchor0, nullptr), std::exchange(wire.anchor1, nullptr)};
    for (PropWireAnchor* end : ends) {
      end->node().RemoveChild(prop.rootNode());
      prop.rootNode().RemoveParent(end->node());
      std::erase(end->propWires, &wire);
    }
    // The hooks stay its motevees until it is off, so that they lose what it gave them.
    placer.ReturnProp(prop);
    for (PropWireAnchor* end : ends) prop.rootNode().RemoveMotevee(*end->wireConnectorNode);
  }
}

}  // namespace Isleforge::Props
