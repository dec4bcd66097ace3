#pragma once

#include <deque>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "world/WorldMaster.h"

namespace Isleforge {

/// Owns the world's shared materials, and publishes its base colours to the shaders.
class MaterialMaster : public Component, public WorldMaster::IOnOnEnable {
 public:
  /// A new material that lasts as long as the world.
  Material& AddMaterial(std::string_view shaderName, std::initializer_list<const char*> keywords = {});

  void OnOnEnable(WorldMaster& worldMaster) override;
  void OnStart();

  /// 16 × 2 pixels: the bottom row holds the voxel colours and then stone, the top row nothing.
  std::unique_ptr<Texture> CreatePaletteTexture() const;

  WorldMaster* master = nullptr;

  Material* windowMaterial = nullptr;
  Material* groundMaterial = nullptr;
  Material* houseMaterial = nullptr;
  Material* waterMaterial = nullptr;
  Material* hole0 = nullptr;
  Material* propMaterial = nullptr;
  Material* doorMaterial = nullptr;
  Material* mirrorHouseMaterial = nullptr;
  Material* fenceMaterial = nullptr;
  Material* houseOutlineMaterial = nullptr;
  Material* gridMaterial = nullptr;
  Material* voxelMaterial = nullptr;
  Material* borderMaterial = nullptr;
  Material* sandMaterial = nullptr;
  Material* shoreWaterMaterial = nullptr;

  Color backgroundColor{0, 0, 1, 1};
  Color grassColor{0, 1, 0, 1};
  Color roofColor{1, 0.92156863f, 0.015686275f, 1};
  Color plateColor{1, 0, 0, 1};
  Color stoneColor{0.5f, 0.5f, 0.5f, 1};

 private:
  std::deque<Material> materials;
};

}  // namespace Isleforge
