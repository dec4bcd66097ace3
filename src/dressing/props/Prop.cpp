/*
 * Flattens a prop's tree of objects into a list of parts, and checks a template against what the
 * placing code takes for granted, such as a mesh to colour or a node beside a collider. FindParts
 * has to run first, since Validate and rootNode take the front of its list without asking whether
 * there is one. Validate throws at the first fault it meets.
 */
#include "dressing/props/Prop.h"

#include <bit>
#include <stdexcept>

#include "dressing/props/PropCollider.h"
#include "dressing/props/PropNode.h"
#include "dressing/props/parts/PropBehaviours.h"
#include "dressing/props/parts/PropWire.h"
#include "dressing/props/parts/Window.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Isleforge::Props {
namespace {

/// Null if the part is sound.
const char* FaultOf(const Prop::Part& part) {
  const SceneObject& object = *part.object;
  const MeshFilter* filter = object.Get<MeshFilter>();
  const MeshRenderer* renderer = object.Get<MeshRenderer>();
  const PropCollider* collider = object.Get<PropCollider>();
  const WindVane* vane = object.Get<WindVane>();
  const bool hasMesh = filter && filter->sharedMesh;

  if (filter && !(renderer && renderer->sharedMaterial)) return "has a mesh but no material";
  if (object.Get<PropColoredMesh>() && !hasMesh) return "is coloured but has no mesh";
  if (object.Get<Window>() && !(hasMesh && part.node)) return "is a window without a node and a mesh";
  if (object.Get<IWireMesh>() && !(hasMesh && object.Get<PropWire>()))
    return "hangs on a wire without a mesh or a wire";
  if (vane && !(vane->compass && vane->rotator)) return "is a vane without its compass and rotator";
  // Has to come before the test of the motivations, which are read through the node.
  if (collider && !part.node) return "has a collider but no node";
  // Such a part could hide what motivates it, and would then flicker on and off for ever.
  if (collider && part.node->motivations == 0) return "shows only when motivated, yet has a collider";
  // When two anchor boxes meet, srcWire is read through each one's PropWireAnchor without a null
  // test, so the layer demands the component.
  if (collider && collider->layer == PropCollider::Layer::Anchor && !part.anchor) return "is not a wire anchor";
  if (part.anchor && !(collider && part.anchor->srcWire && part.anchor->wireConnectorNode)) {
    return "is a wire anchor without its collider, wire and connector";
  }
  return nullptr;
}

}  // namespace

int32_t HashPosition(float3 position) {
  // Minus zero equals zero but has its sign bit set, so both are mapped to 0 and hash alike.
  const auto bits = [](float value) { return value == 0 ? 0 : std::bit_cast<int32_t>(value); };
  return bits(position.x) ^ bits(position.y) << 2 ^ bits(position.z) >> 2;
}

void Prop::FindParts() {
  parts = {{.object = &object()}};
  for (size_t index = 0; index < parts.size(); ++index) {
    // The list grows while it is walked, and push_back may move it, so this reference must not be
    // used once children are being added.
    Part& part = parts[index];
    const SceneObject& partObject = *part.object;
    part.node = partObject.Get<PropNode>();
    part.anchor = partObject.Get<PropWireAnchor>();
    if (partObject.Get<PropColoredMesh>()) part.coloredMesh = partObject.Get<MeshFilter>();
    if (const auto* transformer = partObject.Get<PropTransformer>()) part.fitInSquare = transformer->fitInSquare;
    partObject.ForEach<IPropModifier>([&](IPropModifier& modifier) { part.modifiers.push_back(&modifier); });
    std::ranges::reverse(part.modifiers);

    // The children land in one run at the end of the list. If the root holds A and B, and A holds
    // C, the root gets firstChild 1 and childCount 2, A gets 3 and 1, and B gets 4 and 0.
    part.firstChild = static_cast<int>(parts.size());
    part.childCount = partObject.childCount();
    for (int i = 0; i < partObject.childCount(); ++i) parts.push_back({.object = &partObject.child(i)});
  }
}

void Prop::Validate() const {
  const auto refuse = [this](const Part& part, const char* fault) {
    throw std::invalid_argument("In the prop " + object().name + ", " + part.object->name + " " + fault);
  };
  if (!parts.front().node) refuse(parts.front(), "is the root but has no node");
  for (const Part& part : parts) {
    if (const char* fault = FaultOf(part)) refuse(part, fault);
  }
}

}  // namespace Isleforge::Props
