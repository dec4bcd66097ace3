/*
 * Passes a collider's changes on to Physics: a new shape marks it stale, to be refiled by the next
 * cast, while disabling removes it at once.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Runtime.h"

namespace Engine {

void Collider::OnDisable() { runtime().Service<Physics>().Remove(*this); }

void Collider::Invalidate() {
  // A change made while not live is not lost, as OnEnable invalidates again.
  if (live()) runtime().Service<Physics>().MarkStale(*this);
}

void ConvexCollider::SetShape(const ConvexShape* shape) {
  hull = shape;
  Invalidate();
}

void BoxCollider::SetBox(float3 center, float3 size) {
  box.SetBox(Bounds::FromCenter(center, size));
  Invalidate();
}

}  // namespace Engine
