#pragma once

#include "engine/scene/Runtime.h"
#include "world/Isleforge.h"

namespace Isleforge {

/// Registers the three scenes and loads the boot scene, which brings up the others over the next frames.
void StartGame(Runtime& runtime);

void BuildBootScene(SceneObject& top);
void BuildWorldScene(SceneObject& top);
void BuildUiScene(SceneObject& top);

}  // namespace Isleforge
