/*
 * Walks the menus by mouse, keyboard and gamepad and checks which screen is open, what the
 * settings hold and what reaches the host. `OpenMenus` reduces the state to the screens alone,
 * `Find` reaches into menus even while they are closed, and `Nudge` gives a press the frames it
 * needs to take effect. The settings tests keep a `TestMachine` across games or prepare it
 * beforehand, since the host and the stored settings belong to it and not to a game.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/locale/Localization.h"
#include "persistence/SaveSystem.h"
#include "support/Menus.h"
#include "support/TestGame.h"
#include "ui/menus/CreditsMenu.h"
#include "ui/menus/LanguageButtons.h"
#include "ui/menus/SettingsMenu.h"
#include "ui/menus/SideMenu.h"
#include "ui/menus/SideMenuNavigator.h"
#include "ui/overlays/MenuMusic.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/BetterScrollRect.h"

namespace Isleforge {
namespace {

using testing::IsEmpty;

// The state also carries the input device in use, which would make the same screen compare unequal
// between mouse and gamepad.
MenuState OpenMenus() { return UiMaster::instance->menuState & ~(MenuState::Gamepad | MenuState::MouseAndTouch); }

// Includes inactive objects, because a closed menu may be switched off. The result is dereferenced
// unchecked, so the component has to exist.
template <class T>
T& Find(std::string_view name) {
  return *FindUi({name}).GetInChildren<T>(Inactive::Include);
}

// The two frames after the press let the menus react before the next press or check.
void Nudge(TestEngine& game, GamepadButton button) {
  Hands(game).Tap(button);
  game.Frames(2);
}

TEST(Settings, ChoicesTakeEffectAndOutlastTheRun) {
  TestMachine machine;
  {
    TestGame game(machine);
    EXPECT_TRUE(game.host.display.fullscreen) << "the stored setting is applied at the start";
    ClickSideEntry(game, "Settings");
    // One click each: full screen goes off, the swap interval becomes 2, the volume lands at the
    // middle of its slider, and the language moves on from English to Spanish.
    for (const char* name : {"Fullscreen", "VSync", "InvertY", "Volume", "Next Language"}) {
      ClickButton(game, {"Settings Menu", name});
    }
    EXPECT_FALSE(game.host.display.fullscreen);
    EXPECT_EQ(game.host.swapInterval, 2);
    // Half the amplitude is 20 * log10(0.5), about -6 decibels.
    EXPECT_NEAR(AudioMixer::current().masterDecibels(), -6, 0.15);
    EXPECT_EQ(FindUi({"Settings Menu", "Header"}).GetInChildren<Text>()->text(), "Ajustes");
    ClickButton(game, {"Settings Menu", "Mute"});
  }

  // Upset between the runs, so that the 2 expected below can only come from the stored setting.
  machine.host.swapInterval = 1;
  TestGame game(machine);
  const SettingsData& settings = game.world.saveSystem->settingsData;
  // One byte holds both the mute and the level: from 128 up it sounds, below that it is muted.
  // Half of the range is about 64 when muted and would be about 192 when not, so the level
  // survives the mute.
  EXPECT_NEAR(settings.audioVolume, 64, 1) << "muted, at half the level";
  EXPECT_EQ(AudioMixer::current().masterGain(), 0);
  EXPECT_FALSE(game.host.display.fullscreen);
  EXPECT_EQ(game.host.swapInterval, 2);
  EXPECT_EQ(game.runtime.Service<Localization>().currentLanguage(), "Spanish");
  game.Wait(1);
  EXPECT_TRUE(FindUi({"InvertY", "Tick"}).activeSelf());
  EXPECT_FALSE(FindUi({"InvertX", "Tick"}).activeSelf());
  EXPECT_THAT(machine.log.errors, IsEmpty());
}

TEST(Settings, LanguagesWrapAndTheSystemsOwnIsStoredAsNone) {
  TestMachine machine;
  // Has to be set before the game is built, which picks its first language from it.
  machine.host.systemLanguage = "ru";
  TestGame game(machine);
  auto& chooser = Find<LanguageButtons>("Settings Menu");
  const std::string& stored = game.world.saveSystem->settingsData.language;
  EXPECT_THAT(chooser.languages, testing::ElementsAre("German", "English", "Spanish", "French", "Swedish", "Russian"));

  chooser.Button_Right();
  // Russian stands last in the list, so one step to the right wraps to the first.
  EXPECT_EQ(stored, "German");
  chooser.Button_Left();
  // Back on the system's own language the stored name is empty, not "Russian".
  EXPECT_EQ(stored, "");
  // With nothing to choose from, a step must leave the language as it was.
  chooser.languages.clear();
  chooser.Button_Left();
  EXPECT_EQ(game.runtime.Service<Localization>().currentLanguage(), "Russian");
}

TEST(Menus, EveryWayBackLeadsOneScreenBack) {
  TestGame game;
  Hands hands(game);
  const std::string town = game.world.GetSaveString();
  // Declared as a string so that the menu's name can be put together with `+` below.
  for (const std::string entry : {"Settings", "Credits"}) {
    SCOPED_TRACE(entry);
    ClickSideEntry(game, entry);
    EXPECT_EQ(OpenMenus(), entry == "Settings" ? MenuState::Settings : MenuState::Credits);
    ClickButton(game, {entry + " Menu", "Back"});
    EXPECT_EQ(OpenMenus(), MenuState::SideMenu);

    ClickSideEntry(game, entry);
    game.Wait(1);
    hands.Tap(Key::Escape);
    EXPECT_EQ(OpenMenus(), MenuState::SideMenu);
    // The first Escape only went back to the side menu, and it takes a second to close that too.
    hands.Tap(Key::Escape);
    EXPECT_EQ(OpenMenus(), MenuState::Nothing);
  }
  ClickSideEntry(game, "Settings");
  game.Wait(1);
  // A point beside the menu, over the town: the click closes the settings and must not build
  // anything as well.
  hands.Click({200, 360});
  EXPECT_EQ(OpenMenus(), MenuState::SideMenu);
  EXPECT_EQ(game.world.GetSaveString(), town) << "no click went through to the town";
}

TEST(Menus, AGamepadWalksThemAndOnePressNeverOpensAndCloses) {
  TestGame game;
  game.Wait(1);
  Nudge(game, GamepadButton::Start);
  game.Wait(0.5);
  // The first entry is selected when the menu opens, so one step up goes round to the last.
  Nudge(game, GamepadButton::Up);
  EXPECT_EQ(Find<SideMenuNavigator>("Side Menu").selectedButton->object().name, "Quit") << "it wraps";

  // The second time, the credits are still fading out when they are opened.
  SelectSideEntry(game, "Credits");
  // The state is checked after each single press, since a press that both opened and closed the
  // credits would look like no press at all.
  for (int round = 0; round < 2; ++round) {
    Nudge(game, GamepadButton::South);
    EXPECT_EQ(OpenMenus(), MenuState::Credits);
    Nudge(game, GamepadButton::South);
    EXPECT_EQ(OpenMenus(), MenuState::SideMenu);
  }
  // Start leaves the credits for the town itself, with their music still playing.
  Nudge(game, GamepadButton::South);
  Nudge(game, GamepadButton::Start);
  EXPECT_EQ(OpenMenus(), MenuState::Nothing);
  game.Wait(1.5);
  EXPECT_TRUE(Find<CreditsMenu>("Credits Menu").menuMusic->object().Get<AudioSource>()->isPlaying());
  Nudge(game, GamepadButton::Start);
  SelectSideEntry(game, "Settings");

  SelectSideEntry(game, "Settings");
  Nudge(game, GamepadButton::South);
  const SettingsData& settings = game.world.saveSystem->settingsData;
  EXPECT_EQ(settings.audioVolume, 255);
  // Held for half a second, the volume falls steadily from 255 to about 190, half of the sounding
  // range of 128 to 255.
  Hands(game).Tap(GamepadButton::Left, 0.5);
  EXPECT_NEAR(settings.audioVolume, 128 + 62, 4);
  Nudge(game, GamepadButton::Down);
  Nudge(game, GamepadButton::Left);
  // German comes just before English in the list, so one step to the left is enough.
  EXPECT_EQ(settings.language, "German");
  Nudge(game, GamepadButton::Down);
  Nudge(game, GamepadButton::South);
  EXPECT_FALSE(settings.fullscreen);
  Nudge(game, GamepadButton::Start);
  EXPECT_EQ(OpenMenus(), MenuState::Nothing);
}

TEST(Menus, ANavigatorCopesWithOneEntry) {
  TestGame game;
  auto& navigator = Find<GenericMenuNavigator>("Settings Menu");
  // Cut down before the menu opens, so that the selection starts out on the single entry that is
  // left.
  navigator.navigableButtons.resize(1);
  game.world.uiMaster->settingsMenu->Open();
  Nudge(game, GamepadButton::Down);
  Nudge(game, GamepadButton::Down);
  EXPECT_EQ(navigator.selectedButton, navigator.navigableButtons[0]);
  // The top of the list. A position that came out as NaN would fail this comparison too.
  EXPECT_EQ(navigator.scrollRect->normPosTarget.y, 1);
}

TEST(Menus, ANavigatorWithAnEntryChosenBeforehandStillListsThemAll) {
  TestGame game;
  auto& navigator = Find<GenericMenuNavigator>("Settings Menu");
  // A copy, because the navigator's own list is cleared below and has to be compared with this
  // one.
  const std::vector<NavigableButton*> entries = navigator.navigableButtons;
  // Stops the test here, as entries 2 and 3 are indexed further down.
  ASSERT_GT(entries.size(), 3u);
  navigator.navigableButtons.clear();
  navigator.selectedButton = entries[2];
  navigator.OnSetup(*game.world.uiMaster);
  EXPECT_EQ(navigator.navigableButtons, entries);

  game.world.uiMaster->settingsMenu->Open();
  Nudge(game, GamepadButton::Down);
  EXPECT_EQ(navigator.selectedButton, entries[3]);
}

TEST(Menus, NothingIsRebuiltWhileOneStandsOpen) {
  TestGame game;
  const CanvasSystem& canvases = game.runtime.Service<CanvasSystem>();
  game.runtime.drawing = true;
  // Waits six seconds for fades and movement to end, then tells whether the canvases' revision
  // still changes within 30 frames. Any change means that something is rebuilt although nobody
  // touches it.
  const auto restless = [&] {
    game.Wait(6);
    const int revision = canvases.revision();
    game.Frames(30);
    return canvases.revision() != revision;
  };
  EXPECT_FALSE(restless());
  ClickButton(game, {"Side Menu", "Menu"});
  EXPECT_FALSE(restless());
  SelectSideEntry(game, "Settings");
  EXPECT_FALSE(restless());
  Nudge(game, GamepadButton::South);
  EXPECT_FALSE(restless());
}

TEST(SideMenu, ShowsEveryEntryOnASmallScreenAndAScrollBarOnALowerOne) {
  TestGame game;
  // The last entry, and chosen by gamepad, so the menu is at its longest and the selection at its
  // far end.
  SelectSideEntry(game, "Quit");
  game.Wait(1);
  const SceneObject& thumb = FindUi({"Side Menu", "Thumb"});
  EXPECT_EQ(Find<BetterScrollRect>("Side Menu").GetScrollableSize().y, 0) << "with the gamepad's extra row";
  EXPECT_FALSE(thumb.activeSelf());

  // At this height the entries no longer fit. The thumb appears, and its lower anchor at 0 means
  // the list is scrolled to the bottom.
  game.host.Resize({1280, 400});
  game.Wait(2);
  EXPECT_TRUE(thumb.activeSelf());
  EXPECT_NEAR(thumb.Get<RectTransform>()->anchorMin().y, 0, 0.01) << "it has followed the selection to the end";
  EXPECT_GT(OnScreen(FindUi({"Side Menu", "Quit"})).y, 0);
}

TEST(SideMenu, LeavesFullScreenForThisRunAndNamesItsIcons) {
  TestGame game;
  ClickButton(game, {"Side Menu", "Menu"});
  game.Wait(1);
  const SceneObject& mark = FindUi({"Full Screen", "Mark"});
  EXPECT_TRUE(mark.activeSelf());
  ClickButton(game, {"Side Menu", "Full Screen"});
  game.Wait(1);
  EXPECT_FALSE(game.host.display.fullscreen);
  EXPECT_FALSE(mark.activeSelf());
  // The icon changes the display but not the stored setting, so the next run would start in full
  // screen again.
  EXPECT_TRUE(game.world.saveSystem->settingsData.fullscreen);

  const SceneObject& tooltip = FindUi({"Full Screen", "Tooltip"});
  // The pointer still rests on the button after the click, which is what shows the tooltip.
  EXPECT_TRUE(tooltip.activeInHierarchy());
  Hands(game).SlideTo({400, 400});
  game.Wait(1);
  EXPECT_FALSE(tooltip.activeInHierarchy());
}

TEST(SideMenu, QuitMustBeHeldAndRespectsTheLock) {
  for (const bool byGamepad : {false, true}) {
    TestGame game;
    UiMaster& ui = *game.world.uiMaster;
    // Presses Quit for the given time by either device and reports whether the game has been asked
    // to end.
    const auto hold = [&](double seconds) {
      if (byGamepad) {
        SelectSideEntry(game, "Quit");
        Hands(game).Tap(GamepadButton::South, seconds);
      } else {
        ClickSideEntry(game, "Quit", seconds);
      }
      game.Wait(0.5);
      return game.runtime.quitRequested();
    };
    EXPECT_FALSE(hold(0.2));
    ui.lockedButtons.push_back(&Find<BaseButton>("Side Menu"));
    // Long enough to quit, as the last hold shows, so only the lock can have refused it.
    EXPECT_FALSE(hold(1));
    EXPECT_TRUE(game.log.Contains("Buttons locked"));
    ui.lockedButtons.clear();
    EXPECT_TRUE(hold(1));
  }
}

TEST(Credits, DriftDownAndUpAndWaitForThePlayer) {
  TestGame game;
  auto& credits = Find<CreditsMenu>("Credits Menu");
  const float& position = credits.scrollRect->normPosTarget.y;
  credits.Open();
  game.Wait(1.9);
  // The text stays at the top, position 1, for about two seconds before it begins to move.
  EXPECT_EQ(position, 1);
  game.Wait(10.1);
  // Some ten seconds of drift at 0.035 a second take off 0.35.
  EXPECT_NEAR(position, 0.65f, 0.01);

  Hands(game).Tap(GamepadButton::Down, 1);
  const float left = position;
  // Holding the button scrolls ten times as fast as the drift: another 0.35 in one second.
  EXPECT_NEAR(left, 0.3f, 0.02);
  game.Wait(9.5);
  // After the player has scrolled, the drift holds still for more than nine seconds.
  EXPECT_EQ(position, left);
  game.Wait(12);
  // The remaining 0.3 takes under nine seconds at the drift's pace, so by now it has reached the
  // bottom and rests there, before it turns upwards.
  EXPECT_EQ(position, 0);
  game.Wait(4);
  EXPECT_GT(position, 0);
}

}  // namespace
}  // namespace Isleforge
