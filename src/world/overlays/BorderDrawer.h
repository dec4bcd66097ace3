#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Isleforge {

/// A developer's overlay: the edge of the area where voxels may stand, next to the hovered vertex. The game itself
/// never asks it to draw.
class BorderDrawer : public Component {
 public:
  BorderDrawer(WorldMaster& master, const Material& material) : master(master), material(material) {}

  void OnStart() { SetupBlock(); }
  /// Sets the block up again, once the AO baker has made its texture.
  void OnEnable() override;
  void SetupBlock();
  /// For this frame only.
  void Draw();
  void BoundsUpdated() {}

  WorldMaster& master;
  const Material& material;
  Mesh mesh;
  PropertyBlock block;
};

}  // namespace Isleforge
