#pragma once

#include "engine/scene/SceneObject.h"
#include "world/WorldMaster.h"

// Each adds one system below the hub and points the hub to it. They are called in this order.
namespace Isleforge {

/// The palette, the materials, the bakers, the sea and the sky.
void AddLook(WorldMaster& master);
/// The grid generator.
void AddGrid(WorldMaster& master);
/// The graph, the edit history and the text form.
void AddTown(WorldMaster& master);
/// The module library, the solver, the builder and the meshes that it fills.
void AddBuilder(WorldMaster& master);
/// The band of sand and shallow water.
void AddShore(WorldMaster& master);
/// The prop placer and its animator.
void AddProps(WorldMaster& master);
/// The world's sound.
void AddSound(WorldMaster& master);
/// What answers a click.
void AddEffects(WorldMaster& master);
/// Birds and butterflies.
void AddFlocks(WorldMaster& master);
/// What the pointer is over, and its outline.
void AddHover(WorldMaster& master);
/// The save system and its thumbnail camera.
void AddStorage(WorldMaster& master);
/// Screenshots and model export.
void AddSharing(WorldMaster& master);
/// Overlays for developers.
void AddDeveloperAids(WorldMaster& master);

}  // namespace Isleforge
