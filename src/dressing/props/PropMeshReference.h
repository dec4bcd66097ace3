#pragma once

#include <vector>

#include "dressing/props/PropInterfaces.h"
#include "engine/render/MeshRenderer.h"
#include "modules/meshes/BigMeshPart.h"

namespace Isleforge::Props {

/// The meshes of one prop node. It is enabled exactly while they grow in.
class PropMeshReference : public Component, public IPropEnable {
 public:
  struct Item {
    MeshFilter* mf;
    MeshRenderer* renderer;
    bool shouldBeBatched;  ///< Once grown it is drawn through the merged meshes, not by its own renderer.
    BigMeshPart bigMeshPart;
    MeshFilter* copy = nullptr;  ///< What is seen while it grows.
  };

  explicit PropMeshReference(WorldMaster& master) : worldMaster(&master) { SetEnabled(false); }

  void AddItem(MeshFilter& mf, bool shouldBeBatched);

  void OnFirstEnable(WorldMaster& master) override { worldMaster = &master; }
  void OnPropEnable(WorldMaster& master) override;
  void OnPropDisable(WorldMaster& master) override;
  void OnFrame() override;

  std::vector<Item> items;
  WorldMaster* worldMaster;
  double time = 0;  ///< The scaled time at which the growing ends.
};

}  // namespace Isleforge::Props
