/*
 * Turns pointer callbacks into a state, whose changes the listeners hear of. A press records its
 * start time and goes to Pressed; letting go, or hiding a held button, ends in Release, which goes
 * back to None. A click is a separate path that leaves the state alone.
 */
#include "ui/widgets/BaseButton.h"

#include "engine/core/Time.h"
#include "ui/widgets/ButtonAudio.h"

namespace Isleforge::Ui {

void BaseButton::Click() {
  ButtonAudio::Play(object(), _disabled ? ButtonAudio::SoundType::disabled : ButtonAudio::SoundType::click);
  onClickAction();
  onClick();
}

void BaseButton::Subscribe(std::function<void(State)> listener) {
  // Called before the move, which may leave `listener` empty.
  listener(state);
  onStateChange.Add(std::move(listener));
}

void BaseButton::SetState(State newState) {
  if (std::exchange(state, newState) != newState) PushState();
}

void BaseButton::SetDisabled(bool disabled) {
  // The state itself is unchanged here, so listeners must read `disabled()` themselves.
  if (std::exchange(_disabled, disabled) != disabled) PushState();
}

float BaseButton::timeHeld() const { return static_cast<float>(Time::unscaledTime() - holdTime); }

void BaseButton::OnPointerDown(PointerEvent&) {
  holdTime = Time::unscaledTime();
  buttonDown = true;
  onButtonDownChange(true);
  SetState(State::Pressed);
}

void BaseButton::OnPointerUp(PointerEvent& event) {
  eventData = event;
  Release();
}

void BaseButton::OnPointerClick(PointerEvent& event) {
  event.Use();
  eventData = event;
  Click();
}

// A button that is hidden under the finger never hears of the release.
void BaseButton::OnDisable() {
  if (buttonDown) Release();
}

void BaseButton::Release() {
  buttonDown = false;
  onButtonDownChange(false);
  SetState(State::None);
}

}  // namespace Isleforge::Ui
