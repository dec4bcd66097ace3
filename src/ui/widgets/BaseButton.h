#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/pointer/PointerEvent.h"
#include "world/Isleforge.h"

namespace Isleforge::Ui {

/// What every button has in common: it turns pointer events into a state and a click. Its looks and its commands listen
/// to it from the same object.
class BaseButton : public CanvasElement, public IPressHandler, public IHoverHandler {
 public:
  enum class State : uint8_t { None, Hover, Pressed, Disabled };

  /// Plays the sound and runs the actions, also while disabled: a listener that must not act then tests it itself.
  void Click();
  /// The listener is called at once, and again whenever the state or `disabled` changes.
  void Subscribe(std::function<void(State)> listener);
  void PushState() { onStateChange(state); }
  void SetState(State newState);
  void SetHover(bool isActive) { SetState(isActive ? State::Hover : State::None); }

  bool disabled() const { return _disabled; }
  void SetDisabled(bool disabled);
  /// Unscaled seconds since the last press began.
  float timeHeld() const;

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;
  void OnPointerExit(PointerEvent&) override { onButtonDownChange(false); }
  void OnDisable() override;

  Event<> onClickAction;  ///< For the components of the button.
  Event<> onClick;        ///< For the scene's command; raised last.
  Event<State> onStateChange;
  Event<bool> onButtonDownChange;
  PointerEvent eventData;  ///< Of the last release or click.
  State state = State::None;
  bool buttonDown = false;

 private:
  void Release();

  double holdTime = 0;
  bool _disabled = false;
};

}  // namespace Isleforge::Ui
