#pragma once

#include <functional>
#include <optional>

#include "engine/canvas/Layout.h"
#include "engine/core/Time.h"
#include "input/RapidButton.h"
#include "persistence/menu/CardGrid.h"
#include "persistence/menu/SaveCard.h"
#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Isleforge::Ui {

class BetterScrollRect;
class MaxSavesCounter;
class SimpleMessage;

/// The screen of stored towns: a scrolling grid with a card for each entry of the save list, and over it the focus
/// view, which shows one town with all that can be done to it. Only the cards in sight hold a decoded picture.
class SaveMenu : public CanvasElement, public UiMaster::IUiSetup, public IOnScenePostProcess {
 public:
  enum class StatusUIState : uint8_t { Closed, Open, Focus };
  enum class MenuInitState : uint8_t { Begin, RefreshFiles, SaveCards, Done };
  /// The stages of opening. `Open` goes through them in one call, so none is ever stored.
  enum class OpenSaveMenuState : uint8_t { Begin, StartSavingGame, SavingGame, SetLastCard, SortCards, OpenUI, Done };

  /// A press that lasts longer, in seconds, opens the focus view.
  static constexpr float focusedCardHeldTime = 0.8f;

  void Open();
  void OpenWithoutRefresh() { SetUIState(StatusUIState::Open); }
  void Close();
  void Toggle() { openState.targetBool() ? Close() : Open(); }
  void SetUIState(StatusUIState state);
  /// Runs an action that makes another town, unless the number of towns is limited and there is no room for it.
  void ExecuteIfSaveSystemAllows(const std::function<void()>& methodToExecute, SimpleMessage& infoMessageElement);

  void NewButton(BaseButton& button);
  void Clicked(SaveCard& card);
  void CancelFocusClicked() { SetUIState(StatusUIState::Open); }
  void Button_SideCancel(BaseButton& button);
  void Button_Focus_Load();
  void Button_Focus_CopyToClipboard();
  void Button_Focus_Duplicate();
  void Button_Focus_Delete_Down() {}
  void Button_Focus_Delete_Full(BaseButton& button);
  void SortAllCards() {}

  void SnapScrolls();
  void OnDimensionsChange();
  /// In the grid's order. An entry that is being read, or could not be, has a card but no cell.
  std::vector<SaveCard*> VisibleCards() const;

  void OnStart(UiMaster& uiMaster) override;
  void OnSetup(UiMaster& uiMaster) override;
  void OnScenePostProcess(bool isBuild, TargetPlatform platform) override;
  void OnFrame() override;
  void OnLateFrame() override;

  // The grid. Its container hangs in `gridSizeScaling`, and that in the object which scrolls.
  BetterScrollRect* cardsListScrollRect = nullptr;
  SceneObject* scaleAnim = nullptr;
  RectTransform* gridSizeScaling = nullptr;
  RectTransform* saveCardContainer = nullptr;
  GridLayout* grid = nullptr;
  std::function<SaveCard&(RectTransform& container)> srcSaveCard;
  CanvasGroup* gamepadCursor = nullptr;
  SceneObject* emptyNotice = nullptr;  ///< Shown in place of the cards while there are none.

  // The focus view, in whichever of its two layouts fits better.
  CanvasGroup* focusCanvasGroup = nullptr;
  RectTransform* focusFrame = nullptr;  ///< The room that it has.
  SceneObject* focusScaleAnim = nullptr;
  RectTransform* tallFocusFrame = nullptr;
  RectTransform* wideFocusFrame = nullptr;
  UiImage* tallFocusedImage = nullptr;
  UiImage* wideFocusedImage = nullptr;
  RectTransform* tallFocusButtonContainer = nullptr;
  RectTransform* wideFocusButtonContainer = nullptr;
  RectTransform* focusButtonContainer = nullptr;  ///< Moves between those two.
  RectTransform* focusCopy = nullptr;
  Graphic* focusGamepadCursor0 = nullptr;
  Graphic* focusGamepadCursor1 = nullptr;
  SimpleMessage* focusedCardDuplicateMessage = nullptr;

  CanvasGroup* canvasGroup = nullptr;
  MenuMusic* menuMusic = nullptr;
  MaxSavesCounter* maxSavesCounter = nullptr;

  std::vector<SaveCard*> saveCards;
  SaveCard* focusedCard = nullptr;
  SaveCard* gamepadCard = nullptr;
  BaseButton* selectedFocusButton = nullptr;
  UpdateState visibleState;
  UpdateState openState;
  UpdateState focusCardState;
  UpdateState menuScaleState{closedScale};
  UpdateState gamepadState;
  UpdateState focusGamepadState;
  MenuInitState menuInitState = MenuInitState::Begin;
  bool gridSizeDirty = true;
  Event<int> onTotalSaveGameCountUpdate;

 private:
  static constexpr float closedScale = 1.2f;

  SaveSystem& saveSystem() const;
  int CountWithUnsavedTown() const;
  void BindAnimations();
  void AddCard(MetaSave& metaSave);
  bool MenuInit();
  bool KeepGoing() const;
  void Focus(SaveCard& card);
  void ReturnToSideMenu();

  // SaveMenuLayout.cpp
  CardGrid cardGrid() const;
  void SetGridRect();
  void MaybeUpdateGridRectSize();
  void SetFocusFrameScale();
  void ShowCardsInSight();

  // SaveMenuGamepad.cpp
  void BindGamepadCursors();
  bool TakeCancel();
  void UpdateGridGamepad();
  void UpdateFocusGamepad();
  std::optional<float2> TakeStickPush();
  void SelectFocusButtonToward(float2 direction);
  void PutCursorOn(SaveCard* card);
  void MoveGridCursor();
  void MoveFocusCursor();

  UiMaster* master = nullptr;
  std::vector<BaseButton*> focusButtons;
  RapidButton rapidGamepadButton = RapidButton::uiNavigation;
  Stopwatch stopwatch;
  bool snapFocusGamepad = true;
};

}  // namespace Isleforge::Ui
