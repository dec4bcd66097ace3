#include "app/Scenes.h"
#include "world/BootMaster.h"

namespace Isleforge {

void BuildBootScene(SceneObject& top) { top.AddChild("Boot").Add<BootMaster>(); }

}  // namespace Isleforge
