#pragma once

#include "dressing/props/PropInterfaces.h"
#include "engine/render/MeshRenderer.h"

namespace Isleforge::Props {

/// Gives a window its wall's colour and one of four ways of being lit, the same for all windows of one block.
class Window : public Component, public IPropModifier {
 public:
  static constexpr int variationCount = 4;

  /// The shader finds 7 × colour + variation added to the mesh's v. What is not a wall colour counts as colour 0.
  static Mesh& GetMeshWithVoxelType(PropPlacer& placer, Mesh& srcMesh, uint8_t voxelType, int variation);

  void Apply(WorldMaster& master, Xorshift& random, const PropModifierStruct& site) override;

  MeshFilter* mf0 = nullptr;  ///< The window.
  MeshFilter* mf1 = nullptr;  ///< The same mesh again, cutting its hole in the wall; null if it needs none.

 private:
  void FindFilters(const WorldMaster& master);
};

}  // namespace Isleforge::Props
