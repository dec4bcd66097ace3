#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "world/Isleforge.h"

namespace Engine {
class AudioSource;
class CanvasGroup;
class Component;
class Graphic;
class SceneObject;
}  // namespace Engine

namespace Isleforge::Ui {

/// The UI's one kind of animation: a value that eases toward a target in unscaled time, and tells its listeners.
/// It moves by itself only once it has been given to `UiMaster::AddState`.
class UpdateState {
 public:
  enum class Axis : uint8_t { X = 1, Y = 2, Z = 4, XY = 3, XZ = 5, YZ = 6 };
  using Listener = std::function<void(float)>;

  explicit UpdateState(float value = 0, float speed = 16) : speed(speed), _current(value), _target(value) {}
  UpdateState(const UpdateState&) = delete;
  UpdateState& operator=(const UpdateState&) = delete;

  float current() const { return _current; }
  float target() const { return _target; }
  bool currentBool() const { return _current == 1; }
  bool targetBool() const { return _target == 1; }
  bool isUpdating() const { return moving; }
  void SetCurrent(float value);
  void SetTarget(float value);
  void SetCurrentBool(bool value) { SetCurrent(value ? 1 : 0); }
  void SetTargetBool(bool value) { SetTarget(value ? 1 : 0); }

  /// Jumps there without raising `onTargetChange`.
  UpdateState& SnapTo(float value);
  UpdateState& Snap() { return SnapTo(_target); }
  /// Jumps if it is moving, eases if it is at rest.
  void SetCurrentOrTarget(float value);
  /// Eases if it is moving, jumps if it is at rest.
  UpdateState& Follow(float value);
  UpdateState& PushValue();

  void Update();
  void CheckUpdating();

  // Each binding applies the present value at once.

  UpdateState& Subscribe(Listener listener);
  UpdateState& SubscribeToTarget(Listener listener);
  /// Enabled exactly while the target is 1.
  UpdateState& SubscribeToTarget(Component& component);
  /// Alpha; active while above 0; takes the pointer while the target is above 0.
  UpdateState& Subscribe(CanvasGroup& group);
  /// Alpha; active while above 0.
  UpdateState& Subscribe(Graphic& graphic);
  /// Volume; plays while above 0.
  UpdateState& Subscribe(AudioSource& source);
  UpdateState& SubscribeScale(SceneObject& object, Axis axis, float scale0, float scale1);
  /// Fades and pops the first canvas group on or below the object, like a check mark.
  UpdateState& SubscribeTick(SceneObject& object);

  Event<float> onValueChanged;
  Event<float> onTargetChange;
  Event<> onStart;
  Event<> onStop;
  float speed;  ///< The remaining distance shrinks by e to the power of this every second.

 private:
  float _current;
  float _target;
  bool moving = false;
};

}  // namespace Isleforge::Ui
