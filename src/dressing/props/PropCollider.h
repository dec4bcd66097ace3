#pragma once

#include "engine/core/Shapes.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Isleforge::Props {

class PropNode;

/// A box on a prop's node, by which props find one another. It has nothing to do with the engine's ray casts.
class PropCollider : public Component {
 public:
  enum class Layer : uint8_t { Object, Door, Path, Anchor, InWall, Step, Unclear6, Self };

  explicit PropCollider(Layer layer = Layer::Object, const Bounds& localBounds = {})
      : layer(layer), localBounds(localBounds) {}

  /// Objects meet objects, paths and steps; doors, anchors, things in walls and steps each meet their own kind.
  static bool Collides(Layer layer0, Layer layer1);

  /// Maps the cube from -1 to 1 onto the box. An anchor's is turned by 45 degrees to stand within `localBounds`.
  float4x4 GetMatrix() const;
  /// Notes where the box is now. Props do not move while they are in the hash.
  void CalculateWorldBounds();

  Layer layer;
  Bounds localBounds;
  Bounds worldBounds;
  float4x4 worldMatrix{1};
  PropNode* node = nullptr;
};

}  // namespace Isleforge::Props
