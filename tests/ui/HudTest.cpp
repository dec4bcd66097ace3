/*
 * Plays the on-screen controls with simulated pointer, keys and gamepad, and checks both what they
 * show and what they change in the game. Each test builds its own `TestGame`, acts through helpers
 * that find controls by name, and then reads the live objects. Fades, scrolling and blends take
 * time, so many checks come after a wait, and a few deliberately before one.
 */
#include <gmock/gmock.h>

#include "graph/Maker.h"
#include "input/MasterClicker.h"
#include "input/OrbitalCamera.h"
#include "modules/look/ShadowBaker.h"
#include "persistence/SaveSystem.h"
#include "support/Menus.h"
#include "support/TestGame.h"
#include "support/TownEditor.h"
#include "ui/hud/PalettePicker.h"
#include "ui/hud/SunButton.h"
#include "ui/hud/UndoRedoButtons.h"
#include "ui/menus/SideMenu.h"
#include "ui/widgets/BaseButton.h"
#include "world/LayerMaster.h"
#include "world/ShaderIds.h"

namespace Isleforge {
namespace {

int ChosenColor() { return static_cast<int>(UiMaster::instance->masterClicker->currentVoxelType); }
float2 SwatchAt(int index) { return OnScreen(UiMaster::instance->paletteMenu->palettePickers[index]->object()); }

// The machine outlives the three games built on it, so whatever one game stores is what the next
// one starts with. Each block ends its game before the next begins.
TEST(Palette, AColourIsChosenByClickKeyOrStepAndKept) {
  TestMachine machine;
  {
    TestGame game(machine);
    ClickButton(game, {"Palette", "Color 9"});
    EXPECT_EQ(ChosenColor(), 9);
    // The colours run from 0 to 14, so 15 is one past the last and leaves the choice alone.
    game.world.uiMaster->paletteMenu->SelectPicker(15);
    EXPECT_EQ(ChosenColor(), 9);
    Hands(game).Tap(Key::Digit1);
    EXPECT_EQ(ChosenColor(), 0);
    Hands(game).Tap(GamepadButton::Up);
    EXPECT_EQ(ChosenColor(), 14) << "stepping wraps";
  }
  {
    TestGame game(machine);
    EXPECT_EQ(ChosenColor(), 14);
    // Put straight into the settings, past the range check of the picker, and marked dirty so that
    // it is stored for the next game.
    game.world.saveSystem->settingsData.currentColor = 200;
    game.world.saveSystem->SetSettingsDirty();
  }
  TestGame game(machine);
  EXPECT_EQ(ChosenColor(), 0) << "a stored colour that does not exist";
}

TEST(Palette, TurnsWithTheScreenAndScrollsWhereItDoesNotFit) {
  TestGame game;
  Hands hands(game);
  PaletteMenu& palette = *game.world.uiMaster->paletteMenu;
  game.Wait(1);
  // The strip stands upright here: 14 steps over 560 pixels put the swatches 40 pixels apart.
  EXPECT_LT(glm::distance(SwatchAt(0), {38, 640}), 0.1f);
  EXPECT_LT(glm::distance(SwatchAt(14), {38, 80}), 0.1f);

  // Taller than wide, the screen lays the strip along the horizontal anchors, with too little room
  // for all the swatches.
  game.host.Resize({400, 700});
  palette.SelectPicker(14);
  game.Wait(1);
  const float2 end = OnScreen(palette.horizontalAnchor1->object());
  EXPECT_LT(glm::distance(SwatchAt(14), end), 0.1f);
  // Swatches scrolled out at the near end are piled up just beyond the anchor instead of running
  // on off the screen.
  EXPECT_NEAR(SwatchAt(0).x, OnScreen(palette.horizontalAnchor0->object()).x - PaletteMenu::pileDepth, 0.1f);

  // Presses and releases on the strip itself, then waits so that the scroll has come to rest
  // before it is measured.
  const auto drag = [&](float distance) {
    hands.MoveTo({200, end.y});
    hands.Set(MouseButton::Left, true);
    hands.SlideTo({200 + distance, end.y});
    hands.Set(MouseButton::Left, false);
    game.Wait(1);
  };
  drag(-150);
  EXPECT_LT(glm::distance(SwatchAt(14), end), 0.1f) << "it springs back";
  // At 40 pixels a swatch, 120 pixels bring the one three places before the last, 14 - 3 = 11, to
  // the end.
  drag(120);
  EXPECT_LT(glm::distance(SwatchAt(11), end), 0.1f);
  EXPECT_EQ(ChosenColor(), 14) << "a drag chooses nothing";
}

TEST(Pin, UnpinnedControlsShowOnlyUnderThePointer) {
  TestGame game;
  // The wait lets a fade finish, so that the exact comparisons with 0 and 1 hold.
  const auto alpha = [&](UiPath path) {
    game.Wait(1);
    return FindUi(path).Get<CanvasGroup>()->alpha();
  };
  ClickSideEntry(game, "Settings");
  // The controls start out pinned, so this click releases them.
  ClickButton(game, {"Settings Menu", "Pin"});
  ClickButton(game, {"Settings Menu", "Back"});
  EXPECT_EQ(alpha({"Palette", "Strip"}), 0);
  EXPECT_EQ(alpha({"Side Menu", "Tab"}), 1) << "the menu is open";
  EXPECT_FALSE(FindUi({"Undo and Redo"}).activeSelf());

  // With the menu open its tab would stay visible wherever the pointer is, so it is closed first.
  game.world.uiMaster->sideMenu->Close();
  Hands(game).MoveTo(SwatchAt(3));
  EXPECT_EQ(alpha({"Palette", "Strip"}), 1);
  EXPECT_EQ(alpha({"Side Menu", "Tab"}), 0);
}

TEST(UndoRedo, CountsStepsAndRepeatsAfterASecond) {
  TestGame game;
  TownEditor editor(game);
  Maker& maker = *game.world.maker;
  const auto& panel = *FindUi({"Undo and Redo"}).Get<UndoRedoButtons>();
  EXPECT_EQ(panel.undoSteps->text(), "-");
  EXPECT_TRUE(panel.undoButton->disabled());
  // Each voxel is a step of its own, which makes six to undo.
  for (int height = 1; height <= 6; ++height) ASSERT_TRUE(maker.AddAt(editor.origin, height, VoxelType::Red));
  EXPECT_EQ(panel.undoSteps->text(), "6");

  // Let go before the first second is over, the button counts as one plain click.
  ClickButton(game, {"Undo and Redo", "Undo"}, 0.9);
  EXPECT_EQ(panel.undoSteps->text(), "5");
  // Three steps go at once here, from 5 down to 2, which with the earlier one makes 4 to redo. The
  // redo below then brings the count to 3.
  ClickButton(game, {"Undo and Redo", "Undo"}, 1.7);
  EXPECT_EQ(panel.redoSteps->text(), "4") << "one at a second, one repeat, and the click";
  ClickButton(game, {"Undo and Redo", "Redo"});
  EXPECT_EQ(maker.actionCount, 3);

  SelectSideEntry(game, "Steps");
  Hands(game).Tap(GamepadButton::Left);
  EXPECT_EQ(maker.actionCount, 2);
}

TEST(ViewButtons, BlendTheShadingAndSwitchTheirLayers) {
  TestGame game;
  // A reference, so each check below sees the mask as it is at that moment.
  const uint32_t& mask = game.world.uiMaster->orbitalCamera->cam->cullingMask;
  const auto shading = [&] {
    game.Wait(1);
    return ShaderGlobals().GetVector(ShaderIds::shadingTexLightStack);
  };
  constexpr uint32_t stackMask = 1u << LayerMaster::aoStackLayer;

  ClickSideEntry(game, "Stack");
  EXPECT_EQ(shading(), float4(0, 1, 1, 0));
  ClickSideEntry(game, "Lit");
  // Must come before `shading`, whose wait lets the blend run out and the layer be switched off.
  EXPECT_TRUE(mask & stackMask) << "until the blend is over";
  EXPECT_EQ(shading(), float4(1, 1, 0, 0));
  EXPECT_FALSE(mask & (stackMask | LayerMaster::gridMask));

  ClickSideEntry(game, "Quads");
  game.Wait(1);
  EXPECT_EQ(ShaderGlobals().GetVector("_ShowGrid"), float4(0, 1, 1, 0));
  EXPECT_TRUE(mask & LayerMaster::gridMask);

  // The gamepad steps through the shadings in a row, and two presses reach two that no click above
  // has chosen.
  SelectSideEntry(game, "Shading");
  Hands(game).Tap(GamepadButton::Left);
  EXPECT_EQ(shading(), float4(1, 0, 0, 0));
  Hands(game).Tap(GamepadButton::Left);
  EXPECT_EQ(shading(), float4(0, 1, 0, 0));
}

TEST(SunPad, EachSurfaceSetsItsOwnAxesAndADragWrapsRound) {
  TestGame game;
  Hands hands(game);
  // Both axes run from 0 to 1, and the reference follows the target through all the steps below.
  const float2& sun = game.world.shadowBaker->target;
  const SunButton& pad = *FindUi({"Side Menu", "Sun"}).Get<SunButton>();
  ClickSideEntry(game, "Sky");
  EXPECT_LT(glm::distance(sun, float2(0.5f)), 0.01f);
  const Rect range = pad.bothContainer->worldRect();

  // Three quarters along the azimuth's bar sets the first axis and must leave the second at its
  // middle.
  hands.Click({range.min.x + range.width() * 0.75f, OnScreen(FindUi({"Azimuth"})).y});
  EXPECT_LT(glm::distance(sun, {0.75f, 0.5f}), 0.01f);
  hands.Click(OnScreen(FindUi({"Sun", "Height", "moon"})) - float2(0, 4));
  EXPECT_NEAR(sun.x, 0.75f, 0.01f);
  EXPECT_EQ(sun.y, 0) << "only that is night";

  game.Wait(1);
  hands.MoveTo(range.center());
  hands.Set(MouseButton::Left, true);
  // A drag moves the sun by the distance travelled, not to the pointer: 0.75 + 0.27 is just past
  // the edge, where the handle begins to come round.
  hands.SlideTo(range.center() + float2(range.width() * 0.27f, 0));
  game.Wait(1);
  EXPECT_NEAR(pad.handle1scale.current(), 0.75f, 0.1f);
  hands.SlideTo(range.center() + float2(range.width() * 0.5f, 0));
  hands.Set(MouseButton::Left, false);
  game.Wait(1);
  // Half the width in all takes 0.75 to 1.25, which wraps to a quarter. Saved as a byte, that is
  // about 64.
  EXPECT_NEAR(OnScreen(pad.handleBoth->object()).x, range.min.x + range.width() / 4, 2);
  SaveData saved;
  game.world.shadowBaker->Save(saved);
  EXPECT_NEAR(saved.sun.r, 64, 3);
}

TEST(SunPad, TakesTheGamepadsFocusAndGivesItBack) {
  TestGame game;
  Hands hands(game);
  const MenuState& word = game.world.uiMaster->menuState;
  const float2 before = game.world.shadowBaker->target;
  SelectSideEntry(game, "Sun");
  hands.Tap(GamepadButton::South);
  EXPECT_TRUE(HasAny(word, MenuState::SunButton));
  game.Wait(1);
  const Rect sheet = RectTransform::Of(FindUi({"Side Menu", "Sheet"})).worldRect();
  EXPECT_LT(RectTransform::Of(FindUi({"Undo and Redo"})).worldRect().max.x, sheet.min.x) << "it makes way";

  hands.Tap(GamepadButton::Right, 0.22);
  hands.Tap(GamepadButton::Down, 0.6);
  // The azimuth wraps where the height stops at its end: from 0.5, half a turn more comes to 1,
  // which is 0 again, while holding down ends at exactly 0.
  EXPECT_NEAR(game.world.shadowBaker->target.x, Mod(before.x + 0.5f, 1.f), 0.04f);
  EXPECT_EQ(game.world.shadowBaker->target.y, 0);

  // East goes back one level, to the side menu, while Start further down leaves the pad and the
  // menu in one press.
  hands.Tap(GamepadButton::East);
  EXPECT_EQ(word, MenuState::Gamepad | MenuState::SideMenu);
  hands.Tap(GamepadButton::South);
  hands.Tap(GamepadButton::Start);
  EXPECT_EQ(word, MenuState::Gamepad);
}

}  // namespace
}  // namespace Isleforge
