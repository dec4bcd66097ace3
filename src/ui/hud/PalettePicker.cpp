/*
 * Draws a swatch's selection as a blend between two looks: as `selectedState` eases to 1, the ring
 * appears and grows, the colour shrinks and the lean straightens.
 */
#include "ui/hud/PalettePicker.h"

#include "ui/shapes/CornerImage.h"
#include "ui/widgets/BaseButton.h"

namespace Isleforge::Ui {

void PalettePicker::OnSetup() {
  constexpr float bounceFrom = 0.3f;
  UiMaster::AddState(selectedState.Subscribe([this](float selected) { Show(selected); }));
  object().Get<BaseButton>()->onClickAction.Add([this] {
    // Clicking the selected swatch drops it to 0.3, from where it eases back to 1. A swatch still
    // below that is left alone, so the click never pushes it forward.
    if (selectedState.targetBool() && selectedState.current() > bounceFrom) selectedState.SetCurrent(bounceFrom);
  });
}

void PalettePicker::Show(float selected) {
  constexpr float leanDegrees = 2;
  bg->object().SetActive(selected > 0);
  bg->object().SetLocalScale({float2(Lerp(0.9f, 1.2f, selected)), 1});
  fg->object().SetLocalScale({float2(Lerp(1.f, 0.8f, selected)), 1});
  object().SetLocalRotation(Euler(0, 0, (1 - selected) * leanDegrees));
}

}  // namespace Isleforge::Ui
