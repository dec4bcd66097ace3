#pragma once

#include <vector>

#include "input/RapidButton.h"
#include "ui/widgets/NavigableButton.h"

namespace Isleforge::Ui {

class BetterScrollRect;

/// What the gamepad navigators share: a list of entries with one selected, walked with hold-to-repeat and wrap-around.
class MenuNavigator : public CanvasElement, public UiMaster::IUiSetup {
 public:
  /// Null selects nothing.
  virtual void SelectButton(NavigableButton* button);

  std::vector<NavigableButton*> navigableButtons;  ///< Left empty, it is filled from the subtree at set-up.
  NavigableButton* selectedButton = nullptr;
  BetterScrollRect* scrollRect = nullptr;
  RectTransform* selectorTransform = nullptr;

 protected:
  void CollectButtons();
  /// Moves the selection, pushes the selected entry sideways, or submits it: whichever is asked for first.
  void Steer(float walking, float sideways);
  void ScrollToSelection();

  UiMaster* master = nullptr;

 private:
  int selectedIndex() const;
  void Move(int delta);

  RapidButton rapidX = RapidButton::uiNavigation;
  RapidButton rapidY = RapidButton::uiNavigation;
};

/// Lets a gamepad walk the menu on its object, closes that menu on cancel, and fades it in and out.
class GenericMenuNavigator : public MenuNavigator {
 public:
  class INavigableMenu {
   public:
    /// With `openLastMenu` it goes back to the menu that it was opened from.
    virtual void Close(bool openLastMenu) = 0;
    /// Its target is 1 while the menu is open.
    virtual UpdateState& GetMainUpdateState() = 0;

   protected:
    ~INavigableMenu() = default;
  };

  enum class Mode { Vertical, Horizontal };

  void OnSetup(UiMaster& master) override;
  void OnFrame() override;

  Mode mode = Mode::Vertical;

 private:
  void MoveSelector();

  INavigableMenu* navigableMenu = nullptr;
};

}  // namespace Isleforge::Ui
