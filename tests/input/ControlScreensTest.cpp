/*
 * Drives the keyboard screen, the binding screen and the control legend with simulated keys, mouse
 * and gamepad, and checks both what they show and what the rebound keys do. `Open` enters a screen
 * through the settings menu, `ClickRow` starts listening for a row, and `Try` reads the value an
 * action gets from one button. A recurring concern is that listening takes the menu's keys away
 * and has to give them back however it ends.
 */
#include <gtest/gtest.h>

#include "engine/canvas/text/Text.h"
#include "engine/input/InputPlayer.h"
#include "engine/locale/Localization.h"
#include "input/controls/ControlLegend.h"
#include "input/controls/KeyboardScreens.h"
#include "support/Menus.h"
#include "support/TestGame.h"
#include "ui/menus/SettingsMenu.h"

namespace Isleforge {
namespace {

// Leaves out the flags for the input device in use, so that menu states compare equal whichever
// device was touched last.
constexpr MenuState anyMenu = ~(MenuState::MouseAndTouch | MenuState::Gamepad);

// The members look up parts of the user interface, which works because the base class has built
// the game before they are initialized.
struct Screens : TestGame {
  using TestGame::TestGame;

  void Open(std::string_view entry) {
    ui.settingsMenu->Open();
    ClickButton(*this, {"Settings Menu", entry});
    Wait(1);
  }

  /// Clicks the binding screen's row of that label, and gives it.
  BindingRow& ClickRow(std::string_view label) {
    for (BindingRow* row : list.bindingRows) {
      // Rows that are switched off may still carry an old label.
      if (!row->object().activeSelf() || row->actionText->text() != label) continue;
      // The rows share one name, and a click finds its button by name. This row gets its own for
      // the moment of the click.
      row->object().name = "Wanted";
      ClickButton(*this, {"Binding Screen", "Wanted"});
      row->object().name = "Binding";
      return *row;
    }
    throw std::runtime_error("No such row");
  }

  template <class Button>
  float Try(Button button, std::string_view action) {
    // The button is down only while the axis is read; no frame passes in between.
    hands.Set(button, true);
    const float value = ui.player->GetAxis(action);
    hands.Set(button, false);
    return value;
  }

  MenuState menus() const { return ui.menuState & anyMenu; }
  std::string status() const { return list.statusText->text(); }

  Hands hands{*this};
  UiMaster& ui = *world.uiMaster;
  ControlBinding& list = *FindUi({"Binding Screen"}).Get<ControlBinding>();
};

TEST(KeyboardScreen, AReboundKeyWorksSurvivesARestartAndCanBeReset) {
  // Bindings are kept by the machine, which outlives the three games. The inner scopes end one
  // game before the next starts.
  TestMachine machine;
  {
    Screens game(machine);
    game.Open("Keyboard");
    ClickButton(game, {"Keyboard Screen", "Move back"});
    game.hands.Tap(Key::Keypad5);
    EXPECT_EQ(FindUi({"Move back"}).Get<ControlBindingKey>()->buttonText->text(), "Num 5");
    game.hands.Tap(Key::Escape);
    EXPECT_EQ(game.menus(), MenuState::Settings) << "the menu keys work again";
  }
  {
    Screens game(machine);
    game.hands.Tap(GamepadButton::LeftStick);
    EXPECT_EQ(game.Try(Key::Keypad5, "Forward"), -1);
    // The new key has replaced S and not joined it; W, the other direction of the same axis, is
    // untouched.
    EXPECT_EQ(game.Try(Key::S, "Forward"), 0);
    EXPECT_EQ(game.Try(Key::W, "Forward"), 1);
    game.Open("Keyboard");
    ClickButton(game, {"Keyboard Screen", "Reset"});
  }
  Screens game(machine);
  // The reset, too, has to survive a restart.
  EXPECT_EQ(game.Try(Key::Keypad5, "Forward"), 0);
  EXPECT_EQ(game.Try(Key::S, "Forward"), -1);
}

TEST(KeyboardScreen, HoweverListeningEndsTheMenuKeysComeBack) {
  Screens game;
  game.Open("Keyboard");
  // Ways to end listening: F1, Escape, the key Z, a click on another button, and Start on the
  // gamepad.
  const std::function<void()> endings[] = {
      [&] { game.hands.Tap(Key::F1); },
      [&] { game.hands.Tap(Key::Escape); },
      [&] { game.hands.Tap(Key::Z); },
      [&] {
        game.hands.Click(OnScreen(FindUi({"Keyboard Screen", "Redo"})));
      },
      [&] { game.hands.Tap(GamepadButton::Start); },
  };
  for (const auto& end : endings) {
    // The endings before the last must lead back to the keyboard screen, since each round begins
    // there. Start closes the menus altogether, which the final check expects.
    ASSERT_EQ(game.menus(), MenuState::ControlBinding);
    ClickButton(game, {"Keyboard Screen", "Move left"});
    game.Wait(0.5);
    EXPECT_TRUE(HasAny(game.menus(), MenuState::ControlListening));
    // While the screen listens, the gamepad's cancel button must not reach the menu.
    EXPECT_EQ(game.Try(GamepadButton::East, "UiCancel"), 0);
    end();
    EXPECT_FALSE(HasAny(game.menus(), MenuState::ControlListening));
    EXPECT_EQ(game.Try(Key::Down, "UiVertical"), 1);
    EXPECT_EQ(game.Try(Key::A, "Horizontal"), -1);
  }
  EXPECT_EQ(game.menus(), MenuState::Nothing);
}

TEST(KeyboardScreen, SkipsAKeyThatMatchesNoAction) {
  Screens game;
  // Set before the screen opens and fills in its keys. The key beside it must still get its label.
  FindUi({"Keyboard Screen", "Undo"}).Get<ControlBindingKey>()->actionName = "Fly";
  game.Open("Keyboard");
  ClickButton(game, {"Keyboard Screen", "Undo"});
  EXPECT_EQ(game.menus(), MenuState::ControlBinding);
  EXPECT_EQ(FindUi({"Keyboard Screen", "Redo"}).Get<ControlBindingKey>()->buttonText->text(), "Y");
}

TEST(BindingScreen, DoesNotListenForAGamepadThatIsNotThere) {
  Screens game;
  game.Open("Controls");
  EXPECT_EQ(game.status(), "...") << "it opens on the keyboard's page";
  ClickButton(game, {"Binding Screen", "Controls/Gamepad"});
  game.ClickRow("Build");
  EXPECT_EQ(game.status(), "Connect controller!");
  // With no controller the click only shows the message, and listening never begins.
  EXPECT_FALSE(game.list.buttonMapState);
  game.hands.Tap(Key::Escape);
  EXPECT_EQ(game.menus(), MenuState::Settings);
}

TEST(BindingScreen, RefusesWhatIsTakenOrCannotBeBound) {
  Screens game;
  game.Open("Controls");
  ClickButton(game, {"Binding Screen", "Controls/KeyboardAndMouse"});
  // W already belongs to another action, and F5 is not open to binding. In both cases Undo stays
  // on Z and the menu's keys work again.
  for (const auto& [key, status] : {std::pair{Key::W, "Conflict!"}, {Key::F5, "Can't map that key."}}) {
    const BindingRow& row = game.ClickRow("Undo");
    EXPECT_EQ(game.status(), "Listening...");
    game.hands.Tap(key);
    EXPECT_EQ(game.status(), status);
    EXPECT_EQ(row.buttonText->text(), "Z");
    EXPECT_EQ(game.Try(Key::Down, "UiVertical"), 1);
  }
}

TEST(BindingScreen, AMouseButtonTakesThePlaceOfAKeyAndClicksNothing) {
  Screens game;
  game.Open("Controls");
  ClickButton(game, {"Binding Screen", "Controls/KeyboardAndMouse"});
  const BindingRow& row = game.ClickRow("Undo");
  game.hands.Tap(MouseButton::Left, 0.1);
  EXPECT_EQ(row.buttonText->text(), "Left mouse button");
  // The button goes down while the pointer still rests on the row. It must only be bound, not also
  // click the row and start listening again.
  EXPECT_FALSE(game.list.buttonMapState);
  EXPECT_EQ(game.Try(Key::Z, "Change State"), 0);
  ClickButton(game, {"Binding Screen", "Reset"});
  EXPECT_EQ(game.Try(Key::Z, "Change State"), 1);
}

TEST(Legend, PutsTheSideMenuAwayWhileItIsOpen) {
  Screens game;
  for (const GamepadButton closer : {GamepadButton::East, GamepadButton::Start, GamepadButton::Back}) {
    for (const MenuState before : {MenuState::Nothing, MenuState::SideMenu}) {
      // Start opens or closes the side menu, and is needed only where the last round left the
      // other state.
      if (game.menus() != before) game.hands.Tap(GamepadButton::Start);
      game.hands.Tap(GamepadButton::Back);
      game.Wait(0.2);
      EXPECT_EQ(game.menus(), MenuState::ControlLegend);
      game.hands.Tap(closer);
      // Closing the legend brings back exactly what was open before it, by whichever button.
      EXPECT_EQ(game.menus(), before);
    }
  }
  game.hands.Tap(GamepadButton::Back);
  game.ui.settingsMenu->Open();
  // Opening the settings replaces the legend; the two states are not combined.
  EXPECT_EQ(game.menus(), MenuState::Settings);
}

TEST(Legend, FollowsARebinding) {
  Screens game;
  game.hands.Tap(GamepadButton::LeftStick);
  game.Open("Controls");
  game.ClickRow("Build");
  // Answers the listening row, so Build moves to pressing the left stick.
  game.hands.Tap(GamepadButton::LeftStick);
  game.hands.Tap(GamepadButton::Start);
  game.hands.Tap(GamepadButton::Back);
  game.Wait(0.2);
  std::vector<std::string> labels;
  for (const Text* text : FindUi({"Legend"}).GetAllInChildren<Text>()) labels.push_back(text->text());
  EXPECT_EQ(std::ranges::count(labels, "Press: Build"), 1);
  // The label at the old button must be gone, or Build would be shown twice.
  EXPECT_EQ(std::ranges::count(labels, "Build"), 0);
}

TEST(ControlScreens, EveryTextFitsInEveryLanguage) {
  // A narrow upright screen leaves the least width for long words.
  Screens game(Graphics::Null, {720, 1280});
  Localization& locale = game.runtime.Service<Localization>();
  const auto expectReadable = [&](std::string_view screen) {
    game.Wait(1);
    EXPECT_EQ(UnreadableTexts(FindUi({screen})), std::vector<std::string>{});
    for (const Text* text : FindUi({screen}).GetAllInChildren<Text>()) {
      // A text that still begins with such a prefix is a key that was shown without being
      // translated.
      EXPECT_FALSE(text->text().starts_with("Action/") || text->text().starts_with("Controls/")) << text->text();
    }
  };
  for (const auto& language : locale.languages()) {
    locale.SetCurrentLanguage(language.name);
    game.Open("Keyboard");
    expectReadable("Keyboard Screen");
    game.hands.Tap(Key::Escape);
    game.Open("Controls");
    expectReadable("Binding Screen");
    // The second page of the binding screen has labels of its own.
    ClickButton(game, {"Binding Screen", "Controls/KeyboardAndMouse"});
    expectReadable("Binding Screen");
    game.list.Close(false);
    game.hands.Tap(Key::F1);
    expectReadable("Legend");
    // Closes the legend again, so the next language starts from the same state.
    game.hands.Tap(Key::F1);
  }
}

}  // namespace
}  // namespace Isleforge
