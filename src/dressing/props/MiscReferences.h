#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Isleforge {

/// Meshes that belong to no one prop.
class MiscReferences : public Component {
 public:
  /// What hangs on wires: each runs from z = -0.5 to 0.5, and is stretched to the wire's length.
  std::vector<Mesh*> italianMeshes;
};

}  // namespace Isleforge
