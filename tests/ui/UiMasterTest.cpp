/*
 * Runs a complete test game and checks its UI as a whole: the flag word, fitting to the screen,
 * dimming, and the switch from one town to another. Each test changes something, lets frames pass
 * and then looks; a check with no wait before it demands an immediate effect. A switch first
 * darkens the view, and the world waits for that darkness before the new town arrives.
 */
#include "ui/UiMaster.h"

#include <gmock/gmock.h>

#include "engine/canvas/pointer/EventSystem.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "input/OrbitalCamera.h"
#include "persistence/SaveSystem.h"
#include "support/Menus.h"
#include "support/TestGame.h"
#include "ui/GameViewRect.h"
#include "ui/UiScaler.h"
#include "ui/menus/SideMenu.h"
#include "ui/overlays/Dim.h"
#include "ui/overlays/LoadingUi.h"
#include "ui/overlays/MenuMusic.h"

namespace Isleforge {
namespace {

TEST(UiMaster, FlagsFollowTargetsAndListenersEndOnThePresentWord) {
  // Declared before the game, so they are destroyed after it and outlive the master that they are
  // registered with.
  UpdateState card, legend;
  MenuState lastHeard{};
  TestGame game;
  UiMaster& ui = *game.world.uiMaster;
  ui.AddMenuStateState(card, MenuState::FocusCard);
  ui.AddMenuStateState(legend, MenuState::SunButton);
  // Changes a second state from inside the notification. The listener below must still end on the
  // word with both flags, not on the older word with only FocusCard.
  ui.SubscribeToMenuState([&](MenuState, MenuState word) { legend.SetTargetBool(HasAny(word, MenuState::FocusCard)); });
  ui.SubscribeToMenuState([&](MenuState, MenuState word) { lastHeard = word; });

  // Halfway does not yet count as set; the flag that blocks the keys comes with a target of 1.
  card.SetTarget(0.5f);
  EXPECT_TRUE(ui.CanTakeKeyInput());
  card.SetTarget(1);
  EXPECT_FALSE(ui.CanTakeKeyInput());
  EXPECT_TRUE(HasAll(lastHeard, MenuState::FocusCard | MenuState::SunButton));
}

TEST(UiMaster, FitsItselfToTheScreen) {
  TestMachine machine;
  machine.host.Resize({2560, 1440}, 240);
  TestGame game(machine);
  UiMaster& ui = *game.world.uiMaster;
  EXPECT_FLOAT_EQ(UiScaler::GetScale(), 1.8f);
  EXPECT_EQ(ui.eventSystem->dragThreshold, 26);

  int changes = 0;
  UiMaster::onDimensionsChange0.Add([&] { ++changes; });
  game.host.display.safeArea.max.x -= 180;
  // Three frames pass but one event is expected: it marks the change of the safe area and is not
  // repeated every frame.
  game.Frames(3);
  EXPECT_EQ(changes, 1);
  EXPECT_NEAR(ui.sideMenu->rectTransform().offsetMax().x, -30, 0.01);

  game.host.Resize({1800, 900}, 240);
  ui.sideMenu->Open();
  game.Wait(1);
  const float panelLeft = ui.sideMenu->sideTransform->worldRect().min.x;
  EXPECT_NEAR(ui.sideMenu->sideTransform->worldRect().max.x, 1800, 0.1);
  // The game view gives way to the open panel: its right edge, as a fraction of the screen's
  // width, is the panel's left edge.
  EXPECT_NEAR(ui.gameViewRect->GetRelativeRect().max.x, panelLeft / 1800, 1e-4);
}

TEST(Dim, SlowsTheGameBehindMenusAndStopsTheCameraInTheDark) {
  TestGame game;
  Dim& dim = *game.world.uiMaster->dim;
  const Camera& camera = *game.world.uiMaster->orbitalCamera->cam;
  game.Wait(2);
  dim.SetState(Dim::State::Dim);
  game.Wait(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  EXPECT_TRUE(camera.enabled());

  dim.SetState(Dim::State::Dark);
  EXPECT_FALSE(dim.awaitingDarkDim());
  game.Wait(1);
  EXPECT_FALSE(camera.enabled());

  dim.SetState(Dim::State::Clear);
  // Checked before any frame runs: time returns to full speed with the call, while the camera and
  // the dim object are given two seconds.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  game.Wait(2);
  EXPECT_TRUE(camera.enabled());
  EXPECT_FALSE(dim.object().activeSelf());
}

TEST(WorldSwitch, ANewTownArrivesInTheDarkWithItsMusic) {
  TestGame game;
  UiMaster& ui = *game.world.uiMaster;
  // The first loading screen makes two passes over its nine letters, and rests for two seconds.
  EXPECT_GT(Time::unscaledTime(), 5);
  EXPECT_TRUE(ui.loadGameMusic->audioSource->isPlaying());
  const std::string before = game.world.GetSaveString();
  game.Wait(2);

  ClickSideEntry(game, "New");
  // Unscaled, because the dim can slow the game's own clock.
  const double start = Time::unscaledTime();
  EXPECT_TRUE(HasAny(ui.menuState, MenuState::Loading));
  game.RunUntil([&] { return !game.world.awaitingDim; });
  // The old town stays until the screen is at least nine tenths dark, so the swap is not seen.
  EXPECT_GE(ui.dim->alphaState.current(), 0.9f);

  AwaitWorldSwitch(game);
  EXPECT_LT(Time::unscaledTime() - start, 2.5);
  EXPECT_NE(game.world.GetSaveString(), before);
  EXPECT_FALSE(HasAny(ui.menuState, MenuState::SideMenu));
  EXPECT_TRUE(ui.newGameMusic->audioSource->isPlaying());
  EXPECT_FALSE(ui.loadGameMusic->audioSource->isPlaying());
}

TEST(WorldSwitch, TextLoadsOnlyIfItDecodesAndTheOldTownCanBeLoadedAgain) {
  TestGame game;
  UiMaster& ui = *game.world.uiMaster;
  SaveSystem& saves = *game.world.saveSystem;
  MetaSave& first = *saves.currentMetaSave;
  const std::string before = game.world.GetSaveString();

  EXPECT_FALSE(ui.LoadString("rubbish!"));
  // This save is already the current one, so the call must not start a switch.
  ui.LoadMetaSave(first);
  game.Frames(2);
  EXPECT_FALSE(HasAny(ui.menuState, MenuState::Loading));
  EXPECT_EQ(saves.currentMetaSave, &first);

  game.world.SetDirty();
  // An assertion, since waiting for a switch makes sense only if one has begun.
  ASSERT_TRUE(ui.LoadString(SampleText("03-row")));
  AwaitWorldSwitch(game);
  EXPECT_EQ(game.world.GetSaveString(), SampleText("03-row"));

  ui.LoadMetaSave(first);
  AwaitWorldSwitch(game);
  EXPECT_EQ(game.world.GetSaveString(), before);
  EXPECT_EQ(saves.currentMetaSave, &first);
}

}  // namespace
}  // namespace Isleforge
