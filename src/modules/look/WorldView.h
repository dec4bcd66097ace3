#pragma once

#include "engine/render/Camera.h"
#include "world/Isleforge.h"

namespace Isleforge {

/// Makes a camera show the world as the player sees it: its layers, the sky, the town's reflection, outlines, the glow
/// of lamps, smooth edges and the dim's blur. Serves for the screen, for thumbnails and for screenshots.
void DressWorldCamera(Camera& cam, const WorldMaster& master);

/// Makes a camera show the sky alone, and switches it off: a world camera paints its own sky, so this one renders only
/// when it is asked to.
void DressSkyCamera(Camera& cam);

}  // namespace Isleforge
