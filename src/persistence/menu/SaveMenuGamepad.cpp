/*
 * Steers the menu by gamepad or keys. Three states together decide whether the grid cursor, the
 * focus cursor or neither is shown. The update methods read buttons and stick and change the
 * choice, held in gamepadCard or selectedFocusButton, at once; the Move methods then let the
 * cursor catch up with it.
 */
#include "engine/input/InputPlayer.h"
#include "input/InputModeManager.h"
#include "persistence/menu/SaveMenu.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/BetterScrollRect.h"
#include "ui/widgets/ButtonAudio.h"
#include "ui/widgets/ProgressBarButton.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {

void SaveMenu::BindGamepadCursors() {
  // The cursor is placed outright only when its fade starts from nothing. One that is still fading
  // out goes on from where it is.
  gamepadState.SubscribeToTarget([this](float target) {
    if (target == 1 && gamepadState.current() == 0) PutCursorOn(gamepadCard);
  });
  gamepadState.Subscribe(*gamepadCursor).SubscribeScale(gamepadCursor->object(), UpdateState::Axis::XY, 1.1f, 1);
  focusGamepadState.Subscribe(*focusGamepadCursor0).Subscribe(*focusGamepadCursor1);
  UiMaster::AddState(gamepadState);
  UiMaster::AddState(focusGamepadState);

  UpdateState& gamepadMode = master->inputModeManager->gamepadState;
  // Whichever of the three states changes, both targets are worked out anew, so at most one cursor
  // is wanted at a time, and none while the menu is hidden.
  const auto chooseCursor = [this, &gamepadMode](float) {
    const bool playing = gamepadMode.targetBool() && visibleState.targetBool();
    gamepadState.SetTargetBool(playing && !focusCardState.targetBool());
    focusGamepadState.SetTargetBool(playing && focusCardState.targetBool());
  };
  for (UpdateState* state : {&visibleState, &focusCardState, &gamepadMode}) state->SubscribeToTarget(chooseCursor);
}

/// Also for a keyboard, whose Escape leaves one view at a time.
bool SaveMenu::TakeCancel() {
  const bool focused = focusCardState.targetBool();
  const bool cancelled = master->player->Pressed("UiCancel");
  if (!cancelled && !master->player->Pressed(focused ? "MenuTuggle" : "ToggleMenu")) return false;
  if (cancelled && focused) {
    CancelFocusClicked();
  } else {
    ReturnToSideMenu();
  }
  return true;
}

void SaveMenu::UpdateGridGamepad() {
  const std::vector<SaveCard*> cards = VisibleCards();
  if (cards.empty()) return PutCursorOn(nullptr);
  // A chosen card that has been hidden gives way to the first one. The index below relies on an
  // active card being among the visible ones.
  if (!gamepadCard || !gamepadCard->object().activeSelf()) PutCursorOn(cards.front());
  const int cell = static_cast<int>(std::ranges::find(cards, gamepadCard) - cards.begin());
  cardsListScrollRect->normPosTarget.y = cardGrid().ScrollPositionOf(cell);

  if (master->player->Pressed("UiSubmit")) {
    master->LoadMetaSave(*gamepadCard->metaSave);
  } else if (master->player->Pressed("UiSecondary")) {
    Focus(*gamepadCard);
  } else if (const std::optional<float2> push = TakeStickPush()) {
    gamepadCard = cards.at(cardGrid().Step(cell, *push));
    SceneObject& cursor = gamepadCursor->object();
    // Keeps the cursor's place on screen while it leaves the old card. MoveGridCursor takes a
    // parent other than the chosen card as the sign to slide.
    const float3 place = cursor.position();
    cursor.SetParent(gridSizeScaling->object());
    cursor.SetPosition(place);
    ButtonAudio::Play(gamepadCard->object(), ButtonAudio::SoundType::gamepadSelected);
  }
}

void SaveMenu::UpdateFocusGamepad() {
  if (!selectedFocusButton) selectedFocusButton = focusButtons.front();
  if (master->player->Pressed("UiSubmit")) {
    selectedFocusButton->Click();
  } else if (master->player->Held("UiSubmit")) {
    // Pressed is tested first, so the frame of the press clicks and later frames of holding fill
    // the bar. The stick is not read meanwhile.
    if (auto* hold = selectedFocusButton->object().Get<ProgressBarButton>()) hold->GamepadPress();
  } else if (const std::optional<float2> push = TakeStickPush()) {
    // The push has y down, but world positions have y up.
    SelectFocusButtonToward({push->x, -push->y});
  }
}

/// The stick's direction, y down, in the frames in which a push repeats.
std::optional<float2> SaveMenu::TakeStickPush() {
  constexpr float deadZoneSquared = 0.04f;
  const float2 stick = master->player->GetAxis2D("UiHorizontal", "UiVertical");
  // The stick counts beyond a length of 0.2: (0.1, 0.15) gives 0.0325 and is ignored, (0.2, 0.1)
  // gives 0.05 and passes. Normalized thus gets no zero vector.
  if (SqrLength(stick) <= deadZoneSquared || !rapidGamepadButton.Press()) return std::nullopt;
  return Normalized(stick);
}

/// A button counts as the farther off, the more it lies beside the direction.
void SaveMenu::SelectFocusButtonToward(float2 direction) {
  constexpr float2 stretch{1, 2};
  const float3 from = selectedFocusButton->object().position();
  BaseButton* best = nullptr;
  float bestScore = std::numeric_limits<float>::infinity();
  // Goes backwards, and an equal score does not replace the best, so of two equals the later in
  // the list wins.
  for (auto button = focusButtons.rbegin(); button != focusButtons.rend(); ++button) {
    const float2 way = float2((*button)->object().position() - from) * stretch;
    const float ahead = glm::dot(direction, way);
    // The score is the distance divided by the cosine of the angle. Pushing right, a button at
    // (100, 0) scores 100; one at (60, 40) is stretched to (60, 80) and scores 10000 / 60, about
    // 167, so the first wins. The selected button itself has 0 ahead and drops out.
    if (ahead <= 0 || SqrLength(way) / ahead >= bestScore) continue;
    bestScore = SqrLength(way) / ahead;
    best = *button;
  }
  if (!best) return;
  selectedFocusButton = best;
  ButtonAudio::Play(best->object(), ButtonAudio::SoundType::gamepadSelected);
}

/// With no card to be on, the cursor is not seen.
void SaveMenu::PutCursorOn(SaveCard* card) {
  gamepadCard = card;
  SceneObject& cursor = gamepadCursor->object();
  cursor.child(0).SetActive(card != nullptr);
  // As a child of the card, the cursor scrolls along with it.
  cursor.SetParent(card ? card->object() : gridSizeScaling->object());
  cursor.SetLocalPosition(float3(0));
}

// Needs a gamepadCard. The target is worked out anew in each call, and within one unit of it the
// cursor is handed to the card.
void SaveMenu::MoveGridCursor() {
  SceneObject& cursor = gamepadCursor->object();
  if (cursor.parent() == &gamepadCard->object()) return;
  const float3 target(gridSizeScaling->WorldToLocal(gamepadCard->object().position()), 0);
  // The factor is the share of the distance that remains: 0 would jump to the target, 1 would
  // stand still.
  cursor.SetLocalPosition(Lerp(target, cursor.localPosition(), WorldMaster::expTFast));
  if (SqrLength(cursor.localPosition() - target) < 1) PutCursorOn(gamepadCard);
}

void SaveMenu::MoveFocusCursor() {
  const Rect button = selectedFocusButton->rectTransform().worldRect();
  // The snap flag is used up here, so one move jumps and the following ones glide.
  const float lag = std::exchange(snapFocusGamepad, false) ? 0 : WorldMaster::expTFaster;
  const auto ease = [&](Graphic& bracket, float x) {
    bracket.object().SetPosition(Lerp(float3(x, button.center().y, 0), bracket.object().position(), lag));
  };
  ease(*focusGamepadCursor0, button.min.x);
  ease(*focusGamepadCursor1, button.max.x);
}

}  // namespace Isleforge::Ui
