/*
 * Publishes the town's textures as shader globals and then draws the house texture through the
 * bake shader into a target that later bakes reuse.
 */
#include "modules/look/TexturePngMaster.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "modules/look/MaterialMaster.h"

namespace Isleforge {

void TexturePngMaster::OnOnEnable(WorldMaster&) {
  SetAllShaderVariables();
  SetEnabled(true);
}

void TexturePngMaster::SetAllShaderVariables() {
  // The previous palette texture may be freed here, so the loop below has to publish its
  // replacement.
  paletteTex.srcTex = paletteTex.gameTex = master->materialMaster->CreatePaletteTexture();
  for (const PngTexture* entry : {&houseTex, &typeTex, &paletteTex}) SetShaderVariables(*entry);
  BakePalette();
}

void TexturePngMaster::SetShaderVariables(const PngTexture& entry) {
  ShaderGlobals().SetTexture(entry.shaderName, entry.srcTex.get());
}

void TexturePngMaster::BakePalette() {
  if (!bakedTex) {
    // The size is fixed by the house texture at the first bake, four times as large each way.
    const TargetDescription description{.size = houseTex.tex()->size() * 4, .filter = Filter::Trilinear};
    bakedTex = std::make_unique<RenderTarget>(description);
    ShaderGlobals().SetTexture("_BakedTex", bakedTex.get());
  }
  if (!bakeMaterial) bakeMaterial.emplace(*bakeShader);
  runtime().Service<Renderer>().Blit(houseTex.tex(), bakedTex.get(), &*bakeMaterial);
}

}  // namespace Isleforge
