/*
 * Turns queued host events into the input of one frame. Advance clears what belonged to the last
 * frame, then applies events in order until one has to wait; that one and all behind it stay
 * queued. An event waits when it would hide a change that the game has yet to see. `fingers` holds
 * the host's finger ids at the same indices as `input.touches`, so the two must grow and shrink
 * together.
 */
#include "engine/host/InputQueue.h"

#include <span>

namespace Engine {
namespace {

bool Changed(const ButtonState& button) { return button.pressed || button.released; }

bool Over(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

// Relies on the order of the enumerators: the modifiers must stand together between these two.
bool IsModifier(Key key) { return key >= Key::LeftShift && key <= Key::RightSuper; }

/// Of the mouse buttons and the keys other than modifiers.
bool AnyPressed(const RawInput& input) {
  for (int index = 0; index < static_cast<int>(Key::Count); ++index) {
    if (input.keys[Key(index)].pressed && !IsModifier(Key(index))) return true;
  }
  return std::ranges::any_of(input.mouseButtons, &ButtonState::pressed);
}

void Settle(std::span<ButtonState> buttons) {
  for (ButtonState& button : buttons) button = {.held = button.held};
}

/// Writes one event into the frame's input, or returns false if it has to wait for the next frame.
struct Apply {
  bool operator()(const HostEvent::KeyChange& event) {
    // A press is seen with the modifiers that it was made with.
    if (IsModifier(event.key) && AnyPressed(input)) return false;
    return Change(input.keys[event.key], event.down);
  }

  bool operator()(const HostEvent::Text& event) {
    input.typedText += event.text;
    return true;
  }

  bool operator()(const HostEvent::MouseMove& event) {
    // Moves wait behind a button change, so that a click is read at the place where it was made.
    if (std::ranges::any_of(input.mouseButtons, Changed)) return false;
    // Coming back into the window adds no delta, or the gap would count as a jump.
    if (input.mouseInside) input.mouseDelta += event.position - input.mousePosition;
    input.mousePosition = event.position;
    input.mouseInside = true;
    return true;
  }

  bool operator()(const HostEvent::MouseLeave&) {
    if (std::ranges::any_of(input.mouseButtons, Changed)) return false;
    input.mouseInside = false;
    return true;
  }

  bool operator()(const HostEvent::MouseButtonChange& event) {
    return Change(input.mouseButtons[event.button], event.down);
  }

  bool operator()(const HostEvent::Wheel& event) {
    input.wheel += event.notches;
    return true;
  }

  bool operator()(const HostEvent::Finger& event) {
    const auto known = std::ranges::find(fingers, event.finger);
    if (known == fingers.end()) {
      // Other events of an unknown finger are dropped, since there is no touch to update.
      if (event.phase == TouchPhase::Began) AddFinger(event);
      return true;
    }
    Touch& touch = input.touches[known - fingers.begin()];
    // A beginning and an end each keep their frame, so even a quick tap is seen to begin before it
    // ends.
    if (touch.phase == TouchPhase::Began || Over(touch)) return false;
    touch.delta += event.position - touch.position;
    touch.position = event.position;
    touch.phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
    return true;
  }

  bool operator()(const HostEvent::GamepadPlug& event) {
    // Removed in both cases, so plugging in a known id again leaves one entry, with fresh state.
    std::erase_if(input.gamepads, [&](const Gamepad& gamepad) { return gamepad.id == event.id; });
    if (event.plugged) input.gamepads.push_back({.id = event.id, .name = event.name});
    return true;
  }

  bool operator()(const HostEvent::GamepadButtonChange& event) {
    Gamepad* gamepad = FindGamepad(event.id);
    // An unknown gamepad's event counts as done; false would block the queue.
    return !gamepad || Change(gamepad->buttons[event.button], event.down);
  }

  bool operator()(const HostEvent::GamepadAxisChange& event) {
    if (Gamepad* gamepad = FindGamepad(event.id)) gamepad->axes[event.axis] = event.value;
    return true;
  }

  bool operator()(const HostEvent::Focus& event) {
    input.focused = event.focused;
    return true;
  }

  bool operator()(const HostEvent::Close&) { return input.closeRequested = true; }

  static bool Change(ButtonState& button, bool down) {
    // Repeated events for a held key end here and make no new press.
    if (button.held == down) return true;
    // For a press and release between two frames, the press is applied and the release waits for
    // the next frame.
    if (Changed(button)) return false;
    button = {.held = down, .pressed = down, .released = !down};
    return true;
  }

  void AddFinger(const HostEvent::Finger& event) {
    // Takes the smallest free id: beside touches 0 and 2, a new one gets 1.
    int id = 0;
    while (std::ranges::count(input.touches, id, &Touch::fingerId)) ++id;
    input.touches.push_back({.fingerId = id, .position = event.position});
    fingers.push_back(event.finger);
  }

  Gamepad* FindGamepad(int id) {
    const auto found = std::ranges::find(input.gamepads, id, &Gamepad::id);
    return found == input.gamepads.end() ? nullptr : &*found;
  }

  RawInput& input;
  std::vector<int64_t>& fingers;
};

void ForgetLastFrame(RawInput& input, std::vector<int64_t>& fingers) {
  Settle(input.keys);
  Settle(input.mouseButtons);
  for (Gamepad& gamepad : input.gamepads) Settle(gamepad.buttons);
  input.typedText.clear();
  input.mouseDelta = input.wheel = float2(0);

  // Runs backwards, so that erasing does not shift the touches still to be visited.
  for (size_t i = input.touches.size(); i-- > 0;) {
    Touch& touch = input.touches[i];
    if (Over(touch)) {
      input.touches.erase(input.touches.begin() + i);
      fingers.erase(fingers.begin() + i);
    } else {
      touch.phase = TouchPhase::Stationary;
      touch.delta = float2(0);
    }
  }
}

}  // namespace

// Clearing first also lifts every reason to wait, so the front event is always accepted and the
// queue cannot get stuck.
void InputQueue::Advance(RawInput& input) {
  ForgetLastFrame(input, fingers);
  while (!events.empty() && std::visit(Apply{input, fingers}, events.front())) events.pop_front();
}

}  // namespace Engine
