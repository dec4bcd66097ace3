/*
 * Tests points against a camera's view and walks a hierarchy by moving one pointer, with `depth`
 * counting the levels below the start object. A walk ends back at the start with depth 0, which is
 * also what the end check compares.
 */
#include "utility/SceneFunctions.h"

#include <fmt/core.h>

#include "engine/render/Camera.h"

namespace Brenn::Utils::SceneFunctions {

bool InView(const Engine::Camera& camera, Engine::float3 position, float margin) {
  const Engine::float3 p = camera.WorldToViewportPoint(position);
  return p.z > 0 && p.x > -margin && p.x < 1 + margin && p.y > -margin && p.y < 1 + margin;
}

bool HirearchyEnumerator::MoveNext() {
  // `transform` is the parent whose children are searched, from `next` on.
  for (int next = 0;;) {
    for (; next < transform->childCount(); ++next) {
      SceneObject& child = transform->child(next);
      if (!includeInactive && !child.activeSelf()) continue;
      transform = &child;
      ++depth;
      return true;
    }
    if (depth == 0) return false;
    // This parent has no more children to offer, so the search resumes one level up, just after
    // it.
    next = transform->siblingIndex() + 1;
    transform = transform->parent();
    --depth;
  }
}

void HirearchyEnumerator::Reset() {
  for (; depth > 0; --depth) transform = transform->parent();
}

std::string HirearchyEnumerator::ToString() const {
  const SceneObject* parent = depth > 0 ? transform->parent() : nullptr;
  return fmt::format("{4}, {2}/{3}, {1} > {0}", transform->name, parent ? parent->name : "null",
                     parent ? transform->siblingIndex() : 0, parent ? parent->childCount() : 0, depth);
}

}  // namespace Brenn::Utils::SceneFunctions
