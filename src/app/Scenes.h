#pragma once

#include "engine/scene/Runtime.h"
#include "world/Isleforge.h"

class PlatformManager;

namespace Isleforge {

/// Registers the three scenes and loads the boot scene, which brings up the others over the next frames.
void StartGame(Runtime& runtime);

void BuildBootScene(SceneObject& top);
/// Registers the back ends and adds the component that starts them.
PlatformManager& AddPlatform(SceneObject& top);
void BuildWorldScene(SceneObject& top);
void BuildUiScene(SceneObject& top);

}  // namespace Isleforge
