/*
 * Declares a component that applies a condition to scene objects at chosen moments of its life.
 * Three flags decide whether creation, the first frame or each frame calls `Trigger`, which can
 * also be called directly.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "platform/VantorSDK.h"
#include "platform/scene/Conditions.h"

namespace VantorStudios::VantorSDK::Utils {

/// Switches objects on and off by a condition.
class ConditionalSceneObjectActivation : public Component {
 public:
  using SatisfiedEvent = Event<bool>;

  void Trigger();
  // A listener hears only later triggers; one added after creation misses the default trigger
  // there.
  void AddListener(std::function<void(bool)> listener) { satisfiedEvent.Add(std::move(listener)); }

  void OnCreate() override { TriggerIf(triggerOnAwake); }
  void OnFirstFrame() override { TriggerIf(triggerOnStart); }
  void OnFrame() override { TriggerIf(triggerEveryUpdate); }

  bool triggerOnAwake = true;
  bool triggerOnStart = false;
  // Notifies listeners each frame, even when the result has not changed.
  bool triggerEveryUpdate = false;
  Condition condition;
  // These lists hold plain pointers, so an object must outlive its entry, and no entry may be
  // null.
  std::vector<SceneObject*> sceneObjectsToActiveIfSatisfied;
  std::vector<SceneObject*> sceneObjectsToDeactiveIfSatisfied;
  std::vector<SceneObject*> sceneObjectsToActiveIfNotSatisfied;
  std::vector<SceneObject*> sceneObjectsToDeactiveIfNotSatisfied;
  SatisfiedEvent satisfiedEvent;

 private:
  void TriggerIf(bool due) {
    if (due) Trigger();
  }
};

}  // namespace VantorStudios::VantorSDK::Utils
