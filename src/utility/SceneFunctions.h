#pragma once

#include <iterator>
#include <string>

#include "engine/scene/SceneObject.h"

namespace Engine {
class Camera;
}

namespace Brenn::Utils::SceneFunctions {

using Engine::SceneObject;

inline SceneObject& GetNewSceneObject(std::string name, SceneObject& parent) {
  return parent.AddChild(std::move(name));
}

template <class T>
T& GetNewObject(std::string name, SceneObject& parent) {
  return GetNewSceneObject(std::move(name), parent).Add<T>();
}

template <class T>
T& GetNewObject(SceneObject& parent) {
  return parent.AddChild().Add<T>();
}

/// Whether the point is in front of the camera and strictly within its view, widened by `margin` views on each side.
bool InView(const Engine::Camera& camera, Engine::float3 position, float margin);

/// Walks the descendants of an object depth first, with no list: it is both the range and its iterator. The hierarchy
/// must not change meanwhile.
class HirearchyEnumerator {
 public:
  HirearchyEnumerator(SceneObject& start, bool includeInactive) : includeInactive(includeInactive), transform(&start) {}

  /// False when the walk is over.
  bool MoveNext();
  void Reset();
  SceneObject& current() const { return *transform; }
  std::string ToString() const;

  HirearchyEnumerator begin() const { return ++HirearchyEnumerator(*this); }
  std::default_sentinel_t end() const { return {}; }
  SceneObject& operator*() const { return current(); }
  HirearchyEnumerator& operator++() { return MoveNext(), *this; }
  bool operator==(std::default_sentinel_t) const { return depth == 0; }

 private:
  int depth = 0;
  bool includeInactive;
  SceneObject* transform;
};

/// The start object itself is not visited, and an inactive object hides its subtree unless `includeInactive` is set.
inline HirearchyEnumerator EnumerateHirearchy(SceneObject& start, bool includeInactive = false) {
  return {start, includeInactive};
}

}  // namespace Brenn::Utils::SceneFunctions
