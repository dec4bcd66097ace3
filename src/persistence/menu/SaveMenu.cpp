/*
 * Runs the menu of stored towns: its opening and closing, the enlarged view of one town, and the
 * actions on it. SetUIState sets the targets of four animated states, and the rest of the menu
 * reads those states to know what is showing. The save system's events create the cards. OnFrame
 * advances the loading in small steps and then handles the gamepad, while OnLateFrame updates the
 * grid, the cards in sight and the cursors.
 */
#include "persistence/menu/SaveMenu.h"

#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"
#include "persistence/SaveCamera.h"
#include "persistence/SaveSystem.h"
#include "persistence/menu/MaxSavesCounter.h"
#include "ui/menus/SideMenu.h"
#include "ui/overlays/Dim.h"
#include "ui/overlays/MenuMusic.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/SimpleMessage.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {
namespace {

constexpr float focusScale = 0.9f;
constexpr float messageSeconds = 2;
// The loading time per frame; at 60 frames a second a frame lasts about 16.7 ms.
constexpr int budgetMilliseconds = 4;

}  // namespace

void SaveMenu::Open() {
  saveSystem().OnSaveMenuOpen();
  menuMusic->StartPlaying();
  SetUIState(StatusUIState::Open);
}

void SaveMenu::Close() {
  menuMusic->StopPlaying(1);
  SetUIState(StatusUIState::Closed);
}

// Sets targets only; the states move towards them over the following frames. Each case sets the
// focus and scale targets, so a state can be entered from any other.
void SaveMenu::SetUIState(StatusUIState state) {
  switch (state) {
    case StatusUIState::Focus:
      focusCardState.SetTarget(1);
      menuScaleState.SetTarget(focusScale);
      break;

    case StatusUIState::Open:
      visibleState.SetTarget(1);
      // True only when the menu had closed completely. Coming back from the focused view must not
      // start the loading again.
      if (openState.current() == 0) {
        menuInitState = MenuInitState::Begin;
        onTotalSaveGameCountUpdate(CountWithUnsavedTown());
        OnDimensionsChange();
      }
      master->dim->SetState(Dim::State::Dim);
      openState.SetTarget(1);
      focusCardState.SetTarget(0);
      menuScaleState.SetTarget(1);
      break;

    case StatusUIState::Closed:
      visibleState.SetTarget(0);
      openState.SetTarget(0);
      focusCardState.SetTarget(0);
      menuScaleState.SetTarget(closedScale);
      break;
  }
}

// Runs the action if one more town is allowed, and otherwise shows the reason in the given
// element. While entries are loading or requests are pending the count is not final, so the answer
// is then to wait, whatever the count says.
void SaveMenu::ExecuteIfSaveSystemAllows(const std::function<void()>& methodToExecute,
                                         SimpleMessage& infoMessageElement) {
  constexpr int limit = SaveSystem::maxSaveGameCount;
  // Without a limit there is nothing to count, so the action does not wait for the loading either.
  if (limit == std::numeric_limits<int>::max()) return methodToExecute();

  if (saveSystem().state != SaveSystem::State::Done || saveSystem().activeRequestsCounter != 0) {
    infoMessageElement.ShowTerm("Menu/LoadingInProcess", master->messageColorWarning, messageSeconds);
  } else if (CountWithUnsavedTown() < limit) {
    methodToExecute();
  } else {
    infoMessageElement.SetParam("STRING", std::to_string(limit));
    infoMessageElement.ShowTerm("Menu/SaveCountReached", master->messageColorWarning, messageSeconds);
  }
}

void SaveMenu::NewButton(BaseButton&) {
  ExecuteIfSaveSystemAllows([this] { master->StartNew(); }, *master->sideMenu->newSaveGameMessage);
}

void SaveMenu::Clicked(SaveCard& card) {
  const int pointer = card.baseButton->eventData.pointerId;
  if (pointer == PointerEvent::middleButton) return;
  // A right click or a long hold opens the enlarged view, and any other click except the middle
  // one loads the town at once.
  const bool wantsFocus = pointer == PointerEvent::rightButton || card.baseButton->timeHeld() > focusedCardHeldTime;
  wantsFocus ? Focus(card) : master->LoadMetaSave(*card.metaSave);
}

void SaveMenu::Focus(SaveCard& card) {
  focusedCard = &card;
  // The selection must not wait on Delete for the next town.
  selectedFocusButton = nullptr;
  snapFocusGamepad = true;
  SetUIState(StatusUIState::Focus);
  card.metaSave->SetThumbnailSide(SaveCamera::saveTexSize);
  // The texture is fetched after the new side has been set, so the images get the one that the
  // entry holds from then on.
  for (UiImage* image : {tallFocusedImage, wideFocusedImage}) image->SetTexture(card.metaSave->texture.get());
}

void SaveMenu::Button_SideCancel(BaseButton& button) {
  // Letting go at the end of a drag does not count as a cancel.
  if (!button.eventData.dragging) ReturnToSideMenu();
}

// Close leaves the dimming as it is; here it has to be cleared because the side menu takes over.
void SaveMenu::ReturnToSideMenu() {
  Close();
  master->dim->SetState(Dim::State::Clear);
  master->sideMenu->Open();
}

void SaveMenu::Button_Focus_Load() { master->LoadMetaSave(*focusedCard->metaSave); }

void SaveMenu::Button_Focus_CopyToClipboard() {
  runtime().host.SetClipboardText(focusedCard->metaSave->GetSaveString());
}

void SaveMenu::Button_Focus_Duplicate() {
  // Passed on as a function because it may be refused. In that case the focused view stays open
  // with the message in it.
  const auto duplicate = [this] {
    saveSystem().DuplicateSave(*focusedCard->metaSave);
    SetUIState(StatusUIState::Open);
  };
  ExecuteIfSaveSystemAllows(duplicate, *focusedCardDuplicateMessage);
}

void SaveMenu::Button_Focus_Delete_Full(BaseButton&) {
  // The hold may end after the view has been left.
  if (!focusCardState.targetBool()) return;
  // Taken before the deletion, while the focused card still has its place among the visible ones.
  std::vector<SaveCard*> cards = VisibleCards();
  const size_t position = std::ranges::find(cards, focusedCard) - cards.begin();
  bool wasCurrent = false;
  const bool deleted = saveSystem().DeleteMetaSaveFromDisk(*focusedCard->metaSave, wasCurrent);

  SetUIState(StatusUIState::Open);
  // Has to come after SetUIState, which sets the normal dimming. It applies when the deleted town
  // was the current one.
  if (wasCurrent) master->dim->SetState(Dim::State::Dark);
  // The cursor moves only if its own card has gone; after a failed deletion or one elsewhere it
  // stays.
  if (!deleted || focusedCard != gamepadCard) return;
  std::erase(cards, focusedCard);
  PutCursorOn(cards.empty() ? nullptr : cards[(position + 1) % cards.size()]);
}

// saveCards is in order of creation, so a copy is filtered and sorted by place among the siblings
// to match what the player sees.
std::vector<SaveCard*> SaveMenu::VisibleCards() const {
  std::vector<SaveCard*> cards = saveCards;
  std::erase_if(cards, [](const SaveCard* card) { return !card->object().activeSelf(); });
  std::ranges::sort(cards, {}, &SaveCard::index);
  return cards;
}

SaveSystem& SaveMenu::saveSystem() const { return *master->worldMaster->saveSystem; }

// A current town that is not stored yet, or the lack of a current one, counts as one more: 12
// stored towns and a fresh one make 13.
int SaveMenu::CountWithUnsavedTown() const {
  const MetaSave* current = saveSystem().currentMetaSave;
  return saveSystem().totalSaveGameCount + (!current || current->state == MetaSave::State::NotYetSaved);
}

// Must run before OnSetup, since saveSystem() goes through master. OnFrame and OnLateFrame do
// nothing until it is set.
void SaveMenu::OnStart(UiMaster& uiMaster) { master = &uiMaster; }

void SaveMenu::OnSetup(UiMaster&) {
  BindAnimations();
  BindGamepadCursors();
  UiMaster::SubscribeToSafeArea(rectTransform());
  UiMaster::onDimensionsChange0.Add([this] { OnDimensionsChange(); });
  // The event reports later changes, so the first layout is asked for here.
  OnDimensionsChange();

  saveSystem().onNewMetaSave.Add([this](MetaSave& metaSave) { AddCard(metaSave); });
  saveSystem().onTotalSaveGameCountUpdate.Add([this](int count) { onTotalSaveGameCountUpdate(count); });
  onTotalSaveGameCountUpdate.Add([this](int count) {
    maxSavesCounter->object().SetActive(int64_t{count} * 4 >= int64_t{SaveSystem::maxSaveGameCount} * 5);
    maxSavesCounter->UpdateCountText(std::to_string(count), std::to_string(SaveSystem::maxSaveGameCount));
  });
}

void SaveMenu::BindAnimations() {
  using Axis = UpdateState::Axis;
  menuScaleState.SubscribeScale(*scaleAnim, Axis::XY, 0, 1);
  openState.SubscribeToTarget(*this);
  master->AddMenuStateState(openState, MenuState::SaveMenu);
  visibleState.SubscribeToTarget([this](float) { visibleState.speed = openState.targetBool() ? 12 : 24; })
      .Subscribe(*canvasGroup);
  visibleState.onStop.Add([this] {
    // A stop after fading in is ignored. Waiting for the end of the fade-out keeps the pictures
    // whole while they can still be seen.
    if (visibleState.targetBool()) return;
    for (SaveCard* card : saveCards) card->metaSave->SetThumbnailSide(0);
  });
  focusCardState.Subscribe(*focusCanvasGroup)
      .SubscribeScale(*scaleAnim, Axis::Z, 1, 0.6f)
      .SubscribeScale(*focusScaleAnim, Axis::XY, 1.2f, 1);
  for (UpdateState* state : {&menuScaleState, &openState, &visibleState, &focusCardState}) UiMaster::AddState(*state);
}

void SaveMenu::AddCard(MetaSave& metaSave) {
  SaveCard& card = srcSaveCard(*saveCardContainer);
  // Must be set before Setup, which reads the entry's texture and subscribes to its events.
  card.metaSave = &metaSave;
  card.Setup(*master);
  saveCards.push_back(&card);
  gridSizeDirty = true;
}

void SaveMenu::OnFrame() {
  if (!master) return;
  stopwatch.Restart();
  // The step comes before the clock is checked, so each frame makes at least one step, even if
  // time is short. Once the state is Done the loop ends at once.
  while (MenuInit() && KeepGoing()) {
  }

  if (!visibleState.targetBool() || TakeCancel()) return;
  // The focused view takes the gamepad before the grid does.
  if (focusGamepadState.targetBool()) {
    UpdateFocusGamepad();
  } else if (gamepadState.targetBool()) {
    UpdateGridGamepad();
  }
}

// Makes one step of the loading and returns false once there is nothing left to do. SetUIState
// puts it back to Begin when the menu opens from fully closed.
bool SaveMenu::MenuInit() {
  switch (menuInitState) {
    case MenuInitState::Begin:
      focusButtons = focusButtonContainer->object().GetAllInChildren<BaseButton>();
      menuInitState = MenuInitState::RefreshFiles;
      break;

    case MenuInitState::RefreshFiles:
      // The refresh gets the same time check, so it can pause within a step. While it returns true
      // the state stays, and the next call carries on.
      if (!saveSystem().IterateRefresh([this] { return KeepGoing(); })) menuInitState = MenuInitState::SaveCards;
      break;

    case MenuInitState::SaveCards: menuInitState = MenuInitState::Done; break;
    case MenuInitState::Done: return false;
  }
  return true;
}

bool SaveMenu::KeepGoing() const { return stopwatch.elapsedMilliseconds() < budgetMilliseconds; }

void SaveMenu::OnLateFrame() {
  if (!master || !visibleState.targetBool()) return;
  MaybeUpdateGridRectSize();
  ShowCardsInSight();
  // Focus clears the selected button, so the focused view can be up for a while without one.
  if (focusGamepadState.targetBool() && selectedFocusButton) MoveFocusCursor();
  if (gamepadState.targetBool() && gamepadCard) MoveGridCursor();
}

}  // namespace Isleforge::Ui
