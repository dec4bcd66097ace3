/*
 * Maintains the scene tree and the two states that run down it, activity and placement. `Adopt`,
 * `Detach` and `Renumber` keep each `indexInParent` equal to the child's place in its parent's
 * vector. Activity is spread at once and then reported through `Component::Refresh`; placement is
 * only marked stale, and computed when read. Destroyed objects and components move to lists in the
 * runtime, so pointers to them hold until those are cleared.
 */
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <stdexcept>

#include "engine/scene/Runtime.h"

namespace Engine {

SceneObject::SceneObject(Runtime& runtime, std::string name, bool active)
    : name(std::move(name)), owner(&runtime), isActiveSelf(active) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::AddChild(std::string childName, bool active) {
  Adopt(std::unique_ptr<SceneObject>(new SceneObject(*owner, std::move(childName), active)));
  SceneObject& added = *children.back();
  // Set directly: the new object has no components or children to tell.
  added.isActiveInHierarchy = active && isActiveInHierarchy;
  Notify(&Component::OnChildrenChanged);
  return added;
}

SceneObject& SceneObject::root() { return parentObject && parentObject->parentObject ? parentObject->root() : *this; }

void SceneObject::SetSiblingIndex(int index) {
  const int from = indexInParent;
  const int to = std::clamp(index, 0, parentObject->childCount() - 1);
  if (from == to) return;
  const auto first = parentObject->children.begin();
  // Moving A from 0 to 2 in A B C D gives B C A D, and only indexes 0 to 2 are renumbered.
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
  parentObject->Renumber(std::min(from, to), std::max(from, to) + 1);
  parentObject->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetParent(SceneObject& newParent) {
  if (parentObject == &newParent) return;
  // Checked before `Detach`, since a cycle of owners would cut the subtree off from the scene.
  if (newParent.IsWithin(*this)) throw std::logic_error("The object " + name + " cannot be put inside itself");
  SceneObject& oldParent = *parentObject;
  newParent.Adopt(Detach());
  MarkMoved();
  RefreshActivity();
  Notify(&Component::OnParentChanged);
  oldParent.Notify(&Component::OnChildrenChanged);
  newParent.Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetParentKeepingWorldPlacement(SceneObject& newParent) {
  if (parentObject == &newParent) return;
  // Taken first, because the setters below change the world matrix. With unturned, unscaled
  // parents, world x 13 under a new parent at x 10 becomes local x 3.
  const float4x4 local = newParent.worldToLocal() * localToWorld();
  SetLocalRotation(glm::inverse(newParent.rotation()) * rotation());
  SetLocalPosition(float3(local[3]));
  // The sizes come from the matrix and the signs from the old local scale, so a mirrored axis
  // stays mirrored.
  SetLocalScale(glm::abs(LossyScale(local)) * glm::sign(scale));
  SetParent(newParent);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parentObject && parentObject->IsWithin(ancestor));
}

SceneObject* SceneObject::FindByName(std::string_view wanted) const {
  for (const auto& next : children) {
    if (next->name == wanted) return next.get();
    if (SceneObject* found = next->FindByName(wanted)) return found;
  }
  return nullptr;
}

void SceneObject::Destroy() {
  if (!parentObject) return;
  // Off first, so the whole subtree gets `OnDisable` before its first `OnDestroy`.
  SetActive(false);
  Retire();
  SceneObject& oldParent = *parentObject;
  owner->destroyedObjects.push_back(Detach());
  oldParent.Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetActive(bool active) {
  isActiveSelf = active;
  RefreshActivity();
}

void SceneObject::SetLocalPosition(float3 value) {
  if (std::exchange(translation, value) != value) MarkMoved();
}

void SceneObject::SetLocalRotation(const Quaternion& value) {
  if (std::exchange(orientation, value) != value) MarkMoved();
}

void SceneObject::SetLocalScale(float3 value) {
  if (std::exchange(scale, value) != value) MarkMoved();
}

void SceneObject::ResetLocalPlacement() {
  SetLocalPosition(float3(0));
  SetLocalRotation(noRotation);
  SetLocalScale(float3(1));
}

const float4x4& SceneObject::localToWorld() const {
  if (worldMatrixStale) {
    const float4x4 local = Trs(translation, orientation, scale);
    worldMatrix = parentObject ? parentObject->localToWorld() * local : local;
    worldMatrixStale = false;
  }
  return worldMatrix;
}

float4x4 SceneObject::worldToLocal() const {
  const float4x4& matrix = localToWorld();
  // Scale (1, 0, 1) has determinant 0 and no inverse; a uniform 1e-11 gives about 1e-33 and counts
  // as flat too.
  return std::abs(glm::determinant(glm::mat3(matrix))) < 1e-30f ? float4x4(0) : glm::affineInverse(matrix);
}

Quaternion SceneObject::rotation() const { return parentObject ? parentObject->rotation() * orientation : orientation; }

void SceneObject::SetPosition(float3 value) {
  SetLocalPosition(parentObject ? TransformPoint(parentObject->worldToLocal(), value) : value);
}

void SceneObject::SetRotation(const Quaternion& value) {
  SetLocalRotation(parentObject ? glm::inverse(parentObject->rotation()) * value : value);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->owner = this;
  components.emplace_back(std::move(component))->Refresh();
}

void SceneObject::Release(Component& component) {
  const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  // Moved out before the erase, which would otherwise free it while its own `Destroy` is still
  // running.
  owner->destroyedComponents.push_back(std::move(*slot));
  components.erase(slot);
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> newChild) {
  newChild->parentObject = this;
  newChild->indexInParent = childCount();
  children.push_back(std::move(newChild));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  SceneObject& oldParent = *std::exchange(parentObject, nullptr);
  std::unique_ptr<SceneObject> self = std::move(oldParent.children[indexInParent]);
  oldParent.children.erase(oldParent.children.begin() + indexInParent);
  // With four children, detaching index 1 leaves three, and the former 2 and 3 become 1 and 2.
  oldParent.Renumber(indexInParent, oldParent.childCount());
  return self;
}

void SceneObject::Renumber(int from, int to) {
  for (int i = from; i < to; ++i) children[i]->indexInParent = i;
}

void SceneObject::Notify(void (Component::*hook)()) {
  // By index, since a hook may add components and so reallocate the vector.
  for (size_t i = 0; i < components.size(); ++i) (components[i].get()->*hook)();
}

// Every flag is settled before the first hook runs, so hooks see a consistent tree and are free to change it.
void SceneObject::RefreshActivity() {
  // Shared by nested calls as a stack. If this call queues entries 0 to 2 and a hook switches
  // another subtree, that one works from 3 on and shrinks the list back to 3.
  std::vector<Component*>& pending = owner->pendingRefresh;
  const size_t first = pending.size();
  SpreadActivity(pending);
  for (size_t i = first, end = pending.size(); i < end; ++i) {
    Runtime::Guard([&] { pending[i]->Refresh(); });
  }
  pending.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = isActiveSelf && (!parentObject || parentObject->isActiveInHierarchy);
  // Unchanged here means unchanged below, so switching a child under an inactive parent queues
  // nothing.
  if (std::exchange(isActiveInHierarchy, active) == active) return;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& next : children) next->SpreadActivity(affected);
}

void SceneObject::Retire() {
  // Collected beforehand, as hooks may change the tree; inactive objects are included because they
  // too may hold created components.
  for (Component* component : GetAllInChildren<Component>(Inactive::Include)) {
    Runtime::Guard([&] { component->Retire(); });
  }
}

// A stale object has only stale descendants, so the walk can stop at one.
void SceneObject::MarkMoved() {
  if (std::exchange(worldMatrixStale, true)) return;
  for (const auto& next : children) next->MarkMoved();
  // Last, so that a hook reading a descendant's matrix gets the new placement.
  Notify(&Component::OnMoved);
}

}  // namespace Engine
