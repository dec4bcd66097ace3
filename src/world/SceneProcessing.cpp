/*
 * Fits a freshly built scene to its platform by running the processors among its components.
 */
#include "world/SceneProcessing.h"

#include "engine/scene/SceneObject.h"

namespace Isleforge::SceneProcessing {

void PlatformDependent::OnScenePostProcess(bool, TargetPlatform platform) {
  // For Windows against PC the flags overlap: Needs keeps the object and drops this component,
  // CantHave destroys the object.
  if (Overlaps(platform, targetPlatform) == (mode == Mode::Needs)) {
    Destroy();
  } else {
    object().Destroy();
  }
}

void PostProcessScene(SceneObject& top, TargetPlatform platform) {
  for (Component* component : top.GetAllInChildren<Component>(Inactive::Include)) {
    auto* processor = dynamic_cast<IOnScenePostProcess*>(component);
    if (processor && component->object().IsWithin(top)) processor->OnScenePostProcess(true, platform);
  }
}

}  // namespace Isleforge::SceneProcessing
