#pragma once

#include <vector>

#include "dressing/props/PropInterfaces.h"
#include "engine/scene/Component.h"

namespace Isleforge::Props {

class PropNode;
class PropWireAnchor;

/// The root of a prop that is strung between two anchors, with z along it. It shows while both of them do.
class PropWire : public Component {
 public:
  void Setup() {}

  PropWireAnchor* anchor0 = nullptr;  ///< The end with the smaller world x. Both are null in the pool.
  PropWireAnchor* anchor1 = nullptr;
};

/// For the component beside a `PropWire` that makes what hangs on it.
class IWireMesh {
 public:
  virtual void Setup(WorldMaster& master, const PropWire& wire, float length) = 0;

 protected:
  ~IWireMesh() = default;
};

/// A point from which wires go to the anchors that face it. Its object also has a node and a collider of the layer
/// `Anchor` that reaches out along -x.
class PropWireAnchor : public Component {
 public:
  /// Hangs a wire to each facing anchor that stands already. The caller sets their nodes up.
  void String(PropPlacer& placer, uint8_t cornerValue);
  /// Takes its wires down and returns them to their pool.
  void Unstring(PropPlacer& placer);

  PropWire* srcWire = nullptr;  ///< The template of its wires; only anchors with the same one pair.
  std::vector<PropWire*> propWires;
  uint8_t voxelType = 0;                  ///< Colours its wires.
  PropNode* wireConnectorNode = nullptr;  ///< The hook, which shows while a wire hangs here.
  float3 connectPos{0};                   ///< Where wires attach, in its own space.

 private:
  PropNode& node() const;
  float3 connectPoint() const;
  void HangWire(PropPlacer& placer, PropWireAnchor& other);
};

}  // namespace Isleforge::Props
