/*
 * Decides which kinds of box may meet, and works out a box's placement in the world with the
 * axis-aligned bounds around it.
 */
#include "dressing/props/PropCollider.h"

#include "engine/scene/SceneObject.h"

namespace Isleforge::Props {

bool PropCollider::Collides(Layer layer0, Layer layer1) {
  const auto [low, high] = std::minmax(layer0, layer1);
  if (low == Layer::Object) return high == Layer::Object || high == Layer::Path || high == Layer::Step;
  return low == high && low != Layer::Path && low <= Layer::Step;
}

float4x4 PropCollider::GetMatrix() const {
  float4x4 box = Trs(localBounds.center(), noRotation, localBounds.extents());
  if (layer == Layer::Anchor) {
    // With extents of 1 the axes become (0.5, 0, 0.5) and (-0.5, 0, 0.5), which puts the corners
    // at the middles of the old sides.
    const float4 x = box[0] / 2.f, z = box[2] / 2.f;
    box[0] = x + z;
    box[2] = z - x;
  }
  return object().localToWorld() * box;
}

void PropCollider::CalculateWorldBounds() {
  worldMatrix = GetMatrix();
  worldBounds = Bounds{float3(-1), float3(1)}.Transformed(worldMatrix);
}

}  // namespace Isleforge::Props
