/*
 * Evaluates a condition once per trigger, switches the matching pair of object lists and reports
 * the result.
 */
#include "platform/scene/ConditionalSceneObjectActivation.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace VantorStudios::VantorSDK::Utils {

void ConditionalSceneObjectActivation::Trigger() {
  if (!condition) return Log::Warning("Condition is null!");
  const bool satisfied = condition->IsSatisfied();
  for (SceneObject* shown : satisfied ? sceneObjectsToActiveIfSatisfied : sceneObjectsToActiveIfNotSatisfied) {
    shown->SetActive(true);
  }
  // Runs after the activation, so an object in both lists ends up inactive.
  for (SceneObject* hidden : satisfied ? sceneObjectsToDeactiveIfSatisfied : sceneObjectsToDeactiveIfNotSatisfied) {
    hidden->SetActive(false);
  }
  // Raised last, so listeners find the objects already switched.
  satisfiedEvent(satisfied);
}

}  // namespace VantorStudios::VantorSDK::Utils
