/*
 * Builds into a still inactive tree, then activates it whole.
 */
#include "engine/scene/Scene.h"

namespace Engine {

void Scene::Load() {
  loadRequested = false;
  if (loaded()) return;
  build(*tree);
  tree->SetActive(true);
}

}  // namespace Engine
