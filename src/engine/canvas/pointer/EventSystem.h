#pragma once

#include <array>
#include <vector>

#include "engine/canvas/pointer/PointerEvent.h"
#include "engine/host/RawInput.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Turns the mouse and the fingers into pointer events for the graphics under them, before any `OnFrame`.
class EventSystem : public Component {
 public:
  /// The object of the topmost graphic that a pointer at this screen point would hit, or null.
  SceneObject* Raycast(float2 screenPoint) const;
  /// Whether an input field has the keyboard, or had it in this frame. Key commands should rest meanwhile.
  bool typing() const;

  void OnEnable() override;
  void OnDisable() override;

  int dragThreshold = 10;  ///< Pixels that a press must travel to become a drag.

 private:
  struct Pointer {
    PointerEvent event;
    SceneObject* over = nullptr;  ///< Valid only while the pointer is processed.
    SceneObject* pressed = nullptr;
    SceneObject* dragged = nullptr;
    std::vector<Component*> hovered;
  };

  void Process();
  void ProcessMouse(const RawInput& input);
  void ProcessTouch(const Touch& touch);
  void Hover(Pointer& pointer);
  static void Press(Pointer& pointer);
  void Move(Pointer& pointer) const;
  static void Release(Pointer& pointer);
  void ForgetSwitchedOff();

  std::array<Pointer, 3> buttons;
  std::vector<Pointer> fingers;
  std::vector<Component*> underPointer;
};

}  // namespace Engine
