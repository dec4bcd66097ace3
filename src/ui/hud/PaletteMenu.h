#pragma once

#include <vector>

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/pointer/PointerEvent.h"
#include "input/RapidButton.h"
#include "ui/UiMaster.h"

namespace Isleforge::Ui {

class PalettePicker;

/// The strip of swatches from which the colour of new blocks is chosen. They lie on the line between two anchors; when
/// that is too short the strip scrolls, and the swatches beyond its ends pile up there.
class PaletteMenu : public CanvasElement, public UiMaster::IUiSetup, public IDragHandler {
 public:
  /// For components below the menu; called as it is set up.
  class IPaletteSetup {
   public:
    virtual void OnSetup() = 0;

   protected:
    ~IPaletteSetup() = default;
  };

  /// Units from one swatch to the next.
  static constexpr float pickerSpacing = 40;
  /// How many units past an anchor a pile can reach.
  static constexpr float pileDepth = 15;

  /// Clicks that swatch, with its sound. An index that is no colour is ignored.
  void SelectPicker(int index);
  /// Null selects nothing.
  void SelectPicker(PalettePicker* picker);
  void SelectNextPicker(int delta);
  /// Call it in every frame in which the control is held.
  void HoldSelectNextPicker(int delta);
  /// Scrolls just enough to show the swatch and its neighbours.
  void FramePicker(const PalettePicker& picker);
  void SetNewTargetScroll(float scroll);
  void PickerClicked(PalettePicker& picker) { SelectPicker(&picker); }
  void ColorPick(const Voxel& voxel);
  void PushColor(PalettePicker&) {}
  void OnDimensionsChange();

  void OnStart(UiMaster& uiMaster) override;
  void OnSetup(UiMaster& uiMaster) override;
  void OnFrame() override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent&) override { ClampTargetScroll(); }
  void OnDisable() override { ClampTargetScroll(); }

  /// Makes one more swatch, a sibling of the others.
  std::function<PalettePicker&()> makePicker;
  RectTransform* verticalAnchor0 = nullptr;  ///< This pair serves a wide screen.
  RectTransform* verticalAnchor1 = nullptr;
  RectTransform* horizontalAnchor0 = nullptr;
  RectTransform* horizontalAnchor1 = nullptr;

  std::vector<PalettePicker*> palettePickers;
  int selectedPickerIndex = -1;

 private:
  void OnSettingsLoaded();
  void ChooseAnchors();
  void MeasureAnchors();
  void ClampTargetScroll();
  void UpdateLayout();
  void PlacePickers();
  int count() const { return static_cast<int>(palettePickers.size()); }
  int IndexOf(const PalettePicker& picker) const;

  UiMaster* master = nullptr;
  RectTransform* t0 = nullptr;
  RectTransform* t1 = nullptr;
  RapidButton rapidButton = RapidButton::palette;

  // In pixels. The scroll is the place along the row that lies midway between the anchors.
  float targetScroll = 0;
  float currentScroll = 0;
  float2 p0{0}, p1{0};
  float2 dir{0};
  float dist = 0;  ///< Half the way from one anchor to the other.
  float pickerSize = pickerSpacing;
  float lossyScale = 1;

  bool updating = true;
  bool snap = true;
};

}  // namespace Isleforge::Ui
