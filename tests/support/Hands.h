#pragma once

#include "support/TestEngine.h"

namespace Isleforge {

/// Plays on a scripted host. Each call runs the frames in which the game sees it.
class Hands {
 public:
  static constexpr int gamepadId = 7;

  explicit Hands(TestEngine& engine) : engine(engine) {}

  void Send(HostEvent::Any event);

  void MoveTo(float2 point) { Send(HostEvent::MouseMove{point}); }
  void Set(MouseButton button, bool down) { Send(HostEvent::MouseButtonChange{button, down}); }
  void Set(Key key, bool down) { Send(HostEvent::KeyChange{key, down}); }
  /// The first use of the gamepad plugs it in.
  void Set(GamepadButton button, bool down);
  void Set(GamepadAxis axis, float value);
  void Unplug() { Send(HostEvent::GamepadPlug{gamepadId, false, ""}); }

  template <class Button>
  void Tap(Button button, double seconds = 0) {
    Set(button, true);
    engine.Wait(seconds);
    Set(button, false);
  }

  void Click(float2 point, MouseButton button = MouseButton::Left, double seconds = 0);
  /// Moves the mouse there in ten frames.
  void SlideTo(float2 point);

 private:
  void PlugIn();

  TestEngine& engine;
};

/// Where the orbit camera shows a point of the world.
float2 OnScreen(float3 worldPoint);
/// The middle of an element of the interface.
float2 OnScreen(const SceneObject& element);
/// The object of the interface at the end of a path of names, each anywhere below the one before.
SceneObject& FindUi(std::initializer_list<std::string_view> names);

}  // namespace Isleforge
