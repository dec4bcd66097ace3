#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "world/WorldMaster.h"

namespace Isleforge {

/// Publishes the textures that colour the town, and bakes them into one atlas that needs no shader to look right.
class TexturePngMaster : public Component, public WorldMaster::IOnOnEnable, public IOnScenePostProcess {
 public:
  struct PngTexture {
    const Texture* tex() const { return gameTex ? gameTex.get() : srcTex.get(); }

    std::shared_ptr<const Texture> srcTex;
    std::shared_ptr<const Texture> gameTex;  ///< Made at run time, in place of the source.
    std::string shaderName;
  };

  void OnOnEnable(WorldMaster& worldMaster) override;
  void OnScenePostProcess(bool, TargetPlatform) override { SetEnabled(false); }

  void SetAllShaderVariables();
  static void SetShaderVariables(const PngTexture& entry);
  void BakePalette();

  WorldMaster* master = nullptr;
  PngTexture houseTex;
  PngTexture typeTex;
  PngTexture paletteTex;
  const Shader* bakeShader = nullptr;
  std::unique_ptr<RenderTarget> bakedTex;  ///< The 4 × 4 cells of the colour atlas.
  std::optional<Material> bakeMaterial;
};

}  // namespace Isleforge
