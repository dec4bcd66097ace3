#pragma once

#include "engine/canvas/pointer/PointerEvent.h"
#include "ui/shapes/DistanceField.h"

namespace Isleforge::Ui {

/// A tool's button of two shapes, which rise under the pointer and sink when pressed.
class ToolsButton : public Component, public IPressHandler, public IHoverHandler, public IDropHandler {
 public:
  /// Gives both shapes one colour and their resting heights.
  void Setup();

  void OnPointerEnter(PointerEvent& event) override { hovered |= !event.dragging; }
  void OnPointerExit(PointerEvent&) override { hovered = false; }
  void OnDrop(PointerEvent&) override { hovered = true; }
  void OnPointerDown(PointerEvent&) override { down = true; }
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerClick(PointerEvent&) override { downLerp = 1; }
  void OnFrame() override;

  bool selected = false;
  bool disabled = false;
  DistanceFieldSettings* backround = nullptr;
  DistanceFieldSettings* foreground = nullptr;
  Event<> onClicked;

 private:
  bool hovered = false;
  bool down = false;
  float hoverLerp = 0;
  float downLerp = 0;
  float selectedLerp = 0;
  float disabledLerp = 0;
};

}  // namespace Isleforge::Ui
