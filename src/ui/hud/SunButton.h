#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/pointer/PointerEvent.h"
#include "engine/render/Gradient.h"
#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Isleforge::Ui {

class SunSlider;

/// The pad that moves the sun: across for its azimuth, up for its height. It keeps no sun of its own, but sets the
/// shadow baker's target and shows where that one's sun has got to. Near an edge a ghost of the handle appears at the
/// other, since the azimuth wraps round.
class SunButton : public Component, public UiMaster::IUiSetup {
 public:
  // What the three surfaces pass on.
  void OnClick(const PointerEvent& event, const SunSlider& slider);
  void OnBeginDrag(const PointerEvent& event, const SunSlider& slider);
  void OnDrag(const PointerEvent& event, const SunSlider& slider);
  void OnEndDrag(const PointerEvent& event, const SunSlider& slider);

  void SetGamepad(bool steering) { currentSlider = steering ? sliderBoth : nullptr; }
  /// Makes the sun that is shown the baker's target.
  void PushValues();
  void PushBulbColors();

  void OnStart(UiMaster& uiMaster) override { master = &uiMaster; }
  void OnSetup(UiMaster& uiMaster) override;
  void OnFrame() override;
  void OnDisable() override { currentSlider = nullptr; }

  // A name that ends in 1 is the ghost's.
  RectTransform* handleX = nullptr;
  RectTransform* handleX1 = nullptr;
  RectTransform* handleY = nullptr;
  RectTransform* handleBoth = nullptr;
  RectTransform* handleBoth1 = nullptr;
  RectTransform* circle0 = nullptr;  ///< The rings round the handles; each has a canvas group.
  RectTransform* circle1 = nullptr;
  RectTransform* horizontalLine = nullptr;
  RectTransform* bothContainer = nullptr;  ///< Its rectangle spans one turn, and night to noon.
  SunSlider* sliderX = nullptr;
  SunSlider* sliderY = nullptr;
  SunSlider* sliderBoth = nullptr;
  UpdateState handle0scale{1};
  UpdateState handle1scale{0};
  Gradient bulbColor;  ///< By the sun's height.

 private:
  ShadowBaker& baker() const;
  float2 PadCoordinates(float2 screenPoint) const;
  void Aim(const SunSlider& slider, float2 angle);
  void PlaceHandles();

  UiMaster* master = nullptr;
  const SunSlider* currentSlider = nullptr;  ///< The one being dragged.
  float2 current{0};
  float2 start{0};  ///< Where the drag began.
  float scale1 = 0;
  bool placed = false;
};

}  // namespace Isleforge::Ui
