#pragma once

#include "ui/UiMaster.h"
#include "ui/UpdateState.h"
#include "ui/widgets/BaseButton.h"

namespace Isleforge::Ui {

class DistanceFieldSettings;

/// Squashes the button on its object while it is pressed, and pops it on a click.
class StandardButton : public Component, public UiMaster::IUiSetup {
 public:
  void OnSetup(UiMaster& master) override;

  UpdateState scaleZ{1, 24};
  UpdateState scaleXY{1};

 private:
  void ShowState(BaseButton::State state, bool disabled);
};

/// Greys the button on its object while it is disabled. Each of the three parts may be absent.
class DisableableButton : public Component, public UiMaster::IUiSetup {
 public:
  void OnStart(UiMaster& master) override;
  void OnSetup(UiMaster& master) override;

  DistanceFieldSettings* icon = nullptr;
  Graphic* text = nullptr;
  Graphic* background = nullptr;
  UpdateState disabledState;

 private:
  void Show(float amount);

  Color bgColor0{1};
  Color bgColor1{1};
};

/// Fades a graphic in while the pointer is over the button on its object, unless a gamepad is playing.
class ButtonHighlight : public Component, public UiMaster::IUiSetup, public IHoverHandler {
 public:
  explicit ButtonHighlight(Graphic& glow) : glow(glow) {}

  void OnSetup(UiMaster& uiMaster) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;

 private:
  void Refresh();

  Graphic& glow;
  const UiMaster* master = nullptr;
  bool hovered = false;
  UpdateState hoverState{0, 24};
};

}  // namespace Isleforge::Ui
