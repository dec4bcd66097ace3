#include "app/Scenes.h"

namespace Isleforge {

void BuildUiScene(SceneObject&) {}

}  // namespace Isleforge
