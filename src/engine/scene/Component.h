#pragma once

#include <cstdint>

namespace Engine {

class Routine;
class Runtime;
class SceneObject;

/// Names a started routine; 0 names none.
using RoutineId = uint64_t;

/// One behaviour of a scene object, made by `SceneObject::Add`. It is live while it is enabled and its object is active
/// in the hierarchy. A constructor and a destructor may touch nothing but the component itself: use the hooks.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& object() const { return *owner; }
  Runtime& runtime() const;

  bool enabled() const { return isEnabled; }
  void SetEnabled(bool enabled);
  bool live() const { return isLive; }

  /// Runs the first step at once, then one step a frame after every `OnFrame`. The routine stops when the object stops
  /// being active (disabling the component does not stop it), and is refused with an error when it is not active now.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  /// Takes the component off its object. Its memory stays until the end of the frame.
  void Destroy();

  /// Once, when the object is first active, even if the component is disabled.
  virtual void OnCreate() {}
  /// Whenever it becomes live.
  virtual void OnEnable() {}
  /// Once, before its first `OnFrame`.
  virtual void OnFirstFrame() {}
  /// Every frame while live, in the order of becoming live. A component that does not override these costs nothing.
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  /// Whenever it stops being live, at shutdown too.
  virtual void OnDisable() {}
  /// Once, if `OnCreate` ran. At shutdown every other component is still in memory.
  virtual void OnDestroy() {}

  /// The object's cached world matrix went stale. Not called again until that matrix has been read.
  virtual void OnMoved() {}
  /// The object itself was given another parent.
  virtual void OnParentChanged() {}
  /// The object gained or lost a child, or its children were reordered.
  virtual void OnChildrenChanged() {}

 private:
  friend class Runtime;
  friend class SceneObject;
  friend class UpdateList;

  enum Hook : uint8_t { firstFrame, frame, lateFrame, hookCount };

  /// Brings `isLive` in line with the flags, calling the hooks that are due.
  void Refresh();
  void Retire();

  SceneObject* owner = nullptr;
  int listSlots[hookCount] = {-1, -1, -1};
  bool wants[hookCount] = {};
  bool isEnabled = true;
  bool isLive = false;
  bool created = false;
  bool retired = false;
  bool hasRoutines = false;
};

}  // namespace Engine
