#pragma once

#include "engine/canvas/RectTransform.h"

namespace Engine {

/// A component on an object that has a rectangle.
class CanvasElement : public Component {
 public:
  RectTransform& rectTransform() const { return *(cached ? cached : cached = &RectTransform::Of(object())); }

 protected:
  /// Tells the canvas that its picture is out of date.
  void InvalidateCanvas() const;

 private:
  mutable RectTransform* cached = nullptr;
};

/// Fades a subtree as one, and decides whether the pointer can hit it.
class CanvasGroup : public CanvasElement {
 public:
  float alpha() const { return opacity; }
  void SetAlpha(float alpha);
  bool blocksRaycasts() const { return blocks; }
  void SetBlocksRaycasts(bool blocksRaycasts);

  void OnEnable() override { InvalidateCanvas(); }
  void OnDisable() override { InvalidateCanvas(); }

  bool interactable = true;  ///< While false, input fields below it cannot be edited.

 private:
  float opacity = 1;
  bool blocks = true;
};

/// Hides what its descendants show outside its rectangle, from the eye and from the pointer.
class RectMask : public CanvasElement {
 public:
  void OnEnable() override { InvalidateCanvas(); }
  void OnDisable() override { InvalidateCanvas(); }
  void OnMoved() override { InvalidateCanvas(); }

  float softness = 0;  ///< Units over which things fade out toward the top and bottom edges.
};

}  // namespace Engine
