/*
 * Hands out materials from its own store and publishes base colours as shader globals, while the
 * palette texture is made on request and belongs to the caller.
 */
#include "modules/look/MaterialMaster.h"

#include "graph/VoxelType.h"
#include "modules/look/Palette.h"
#include "world/ShaderIds.h"

namespace Isleforge {

Material& MaterialMaster::AddMaterial(std::string_view shaderName, std::initializer_list<const char*> keywords) {
  // A deque that grows at its end keeps earlier references valid; a vector would move the
  // materials that callers hold.
  Material& material = materials.emplace_back(shaderName);
  for (const char* keyword : keywords) material.SetKeyword(keyword, true);
  return material;
}

void MaterialMaster::OnOnEnable(WorldMaster&) {
  ShaderGlobals().SetColor("_GrassColor", grassColor);
  ShaderGlobals().SetColor("_GroundColor", backgroundColor * 0.6f);
  ShaderGlobals().SetColor("_RoofColor", roofColor);
}

void MaterialMaster::OnStart() { ShaderGlobals().SetVector(ShaderIds::shadingTexLightStack, {1, 1, 1, 0}); }

std::unique_ptr<Texture> MaterialMaster::CreatePaletteTexture() const {
  auto texture = std::make_unique<Texture>(int2(voxelColorCount + 1, 2), TextureFormat::Rgba8, Filter::Point);
  for (int type = 0; type < voxelColorCount; ++type) texture->SetPixel(type, 0, master->palette->voxelColors[type]);
  // Stone comes from this component's own field, not from the palette's.
  texture->SetPixel(ToByte(VoxelType::Ground), 0, ToColor32(stoneColor));
  return texture;
}

}  // namespace Isleforge
