#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/pointer/PointerEvent.h"
#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Isleforge::Ui {

/// A horizontal slider from 0 to 1. A click puts the handle under the pointer; a drag moves it from where it was.
class Slider : public CanvasElement, public UiMaster::IUiSetup, public IPressHandler, public IDragHandler {
 public:
  /// -1 until a value has been set.
  float GetValue() const { return oldValue; }
  /// The handle stays within the track, but the value is kept and reported as it is.
  void SetValue(float value);

  void OnSetup(UiMaster& master) override;
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent&) override { dragging = true; }
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnDisable() override;

  Event<float> onValueChange;
  RectTransform* sliderContainer = nullptr;  ///< The track, and the parent of the other three.
  RectTransform* sliderHandle = nullptr;
  RectTransform* sliderBackground0 = nullptr;  ///< The bar to the left of the handle.
  RectTransform* sliderBackground1 = nullptr;

 private:
  static constexpr float unset = -1;

  float PositionOf(float value) const;
  float MoveHandle(float x);

  float oldValue = unset;
  float newValue = 0;  ///< What a drag has reached.
  bool dragging = false;
  UpdateState pressedState;
};

}  // namespace Isleforge::Ui
