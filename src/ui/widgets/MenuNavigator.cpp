/*
 * Walks a list of entries with the gamepad. In each frame the generic navigator checks the closing
 * buttons, steers, scrolls to the selection and moves the selector, in that order, so that the
 * last two follow a selection changed in the same frame. OnSetup assigns `master` after finding
 * the menu, so a non-null `master` also tells OnFrame that the menu can be used.
 */
#include "ui/widgets/MenuNavigator.h"

#include "engine/input/InputPlayer.h"
#include "input/InputModeManager.h"
#include "ui/widgets/BetterScrollRect.h"
#include "ui/widgets/ButtonAudio.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {
namespace {

constexpr float deadZone = 0.1f;

int Sign(float value) { return value < 0 ? -1 : 1; }

}  // namespace

void MenuNavigator::SelectButton(NavigableButton* button) {
  // The old entry goes first: selecting the same one again must end with its target at 1.
  if (selectedButton) selectedButton->selectedState.SetTarget(0);
  selectedButton = button;
  if (!button) return;
  button->selectedState.SetTarget(1);
  ButtonAudio::Play(button->object(), ButtonAudio::SoundType::gamepadSelected);
}

void MenuNavigator::CollectButtons() {
  if (navigableButtons.empty()) navigableButtons = object().GetAllInChildren<NavigableButton>(Inactive::Include);
  if (!selectedButton && !navigableButtons.empty()) SelectButton(navigableButtons.front());
}

void MenuNavigator::Steer(float walking, float sideways) {
  if (!selectedButton) return;
  // The stronger axis wins: 0.6 against 0.3 counts, while an exact diagonal falls through to the
  // submit test, as does a stick within the dead zone.
  if (std::abs(walking) > std::max(deadZone, std::abs(sideways))) {
    if (rapidY.Press()) Move(Sign(walking));
  } else if (std::abs(sideways) > std::max(deadZone, std::abs(walking))) {
    selectedButton->OnHorizontal(rapidX.Press() ? Sign(sideways) : 0, sideways);
  } else if (master->player->Pressed("UiSubmit")) {
    selectedButton->OnSubmit();
  }
}

void MenuNavigator::ScrollToSelection() {
  const float last = std::max(1.f, navigableButtons.size() - 1.f);
  // Of five entries, index 1 gives 1 - 1/4 = 0.75. The floor of 1 avoids dividing by zero for a
  // single entry, and the clamp turns index -1, no selection, into 1.
  scrollRect->normPosTarget.y = Clamp01(1 - selectedIndex() / last);
}

int MenuNavigator::selectedIndex() const {
  const auto found = std::ranges::find(navigableButtons, selectedButton);
  return found == navigableButtons.end() ? -1 : static_cast<int>(found - navigableButtons.begin());
}

void MenuNavigator::Move(int delta) {
  if (navigableButtons.empty()) return;
  const int from = selectedIndex();
  const int to = Mod(from + delta, static_cast<int>(navigableButtons.size()));
  // A result that differs means a wrap: 4 + 1 among five entries becomes 0.
  if (to != from + delta) rapidY.SkipRepeat();
  if (to == from) return;
  SelectButton(navigableButtons[to]);
  ButtonAudio::Play(selectedButton->object(), ButtonAudio::SoundType::gamepadSelected);
}

void GenericMenuNavigator::OnSetup(UiMaster& uiMaster) {
  navigableMenu = object().Get<INavigableMenu>();
  CollectButtons();
  master = &uiMaster;
  navigableMenu->GetMainUpdateState()
      .Subscribe(*object().Get<CanvasGroup>())
      .SubscribeScale(object(), UpdateState::Axis::XY, 1.1f, 1)
      .SubscribeToTarget(*this);
  master->inputModeManager->gamepadState.Subscribe(*selectorTransform->object().Get<CanvasGroup>());
}

void GenericMenuNavigator::OnFrame() {
  if (!master) return;
  const InputPlayer& player = *master->player;
  if (player.Pressed("UiCancel")) return navigableMenu->Close(true);
  if (player.Pressed("Toggle Menu")) return navigableMenu->Close(false);
  // Tested after the closing buttons, which therefore work whether or not the gamepad is active.
  if (!master->inputModeManager->gamepadState.targetBool()) return;

  const float2 stick = player.GetAxis2D("UiHorizontal", "UiVertical");
  mode == Mode::Vertical ? Steer(stick.y, stick.x) : Steer(stick.x, stick.y);
  ScrollToSelection();
  if (selectedButton) MoveSelector();
}

void GenericMenuNavigator::MoveSelector() {
  constexpr float closeEnough = 0.01f;
  SceneObject& selector = selectorTransform->object();
  // Worked out anew each frame, as entries move when the list scrolls.
  const float3 target(selectedButton->CenterIn(*selectorTransform->parent()), 0);
  if (glm::distance(target, selector.localPosition()) < closeEnough) return;
  selector.SetLocalPosition(Lerp(target, selector.localPosition(), WorldMaster::expTFast));
}

}  // namespace Isleforge::Ui
