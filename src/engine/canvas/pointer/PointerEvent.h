#pragma once

#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

/// One pointer's present press or movement. Positions are in screen pixels from the bottom left.
struct PointerEvent {
  /// Fingers have their own identity, from 0.
  static constexpr int leftButton = -1, rightButton = -2, middleButton = -3;

  void Use() { used = true; }

  int pointerId = leftButton;
  float2 position{0};
  float2 delta{0};  ///< Since the last frame.
  float2 pressPosition{0};
  float2 scrollDelta{0};  ///< Wheel notches.
  double clickTime = 0;   ///< Unscaled time of the press.
  bool dragging = false;
  bool used = false;  ///< Cleared every frame.
};

// An event goes to the live handlers of the nearest object that has any, from the graphic under the pointer upward.
// A release sends up, click, drop and end of drag, in this order. A handler that is switched off hears no more of a
// press or drag that it was part of.

class IPressHandler {
 public:
  virtual void OnPointerDown(PointerEvent&) {}
  /// Also when another object takes the press over as a drag.
  virtual void OnPointerUp(PointerEvent&) {}
  /// Released over the object that was pressed; `dragging` is set if this same object was dragged.
  virtual void OnPointerClick(PointerEvent&) {}

 protected:
  ~IPressHandler() = default;
};

class IDragHandler {
 public:
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnEndDrag(PointerEvent&) {}

 protected:
  ~IDragHandler() = default;
};

/// Told on every ancestor of the graphic under the pointer, not only the nearest. The mouse hovers as `leftButton`.
/// A handler that is switched off under the pointer gets its exit, and a new enter when it is live again.
class IHoverHandler {
 public:
  virtual void OnPointerEnter(PointerEvent&) {}
  virtual void OnPointerExit(PointerEvent&) {}

 protected:
  ~IHoverHandler() = default;
};

class IDropHandler {
 public:
  virtual void OnDrop(PointerEvent&) = 0;

 protected:
  ~IDropHandler() = default;
};

class IScrollHandler {
 public:
  virtual void OnScroll(PointerEvent&) = 0;

 protected:
  ~IScrollHandler() = default;
};

}  // namespace Engine
