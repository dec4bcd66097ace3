/*
 * Eases a float toward its target and reports the steps to listeners. SetCurrent and SetTarget end
 * in CheckUpdating when they change something; it compares the two values, sets `moving` and
 * raises the events, and Update does nothing until `moving` is set. The bindings to canvas groups,
 * graphics, sounds and scales are built on the overloads that take a Listener. Their lambdas hold
 * references, so a bound object must outlive the events.
 */
#include "ui/UpdateState.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/Time.h"

namespace Isleforge::Ui {
namespace {

constexpr float restDistance = 0.0001f;

}  // namespace

void UpdateState::SetCurrent(float value) {
  if (std::exchange(_current, value) != value) CheckUpdating();
}

void UpdateState::SetTarget(float value) {
  if (std::exchange(_target, value) == value) return;
  // Target listeners run before onStart and the value listeners, and already read the new target
  // through target().
  onTargetChange(value);
  CheckUpdating();
}

UpdateState& UpdateState::SnapTo(float value) {
  _target = value;
  SetCurrent(value);
  return *this;
}

void UpdateState::SetCurrentOrTarget(float value) {
  if (moving) SetCurrent(value);
  SetTarget(value);
}

UpdateState& UpdateState::Follow(float value) {
  // Read first, because SetTarget moves the target away from the current value.
  const bool rested = _current == _target;
  SetTarget(value);
  if (rested) SetCurrent(value);
  return *this;
}

UpdateState& UpdateState::PushValue() {
  onValueChanged(_current);
  onTargetChange(_target);
  return *this;
}

void UpdateState::Update() {
  if (!moving) return;
  const float dt = Time::unscaledDeltaTime();
  // The exponential is the share of the distance that remains, so the pace does not depend on the
  // frame rate: at speed 16, a frame of 1/60 s keeps about 77 percent.
  const float next = Lerp(_target, _current, std::exp(-dt * speed));
  // Far from zero a float's last step is larger than the resting distance, and the value would never arrive.
  const bool stuck = next == _current && dt * speed > 0.001f;
  // The test on dt * speed keeps a frame of zero length, which also leaves the value unchanged,
  // from ending the move early.
  SetCurrent(stuck ? _target : next);
}

void UpdateState::CheckUpdating() {
  const bool wasMoving = std::exchange(moving, std::abs(_current - _target) > restDistance);
  if (wasMoving && !moving) {
    // Landing exactly on the target lets currentBool's comparison with 1 succeed. The field is
    // written directly because SetCurrent would call this method again.
    _current = _target;
    onValueChanged(_target);
    onStop();
    return;
  }
  if (moving && !wasMoving) onStart();
  onValueChanged(_current);
}

UpdateState& UpdateState::Subscribe(Listener listener) {
  listener(_current);
  onValueChanged.Add(std::move(listener));
  return *this;
}

UpdateState& UpdateState::SubscribeToTarget(Listener listener) {
  listener(_target);
  onTargetChange.Add(std::move(listener));
  return *this;
}

UpdateState& UpdateState::SubscribeToTarget(Component& component) {
  return SubscribeToTarget([&component](float target) { component.SetEnabled(target == 1); });
}

UpdateState& UpdateState::Subscribe(CanvasGroup& group) {
  Subscribe([&group](float value) {
    group.SetAlpha(value);
    group.object().SetActive(value > 0);
  });
  return SubscribeToTarget([&group](float target) { group.SetBlocksRaycasts(target > 0); });
}

UpdateState& UpdateState::Subscribe(Graphic& graphic) {
  return Subscribe([&graphic](float value) {
    graphic.SetAlpha(value);
    graphic.object().SetActive(value > 0);
  });
}

UpdateState& UpdateState::Subscribe(AudioSource& source) {
  return Subscribe([&source](float value) {
    source.volume = value;
    // Acts only when playing and volume disagree, so a fade does not call Play at every step.
    if (source.isPlaying() != (value > 0)) value > 0 ? source.Play() : source.Stop();
  });
}

UpdateState& UpdateState::SubscribeScale(SceneObject& object, Axis axis, float scale0, float scale1) {
  return Subscribe([&object, axis, scale0, scale1](float value) {
    float3 scale = object.localScale();
    for (int i = 0; i < 3; ++i) {
      // The axis is a bit mask: XZ is 5, binary 101, so components 0 and 2 are scaled and y keeps
      // its present value.
      if (static_cast<int>(axis) >> i & 1) scale[i] = LerpUnclamped(scale0, scale1, value);
    }
    object.SetLocalScale(scale);
  });
}

UpdateState& UpdateState::SubscribeTick(SceneObject& object) {
  // The object must have a canvas group on or below it. Inactive ones are searched too, since a
  // tick at 0 is deactivated.
  CanvasGroup& group = *object.GetInChildren<CanvasGroup>(Inactive::Include);
  Subscribe([&group](float value) {
    const float scale = Lerp(0.8f, 1.f, value);
    group.object().SetActive(value > 0);
    group.SetAlpha(value);
    group.object().SetLocalScale({scale, scale, group.object().localScale().z});
  });
  return SubscribeToTarget([&group](float target) {
    group.interactable = target == 1;
    group.SetBlocksRaycasts(target == 1);
  });
}

}  // namespace Isleforge::Ui
