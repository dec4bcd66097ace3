/*
 * Draws the border round the hovered vertex with the AO baker's texture. The block must have its
 * texture before Draw is called.
 */
#include "world/overlays/BorderDrawer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "input/HoverData.h"
#include "modules/look/AoBaker.h"
#include "world/LayerMaster.h"
#include "world/WorldMaster.h"
#include "world/grid/GridGenerator.h"

namespace Isleforge {

void BorderDrawer::OnEnable() {
  // Enabling may come before the texture exists, and SetupBlock follows both pointers unchecked.
  if (master.aoBaker && master.aoBaker->marchingSquaresTex) SetupBlock();
}

void BorderDrawer::SetupBlock() { block.SetTexture("_MainTex", master.aoBaker->marchingSquaresTex.get()); }

void BorderDrawer::Draw() {
  master.grid->PopulateBorderMesh(master.hoverData->srcVert, mesh);
  runtime().Service<Renderer>().DrawMesh(mesh, float4x4(1), material, LayerMaster::defaultLayer, &block);
}

}  // namespace Isleforge
