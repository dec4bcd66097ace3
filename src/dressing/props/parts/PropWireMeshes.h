#pragma once

#include "dressing/props/parts/PropWire.h"

namespace Isleforge::Props {

/// Bunting: a two-sided ribbon below a sagging wire, out of which a shader cuts the flags. They take the colours of the
/// two ends by turns. The whole part of v tells the rows apart: 0 and 2 on the wire, 1 and 3 at the flags' tips.
class PropWireFlagMesh : public Component, public IPropModifier, public IWireMesh {
 public:
  void Setup(WorldMaster& master, const PropWire& wire, float length) override;
  void Reset(WorldMaster& master, const SceneObject& srcT) override;

  /// Within a cell of the atlas: x and z are the u of a flag's two edges, y the v of the wire and w that of the tips.
  float4 uv{0};
};

/// Hangs one of the `italianMeshes` along the wire. Which, how deep and in which end's colour follow from its position.
class PropWireItalianMesh : public Component, public IPropModifier, public IWireMesh {
 public:
  void Setup(WorldMaster& master, const PropWire& wire, float length) override;
};

}  // namespace Isleforge::Props
