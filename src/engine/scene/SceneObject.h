#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Whether a search looks at objects that are switched off.
enum class Inactive : bool { Skip, Include };

/// A node of the scene tree: a name, a placement, children and components, all of which it owns. Its address never
/// changes. Sibling order is data: finding a child by index, or an index by child, takes constant time.
class SceneObject {
 public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  Runtime& runtime() const { return *owner; }

  // Hierarchy. Each scene is an object without a parent, whose children are the scene's root objects.

  /// A new last child at this object's origin, on layer 0.
  SceneObject& AddChild(std::string childName = "Object", bool active = true);
  SceneObject* parent() const { return parentObject; }
  /// The topmost ancestor below the scene, or the object itself.
  SceneObject& root();
  int childCount() const { return static_cast<int>(children.size()); }
  SceneObject& child(int index) const { return *children.at(index); }
  int siblingIndex() const { return indexInParent; }
  /// Clamped to the indexes that exist.
  void SetSiblingIndex(int index);
  /// Makes this the last child of `newParent`, keeping its local placement. Does nothing if that is its parent.
  void SetParent(SceneObject& newParent);
  void SetParentKeepingWorldPlacement(SceneObject& newParent);
  /// True for the object itself too.
  bool IsWithin(const SceneObject& ancestor) const;
  /// The first descendant of that name, depth first, inactive ones included.
  SceneObject* FindByName(std::string_view wanted) const;
  /// Takes the subtree out of the scene at once. Its memory stays until the end of the frame.
  void Destroy();

  bool activeSelf() const { return isActiveSelf; }
  bool activeInHierarchy() const { return isActiveInHierarchy; }
  void SetActive(bool active);

  // Placement. World values are cached.

  float3 localPosition() const { return translation; }
  Quaternion localRotation() const { return orientation; }
  float3 localScale() const { return scale; }
  void SetLocalPosition(float3 value);
  void SetLocalRotation(const Quaternion& value);
  void SetLocalScale(float3 value);
  /// Back to the parent's origin, unturned and unscaled.
  void ResetLocalPlacement();

  const float4x4& localToWorld() const;
  /// All zero where the object is scaled flat.
  float4x4 worldToLocal() const;
  float3 position() const { return float3(localToWorld()[3]); }
  Quaternion rotation() const;
  float3 lossyScale() const { return LossyScale(localToWorld()); }
  void SetPosition(float3 value);
  void SetRotation(const Quaternion& value);
  float3 right() const { return rotation() * Axis::right; }
  float3 up() const { return rotation() * Axis::up; }
  float3 forward() const { return rotation() * Axis::forward; }

  // Components. A search matches any base class or interface of a component.

  /// On an active object the component's `OnCreate` and `OnEnable` have run when this returns.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    // A hook that is not overridden is still a member of `Component`.
    using Inherited = void (Component::*)();
    bool(&wants)[Component::hookCount] = static_cast<Component&>(component).wants;
    wants[Component::firstFrame] = !requires { requires std::same_as<decltype(&T::OnFirstFrame), Inherited>; };
    wants[Component::frame] = !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; };
    wants[Component::lateFrame] = !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; };
    Attach(std::move(owned));
    return component;
  }

  /// The first on this object, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// The first on this object or, failing that, on the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parentObject ? match : parentObject->GetInParents<T>();
  }

  /// The first on this object or below it, depth first. The object's own active flag plays no part.
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    if (T* match = Get<T>()) return match;
    for (const auto& next : children) {
      if (!next->isActiveSelf && inactive == Inactive::Skip) continue;
      if (T* match = next->GetInChildren<T>(inactive)) return match;
    }
    return nullptr;
  }

  /// Calls `visit(T&)` for each on this object, in order.
  template <class T, class Visit>
  void ForEach(Visit&& visit) const {
    for (size_t i = 0; i < components.size(); ++i) {
      if (T* match = dynamic_cast<T*>(components[i].get())) visit(*match);
    }
  }

  /// Calls `visit(T&)` for each on this object and below it, depth first. It must not restructure the subtree.
  template <class T, class Visit>
  void ForEachInChildren(Inactive inactive, Visit&& visit) const {
    ForEach<T>(visit);
    for (const auto& next : children) {
      if (next->isActiveSelf || inactive == Inactive::Include) next->ForEachInChildren<T>(inactive, visit);
    }
  }

  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> matches;
    ForEachInChildren<T>(inactive, [&](T& match) { matches.push_back(&match); });
    return matches;
  }

  std::string name;
  int layer = 0;  ///< 0 to 31; cameras and ray casts choose objects by it.

 private:
  friend class Component;
  friend class Runtime;

  SceneObject(Runtime& runtime, std::string name, bool active);

  void Attach(std::unique_ptr<Component> component);
  void Release(Component& component);
  void Adopt(std::unique_ptr<SceneObject> newChild);
  std::unique_ptr<SceneObject> Detach();
  void Renumber(int from, int to);
  void Notify(void (Component::*hook)());
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void Retire();
  void MarkMoved();

  Runtime* owner;
  SceneObject* parentObject = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::unique_ptr<Component>> components;
  float3 translation{0};
  Quaternion orientation = noRotation;
  float3 scale{1};
  mutable float4x4 worldMatrix{1};
  int indexInParent = 0;
  mutable bool worldMatrixStale = true;
  bool isActiveSelf;
  bool isActiveInHierarchy = false;
};

}  // namespace Engine
