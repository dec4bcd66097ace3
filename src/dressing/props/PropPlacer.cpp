/*
 * Makes props from templates, pools the instances and takes them apart again. `GetProp` hands out
 * a spare or runs the template's builder anew and links the nodes of the result.
 * `RemovePropsFromContainer` hides a cell's props and detaches them at once;
 * `IterateDeconstructProps` later passes them to `ReturnProp`, as the frame's budget allows, which
 * puts them back in their template's pool. The file also keeps the state of a load and computes
 * smooth normals for meshes.
 */
#include "dressing/props/PropPlacer.h"

#include "dressing/props/PropMeshReference.h"
#include "dressing/props/parts/PropWire.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "modules/builder/ModuleContainer.h"
#include "modules/look/MaterialMaster.h"
#include "utility/DictPool.h"
#include "utility/ListPool.h"
#include "utility/SceneFunctions.h"
#include "world/LayerMaster.h"
#include "world/WorldMaster.h"

namespace Isleforge::Props {
namespace {

struct PositionHash {
  size_t operator()(float3 position) const { return HashPosition(position); }
};

}  // namespace

PropPlacer::PropPlacer(WorldMaster& master, SceneObject& home)
    : master(master),
      templateContainer(&home.AddChild("PropTemplates", false)),
      propPoolContainer(&home.AddChild("PropPools")),
      secondaryPropsContainer(&home.AddChild("SecondaryProps")),
      deconstructionContainer(&home.AddChild("PropsToDeconstruct")) {}

Prop& PropPlacer::Build(SceneObject& root, const Prop::Builder& build) {
  Prop& prop = root.Add<Prop>();
  build(root);
  prop.FindParts();
  return prop;
}

// The builder is kept on the template, so that `GetProp` can run it again whenever the pool is
// empty.
Prop& PropPlacer::AddTemplate(std::string name, Prop::Builder build) {
  Prop& prop = Build(templateContainer->AddChild(std::move(name)), build);
  prop.Validate();
  prop.build = std::move(build);
  return prop;
}

Prop* PropPlacer::FindTemplate(std::string_view name) const {
  for (Prop& prop : ChildrenOf<Prop>(*templateContainer)) {
    if (prop.object().name == name) return &prop;
  }
  return nullptr;
}

SceneObject& PropPlacer::PoolOf(Prop& srcProp) {
  SceneObject*& pool = propPools[&srcProp];
  if (!pool) {
    pool = &SceneFunctions::GetNewSceneObject(srcProp.object().name, *propPoolContainer);
    // The template is listed when its pool is made, which keeps `srcProps` in the order of the
    // pools.
    srcProps.push_back(&srcProp);
  }
  return *pool;
}

Prop& PropPlacer::GetProp(Prop& srcProp, SceneObject& parent) {
  // A spare keeps the parent and child links and the mesh items of its first setup, so it must not
  // go through `RecursivePropNodeSetup` a second time.
  if (const SceneObject& pool = PoolOf(srcProp); pool.childCount() > 0) {
    SceneObject& spare = pool.child(pool.childCount() - 1);
    spare.SetParent(parent);
    return *spare.Get<Prop>();
  }
  Prop& prop = Build(parent.AddChild(srcProp.object().name, false), srcProp.build);
  prop.srcProp = &srcProp;
  RecursivePropNodeSetup(nullptr, prop.object());
  return prop;
}

void PropPlacer::RecursivePropNodeSetup(PropNode* parentNode, SceneObject& dstT) {
  PropNode* ownNode = dstT.Get<PropNode>();
  if (ownNode && parentNode) {
    parentNode->AddChild(*ownNode);
    ownNode->AddParent(*parentNode);
  }
  // An object without a node belongs to the nearest node above it. The root of a prop must
  // therefore have a node, as there is no parent to fall back on.
  PropNode& node = ownNode ? *ownNode : *parentNode;

  if (MeshFilter* filter = dstT.Get<MeshFilter>(); filter && filter->sharedMesh) {
    if (!node.meshReference) node.meshReference = &node.object().Add<PropMeshReference>(master);
    node.meshReference->AddItem(*filter, ShouldBeBatched(*filter));
  }
  for (int i = dstT.childCount() - 1; i >= 0; --i) RecursivePropNodeSetup(&node, dstT.child(i));

  if (!ownNode) return;
  // Looked up after the recursion, since a mesh further down may have just given this node its
  // `PropMeshReference`, which is a listener too.
  node.listener = dstT.Get<IPropEnable>();
  dstT.ForEach<PropCollider>([&](PropCollider& collider) {
    collider.node = &node;
    node.colliders.insert(node.colliders.begin(), &collider);
  });
}

// Doors and objects on the layer without shadows keep their own renderers. The object must have a
// `MeshRenderer`.
bool PropPlacer::ShouldBeBatched(const MeshFilter& mf) const {
  return mf.object().layer != LayerMaster::noShadowsLayer &&
         mf.object().Get<MeshRenderer>()->sharedMaterial != master.materialMaster->doorMaterial;
}

// The prop must come from `GetProp`, which sets `srcProp`. Instance and template were made by the
// same builder, so part `i` of one matches part `i` of the other.
void PropPlacer::ReturnProp(Prop& prop) {
  const std::vector<Prop::Part>& sourceParts = prop.srcProp->parts;
  for (size_t i = 0; i < prop.parts.size(); ++i) {
    PropNode* node = prop.parts[i].node;
    if (!node) continue;
    HideCountPlus(*node);
    RecursiveCheck(*node);
    // Chunks are sorted by priority, so the node must leave the hash before its priority is put
    // back to the template's.
    RemoveColliderFromDict(*node);
    node->priority = sourceParts[i].node->priority;
    node->motivations = sourceParts[i].node->motivations;
    node->hasBeenTurnedOn = false;
    // A placement may never reach this node to start its count afresh, so the count must not creep.
    node->hideCount = 1;
    if (PropWireAnchor* anchor = prop.parts[i].anchor) anchor->Unstring(*this);
  }
  // A second pass, so that no modifier alters a part while nodes of the same prop are still on or
  // filed in the hash.
  for (size_t i = 0; i < prop.parts.size(); ++i) {
    for (IPropModifier* modifier : prop.parts[i].modifiers) modifier->Reset(master, *sourceParts[i].object);
  }
  prop.object().SetParent(PoolOf(*prop.srcProp));
}

void PropPlacer::RemovePropsFromContainer(ModuleContainer& moduleContainer) {
  if (!std::exchange(moduleContainer.hasProps, false)) return;
  const SceneObject& container = moduleContainer.object();
  while (container.childCount() > 0) {
    PropNode* node = container.child(container.childCount() - 1).Get<PropNode>();
    // Props are taken from the end, and the first child without a node stops the loop; any prop
    // placed before such a child would stay.
    if (!node) break;
    HideCountPlus(*node);
    RecursiveCheck(*node);
    // Its colliders remain in the hash until `ReturnProp`, so it has to keep its place in the
    // world until then.
    node->object().SetParentKeepingWorldPlacement(*deconstructionContainer);
  }
}

bool PropPlacer::IterateDeconstructProps() {
  const SceneObject& detached = *deconstructionContainer;
  if (detached.childCount() == 0) return false;
  while (detached.childCount() > 0 && master.KeepGoing()) {
    ReturnProp(*detached.child(detached.childCount() - 1).Get<Prop>());
  }
  // Also true when the last prop has just gone or the budget allowed none; the next call on an
  // empty container gives false.
  return true;
}

void PropPlacer::OnReset() { secondaryPropsContainer->SetActive(false); }

void PropPlacer::OnDoneResetting() { secondaryPropsContainer->SetActive(true); }

// The container's own active flag is the record of a load, so switching it elsewhere would change
// this answer.
bool PropPlacer::isResetting() const { return !secondaryPropsContainer->activeSelf(); }

void PropPlacer::OnEnable() {
  colliderDict.clear();
  for (PropNode* node : master.object().GetAllInChildren<PropNode>(Inactive::Include)) {
    // Inactive nodes count too: a node that is turned off keeps its colliders filed.
    if (node->inDict) AddColliderToDict(*node);
  }
}

Mesh& PropPlacer::GetMeshWithVoxelType(Mesh& srcMesh, uint8_t voxelType) {
  return materialMeshes.Get(srcMesh, voxelType, MeshVariants::ColorOffset(voxelType));
}

void PropPlacer::AddSmoothTangentsToMesh(Mesh& mesh) {
  const std::vector<float3>& verts = mesh.vertices();
  const std::vector<int>& tris = mesh.triangles();
  // Keyed by position, so that vertices split for their normals or uvs share one sum.
  PooledDict<float3, float3, PositionHash> sums(verts.size());
  for (size_t entry = 0; entry < tris.size(); ++entry) {
    // Steps round the triangle from the current entry. For entry 4, corners 0, 1 and 2 are entries
    // 4, 5 and 3, so the winding is kept.
    const auto corner = [&](size_t onward) { return verts[tris[entry - entry % 3 + (entry + onward) % 3]]; };
    const float3 a = Normalized(corner(1) - corner(0)), b = Normalized(corner(2) - corner(0));
    // Weighting by the corner's angle makes the sum independent of how a face is cut: a square
    // corner counts 90 degrees whole or as 45 + 45. The clamp keeps rounding from pushing the dot
    // product past 1, where `acos` gives NaN.
    sums[corner(0)] += Normalized(glm::cross(a, b)) * std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f));
  }
  PooledList<float4> tangents(verts.size());
  for (const float3& vert : verts) tangents.emplace_back(Normalized(sums[vert]), 1);
  mesh.SetTangents(tangents);
}

}  // namespace Isleforge::Props
