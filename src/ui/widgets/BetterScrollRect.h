#pragma once

#include <vector>

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/pointer/PointerEvent.h"
#include "world/Isleforge.h"

namespace Isleforge::Ui {

/// Scrolls its own object within its parent: by dragging, with momentum and a spring at the ends, by the wheel, or
/// toward a position that is asked for. Positions are normalised: y is 1 at the start of a list and 0 at its end.
class BetterScrollRect : public CanvasElement, public IDragHandler, public IHoverHandler {
 public:
  enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

  /// How far the content can move, in pixels.
  float2 GetScrollableSize() const;

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent&) override { hovered = true; }
  void OnPointerExit(PointerEvent&) override { hovered = false; }
  void OnLateFrame() override;
  void OnDisable() override;

  Mode mode = Mode::Vertical;
  float2 unclampedAnchor{0.5f};  ///< Where content that fits is held.
  float2 normPosCurrent{0.5f};   ///< Beyond 0 to 1 while it is pushed past an end.
  float2 normPosTarget{0.5f};
  float2 velocity{0};  ///< Pixels a second.
  Event<> onBeginDrag;
  Event<> onEndDrag;
  Event<> onScroll;

 private:
  struct Context;

  struct Sample {
    float2 position;
    double time;
  };

  Context Measure() const;
  void MoveTo(float2 position);
  void DropOldSamples();

  std::vector<Sample> drags;
  int dragPointerId = 0;
  bool dragging = false;
  bool hovered = false;
};

}  // namespace Isleforge::Ui
