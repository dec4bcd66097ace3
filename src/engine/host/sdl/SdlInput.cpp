/*
 * Translates SDL events into `HostEvent` values and pushes them onto the queue, in the order in
 * which they come. `TranslateSdlEvent` picks by type and leaves keys, mouse, fingers and gamepads
 * to the helpers above it. Positions change on the way from SDL's top left origin to pixels from
 * the bottom left. Nothing is remembered here between events: which gamepads are open is asked of
 * SDL itself.
 */
#include "engine/host/sdl/SdlInput.h"

#include <SDL.h>

#include <optional>

namespace Engine {
namespace {

// clang-format off
constexpr std::pair<SDL_Keycode, Key> namedKeys[] = {
    {SDLK_KP_0, Key::Keypad0}, {SDLK_KP_PERIOD, Key::KeypadPeriod}, {SDLK_KP_DIVIDE, Key::KeypadDivide},
    {SDLK_KP_MULTIPLY, Key::KeypadMultiply}, {SDLK_KP_MINUS, Key::KeypadMinus}, {SDLK_KP_PLUS, Key::KeypadPlus},
    {SDLK_KP_ENTER, Key::KeypadEnter}, {SDLK_ESCAPE, Key::Escape}, {SDLK_TAB, Key::Tab},
    {SDLK_CAPSLOCK, Key::CapsLock}, {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Return},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_INSERT, Key::Insert}, {SDLK_DELETE, Key::Delete}, {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End}, {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down}, {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift}, {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt}, {SDLK_RALT, Key::RightAlt}, {SDLK_LGUI, Key::LeftSuper}, {SDLK_RGUI, Key::RightSuper},
    {SDLK_BACKQUOTE, Key::Backquote}, {SDLK_MINUS, Key::Minus}, {SDLK_EQUALS, Key::Equals},
    {SDLK_LEFTBRACKET, Key::LeftBracket}, {SDLK_RIGHTBRACKET, Key::RightBracket}, {SDLK_BACKSLASH, Key::Backslash},
    {SDLK_SEMICOLON, Key::Semicolon}, {SDLK_QUOTE, Key::Quote}, {SDLK_COMMA, Key::Comma}, {SDLK_PERIOD, Key::Period},
    {SDLK_SLASH, Key::Slash},
};
// clang-format on

std::optional<Key> InRun(int code, int first, int last, Key firstKey) {
  // Both ends belong to the run. The code for `c` in the run from `a` to `z` gives `Key::A` + 2,
  // which is `Key::C`. This works because the codes and the keys both run without gaps.
  if (code < first || code > last) return {};
  return Key(static_cast<int>(firstKey) + code - first);
}

// Digits go by their place, since some layouts print other signs on them; so do letters outside the Latin alphabet.
Key ToKey(const SDL_Keysym& key) {
  // SDL puts the scancode of 0 after that of 9, while `Digit0` comes before `Digit1`, so 0 cannot
  // share the run below.
  if (key.scancode == SDL_SCANCODE_0) return Key::Digit0;
  if (auto digit = InRun(key.scancode, SDL_SCANCODE_1, SDL_SCANCODE_9, Key::Digit1)) return *digit;
  if (auto digit = InRun(key.sym, SDLK_0, SDLK_9, Key::Digit0)) return *digit;
  // By the printed letter, before any look at the place: on a French layout the key where Q would
  // be prints A and becomes `Key::A`.
  if (auto letter = InRun(key.sym, SDLK_a, SDLK_z, Key::A)) return *letter;
  if (auto function = InRun(key.sym, SDLK_F1, SDLK_F12, Key::F1)) return *function;
  // SDL numbers the keypad's 0 after its 9 as well, which is why `Keypad0` stands in the table.
  if (auto keypad = InRun(key.sym, SDLK_KP_1, SDLK_KP_9, Key::Keypad1)) return *keypad;
  for (const auto& [code, named] : namedKeys) {
    if (code == key.sym) return named;
  }
  // Reached when the printed sign matched nothing. On a Russian layout the key in the place of A
  // still gives `Key::A`; a key outside the run gives `None`, which `TranslateSdlEvent` drops.
  return InRun(key.scancode, SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::A).value_or(Key::None);
}

std::optional<MouseButton> ToMouseButton(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    case SDL_BUTTON_X1: return MouseButton::Back;
    case SDL_BUTTON_X2: return MouseButton::Forward;
    default: return {};
  }
}

void TranslateMouse(const SDL_Event& event, float2 pixels, float2 points, InputQueue& queue) {
  const auto moveTo = [&](int x, int y) {
    // The half aims at the middle of the point, and y is turned over. With a window of 800 by 600
    // points and a picture of 1600 by 1200 pixels, the top left point (0, 0) becomes (0.5, 599.5)
    // and then (1, 1199). `points` must not be zero; `SdlHost` keeps it at 1 or more.
    queue.Push(HostEvent::MouseMove{float2(x + 0.5f, points.y - y - 0.5f) * pixels / points});
  };
  if (event.type == SDL_MOUSEMOTION) {
    moveTo(event.motion.x, event.motion.y);
  } else if (event.type == SDL_MOUSEWHEEL) {
    // The precise figures keep the fractions of a notch that smooth wheels and touch pads report.
    queue.Push(HostEvent::Wheel{{event.wheel.preciseX, event.wheel.preciseY}});
  } else if (const auto button = ToMouseButton(event.button.button)) {
    // The move goes in ahead of the button, so that the click counts at the place where it was
    // made.
    moveTo(event.button.x, event.button.y);
    queue.Push(HostEvent::MouseButtonChange{*button, event.type == SDL_MOUSEBUTTONDOWN});
  }
}

void TranslateFinger(const SDL_TouchFingerEvent& finger, float2 pixels, InputQueue& queue) {
  // A finger on a touch pad is not a finger on the picture.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
  // The caller passes on just three finger events, so what is neither down nor up is a motion.
  const TouchPhase phase = finger.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : finger.type == SDL_FINGERUP ? TouchPhase::Ended
                                                         : TouchPhase::Moved;
  // SDL gives a finger's place as a fraction of the window from the top left. A y of 0.25 in a
  // picture 1200 pixels high becomes 0.75 * 1200 = 900.
  queue.Push(HostEvent::Finger{finger.fingerId, phase, float2(finger.x, 1 - finger.y) * pixels});
}

void PlugGamepad(int deviceIndex, InputQueue& queue) {
  // A gamepad that is already open has been reported, and a second event for it must not plug it
  // in twice.
  if (SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  // SDL sends button and axis events just for gamepads that have been opened.
  SDL_GameController* gamepad = SDL_GameControllerOpen(deviceIndex);
  if (!gamepad) return;
  const char* name = SDL_GameControllerName(gamepad);
  // The index can shift as devices come and go, so the queue gets the instance ID, by which SDL
  // names the gamepad in its later events.
  queue.Push(HostEvent::GamepadPlug{SDL_JoystickGetDeviceInstanceID(deviceIndex), true, name ? name : ""});
}

// Our gamepad buttons and axes are numbered as SDL numbers them.
static_assert(static_cast<int>(GamepadButton::Right) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(GamepadAxis::Count) == SDL_CONTROLLER_AXIS_MAX);

void TranslateAxis(const SDL_ControllerAxisEvent& event, InputQueue& queue) {
  const auto axis = static_cast<GamepadAxis>(event.axis);
  // The raw value runs from -32768 to 32767. Divided by 32767 the lowest comes out slightly below
  // -1, hence the limit.
  const float value = std::max(event.value / float{SDL_JOYSTICK_AXIS_MAX}, -1.f);
  const bool vertical = axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY;
  // SDL counts a stick's y as positive downwards, and `GamepadAxis` has up as positive. Triggers
  // already run from 0 to 1.
  queue.Push(HostEvent::GamepadAxisChange{event.which, axis, vertical ? -value : value});
}

}  // namespace

void TranslateSdlEvent(const SDL_Event& event, float2 pixels, float2 points, InputQueue& queue) {
  switch (event.type) {
    case SDL_QUIT: return queue.Push(HostEvent::Close{});
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) queue.Push(HostEvent::Focus{true});
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) queue.Push(HostEvent::Focus{false});
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) queue.Push(HostEvent::MouseLeave{});
      return;

    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats of a held key are no change of its state. Repeated typing still arrives, as
      // `SDL_TEXTINPUT`.
      if (const Key key = ToKey(event.key.keysym); key != Key::None && !event.key.repeat) {
        queue.Push(HostEvent::KeyChange{key, event.type == SDL_KEYDOWN});
      }
      return;
    case SDL_TEXTINPUT: return queue.Push(HostEvent::Text{event.text.text});

    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TranslateMouse(event, pixels, points, queue);

    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return TranslateFinger(event.tfinger, pixels, queue);

    // In this event `which` is a device index; in the other gamepad events it is the instance ID.
    case SDL_CONTROLLERDEVICEADDED: return PlugGamepad(event.cdevice.which, queue);
    case SDL_CONTROLLERDEVICEREMOVED:
      SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
      return queue.Push(HostEvent::GamepadPlug{event.cdevice.which, false});
    case SDL_CONTROLLERAXISMOTION: return TranslateAxis(event.caxis, queue);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // SDL has further buttons after the last of ours, such as paddles, and those are dropped.
      if (const auto button = static_cast<GamepadButton>(event.cbutton.button); button < GamepadButton::Count) {
        queue.Push(HostEvent::GamepadButtonChange{event.cbutton.which, button, event.cbutton.state == SDL_PRESSED});
      }
      return;
    default: return;
  }
}

}  // namespace Engine
