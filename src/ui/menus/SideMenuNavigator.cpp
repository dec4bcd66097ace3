/*
 * Moves an arrow to the selected entry of the side menu and reads the gamepad while that menu is
 * open. The menu state decides openState, whose target enables or disables the component, so
 * OnFrame handles input only while the arrow is wanted. Each frame aims the arrow again, because
 * scrolling moves the entries under it.
 */
#include "ui/menus/SideMenuNavigator.h"

#include "engine/input/InputPlayer.h"
#include "input/GamepadScreenCursor.h"
#include "ui/menus/SideMenu.h"

namespace Isleforge::Ui {

void SideMenuNavigator::SelectButton(NavigableButton* button) {
  MenuNavigator::SelectButton(button);
  SetTargetsToButton();
}

void SideMenuNavigator::SetTargetsToButton(const NavigableButton* button) {
  // With nothing selected the arrow keeps its last height.
  if (!button) return;
  // Rounded, so that the noise of the scrolling transforms does not keep the arrow moving.
  targetArrowY.SetTarget(std::round(button->CenterIn(*selectorTransform->parent()).y * 4) / 4);
}

void SideMenuNavigator::OnStart(UiMaster& uiMaster) {
  master = &uiMaster;
  SetTargetsToButton();
}

void SideMenuNavigator::OnSetup(UiMaster&) {
  CollectButtons();
  BindArrow();
  master->SubscribeToMenuState([this](MenuState, MenuState word) {
    // Both flags must be set, and the sun button must not be in use.
    openState.SetTargetBool(HasAll(word, MenuState::Gamepad | MenuState::SideMenu) &&
                            !HasAny(word, MenuState::SunButton));
  });
  openState.SubscribeToTarget([this](float target) {
    SetEnabled(target == 1);
    // Only the current value is set, so the arrow starts pulled out and runs back to its target.
    // An arrow that is still almost fully shown skips this entrance.
    if (target == 1 && openState.current() < 0.9f) targetArrowX.SetCurrent(1);
  });
  openState.Subscribe(*selectorTransform->object().Get<CanvasGroup>());
  for (UpdateState* state : {&targetArrowX, &targetArrowY, &openState}) UiMaster::AddState(*state);

  rectTransform().onResized.Add([this] {
    SetTargetsToButton();
    // The layout has jumped, so the arrow jumps with it and does not glide.
    targetArrowY.Snap();
  });
}

void SideMenuNavigator::BindArrow() {
  constexpr float pullDistance = 200;
  constexpr float pulledStretch = 7;
  SceneObject& arrow = selectorTransform->object();
  targetArrowY.Subscribe([&arrow](float y) { arrow.SetLocalPosition({arrow.localPosition().x, y, 0}); });
  targetArrowX
      .Subscribe([this, startX = selectorTransform->anchoredPosition().x](float pull) {
        selectorTransform->SetAnchoredPosition({startX - pullDistance * pull, selectorTransform->anchoredPosition().y});
      })
      .SubscribeScale(arrow, UpdateState::Axis::X, 1, pulledStretch);
}

void SideMenuNavigator::OnFrame() {
  if (!master) return;
  Controls();
  ScrollToSelection();
  SetTargetsToButton();
}

void SideMenuNavigator::Controls() {
  const InputPlayer& player = *master->player;
  if (player.Pressed("UiCancel")) return master->sideMenu->Close();

  const float2 stick = player.GetAxis2D("UiHorizontal", "UiVertical");
  // Once begun, panning outlasts its button until the stick is back at zero; otherwise a stick
  // still tilted on release would move the selection.
  isPanning = player.Held("Panning") || (isPanning && stick != float2(0));
  isPanning ? master->gamepadScreenCursor->Pan() : Steer(stick.y, stick.x);
}

}  // namespace Isleforge::Ui
