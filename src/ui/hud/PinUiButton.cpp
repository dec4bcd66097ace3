/*
 * Lets a toggle pin the palette and the side menu. OnStart adds a PinnedUi to each, which OnSetup
 * needs; after that, changes of the toggle, the side menu or the pointer reach them through
 * SetPinned and the hover handlers, which end in Check.
 */
#include "ui/hud/PinUiButton.h"

#include "ui/menus/SideMenu.h"

namespace Isleforge::Ui {

void PinnedUi::Setup() {
  Check();
  state.Subscribe(
      [group = object().GetInChildren<CanvasGroup>(Inactive::Include)](float alpha) { group->SetAlpha(alpha); });
  UiMaster::AddState(state);
}

void PinnedUi::SetPinned(bool value) {
  pinned = value;
  Check();
}

void PinnedUi::OnPointerEnter(PointerEvent&) {
  hovered = true;
  Check();
}

void PinnedUi::OnPointerExit(PointerEvent&) {
  hovered = false;
  Check();
}

void PinUiButton::OnStart(UiMaster&) {
  palettePin = &palettePinTarget->Add<PinnedUi>();
  sideMenuPin = &sideMenuPinTarget->Add<PinnedUi>();
}

void PinUiButton::OnSetup(UiMaster& master) {
  state.SubscribeTick(tick->object());
  palettePin->Setup();
  sideMenuPin->Setup();

  UpdateState& sideMenuOpen = master.sideMenu->openState;
  // Bound to both targets because the side menu's pin depends on both. A state stores its target
  // before telling listeners, so targetBool() is already the new value here.
  const auto apply = [this, &sideMenuOpen](float) {
    palettePin->SetPinned(state.targetBool());
    sideMenuPin->SetPinned(state.targetBool() || sideMenuOpen.targetBool());
    if (undoRedoPinTarget) undoRedoPinTarget->SetActive(state.targetBool());
  };
  state.SubscribeToTarget(apply);
  sideMenuOpen.SubscribeToTarget(apply);
  UiMaster::AddState(state);
}

}  // namespace Isleforge::Ui
