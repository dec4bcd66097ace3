/*
 * Turns pointer positions into a value and places the handle and both bars by their anchors.
 * Clicks and drags go through MoveHandle, which returns the value; SetValue starts from a value
 * and asks PositionOf for the place. OnDrag leaves oldValue alone, so GetValue gives a drag's
 * result once it has ended, while onValueChange reports it on the way.
 */
#include "ui/widgets/Slider.h"

#include "engine/core/Log.h"
#include "ui/widgets/ButtonAudio.h"

namespace Isleforge::Ui {

void Slider::SetValue(float value) {
  oldValue = value;
  MoveHandle(PositionOf(value));
  onValueChange(value);
}

void Slider::OnSetup(UiMaster&) {
  SceneObject& handle = sliderHandle->object();
  pressedState.Subscribe([&handle, scale = handle.localScale()](float pressed) {
    handle.SetLocalScale(scale * Lerp(1.f, 0.95f, pressed));
  });
  UiMaster::AddState(pressedState);
  // The handle's inset depends on the track's width, so the same value needs new anchors.
  rectTransform().onResized.Add([this] {
    if (oldValue != unset) SetValue(oldValue);
  });
}

void Slider::OnPointerDown(PointerEvent&) {
  ButtonAudio::Play(object(), ButtonAudio::SoundType::buttonDown);
  pressedState.SetTarget(1);
}

void Slider::OnPointerUp(PointerEvent&) {
  ButtonAudio::Play(object(), ButtonAudio::SoundType::click);
  pressedState.SetTarget(0);
}

void Slider::OnPointerClick(PointerEvent& event) {
  if (event.used || dragging) return;
  event.Use();
  oldValue = newValue = MoveHandle(sliderContainer->WorldToLocal(event.position).x);
  onValueChange(newValue);
  Log::Info("click {}", newValue);
}

void Slider::OnDrag(PointerEvent& event) {
  // Measures from the press and from oldValue; starting from newValue would count the same
  // movement again at the next event.
  newValue =
      MoveHandle(PositionOf(oldValue) + sliderContainer->WorldToLocalVector(event.position - event.pressPosition).x);
  onValueChange(newValue);
}

void Slider::OnEndDrag(PointerEvent& event) {
  dragging = false;
  oldValue = newValue;
  event.Use();
}

void Slider::OnDisable() {
  if (std::exchange(dragging, false)) oldValue = newValue;
  pressedState.SetTarget(0);
}

/// The handle's pivot travels between the places where its edges touch the ends of the track.
float Slider::PositionOf(float value) const {
  // With a track from -100 to 100 and a handle from -10 to 10 around its pivot, 0 gives -90, 1
  // gives 90 and 0.25 gives -45.
  const Rect track = sliderContainer->rect();
  const Rect handle = sliderHandle->rect();
  return Lerp(track.min.x - handle.min.x, track.max.x - handle.max.x, value);
}

/// Returns the value of that place.
float Slider::MoveHandle(float x) {
  const float value = InverseLerp(PositionOf(0), PositionOf(1), x);
  const Rect track = sliderContainer->rect();
  // Anchors are fractions of the whole track, not of the handle's travel: in the example of
  // PositionOf, -45 is the value 0.25 but the anchor 0.275.
  const float anchor = InverseLerp(track.min.x, track.max.x, PositionOf(value));
  sliderBackground0->SetAnchorMax({anchor, sliderBackground0->anchorMax().y});
  sliderBackground1->SetAnchorMin({anchor, sliderBackground1->anchorMin().y});
  sliderHandle->SetAnchors({anchor, sliderHandle->anchorMin().y}, {anchor, sliderHandle->anchorMax().y});
  return value;
}

}  // namespace Isleforge::Ui
