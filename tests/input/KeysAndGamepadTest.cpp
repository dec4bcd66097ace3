/*
 * Plays the game through simulated keys and a simulated gamepad and checks what reaches the town,
 * the menus and the camera. The fixture tests share a tower of three voxels, so an edit shows as a
 * count above or below towerSize. StartAt places the mouse and then switches to the gamepad, whose
 * cursor carries on from there. RapidButton and GamepadStepper are tried without the tower, with
 * the test itself running the frames they measure time by.
 */
#include "input/CommandFeedbacker.h"
#include "input/GamepadScreenCursor.h"
#include "input/GamepadStepper.h"
#include "input/RapidButton.h"
#include "input/Table.h"
#include "ui/widgets/BaseButton.h"

namespace Isleforge {
namespace {

using Keys = Table;

struct Cursor : Table {
  /// Hands the mouse's place over to the gamepad.
  void StartAt(float2 point) {
    // The mouse has to move first: a mouse that moves while the gamepad is in charge takes control
    // back, and the cursor would be gone again.
    hands.MoveTo(point);
    hands.Tap(GamepadButton::LeftStick);
  }

  // Can be bound here because the Table base, and ui with it, is built before this member.
  GamepadScreenCursor& cursor = *ui.gamepadScreenCursor;
};

TEST(RapidButton, FiresAtOnceThenSlowlyThenFast) {
  TestEngine engine;
  engine.machine.clock.frameStep = 0.03;
  RapidButton button = RapidButton::undoRedo;
  engine.Frames(2);
  std::vector<int> firings;
  for (int frame = 0; frame < 42; ++frame, engine.Frames(1)) {
    // The gaps are 17 frames of 0.03 s, or 0.51 s, twice, and then 4 and 3 frames, or 0.12 s and
    // 0.09 s.
    if (button.Press()) firings.push_back(frame);
    // A second call in the same frame must neither fire nor count as a new press.
    EXPECT_FALSE(button.Press());
  }
  EXPECT_EQ(firings, (std::vector{0, 17, 34, 38, 41}));
  // The loop has already moved on to frame 42. One more frame leaves 42 without a call to Press,
  // and that counts as letting go.
  engine.Frames(1);
  EXPECT_TRUE(button.Press()) << "a gap starts a new hold";
}

TEST_F(Keys, UndoAndRedoWithOrWithoutCtrl) {
  for (const bool ctrl : {false, true}) {
    hands.Set(Key::LeftControl, ctrl);
    hands.Tap(Key::Z);
    EXPECT_EQ(VoxelCount(), towerSize - 1);
    EXPECT_TRUE(ui.undoFeedbacker->object().activeSelf());
    hands.Tap(Key::Y);
    EXPECT_EQ(VoxelCount(), towerSize);
  }
  game.Wait(1.2);
  EXPECT_FALSE(ui.undoFeedbacker->object().activeSelf());
}

TEST_F(Keys, DigitsChooseTheColourAndTheLowestWins) {
  // Digit6 is pushed as held and never released, so both digits are down when Digit3 is tapped.
  game.host.Push(HostEvent::KeyChange{Key::Digit6, true});
  hands.Tap(Key::Digit3);
  hands.Click(Top());
  EXPECT_EQ(editor.graph.FindVoxel(tower, towerSize)->type, VoxelType::Blue);
}

TEST_F(Keys, EscapeBacksOutOneScreenAtATimeInEitherMode) {
  for (const MenuState mode : {MenuState::MouseAndTouch, MenuState::Gamepad}) {
    if (mode == MenuState::Gamepad) hands.Tap(GamepadButton::LeftStick);
    hands.Tap(Key::Escape);
    game.Wait(1);
    FindUi({"Side", "Settings"}).Get<BaseButton>()->Click();
    for (const MenuState menu : {MenuState::Settings, MenuState::SideMenu, MenuState::Nothing}) {
      // The first Escape opened the side menu and the click its settings. Each further Escape then
      // removes one screen, while the bit for the input mode stays set.
      game.Wait(1);
      EXPECT_EQ(ui.menuState, mode | menu);
      if (menu != MenuState::Nothing) hands.Tap(Key::Escape);
    }
  }
}

TEST(GamepadStepper, StepsAtOnceThenQuickensAlongOneAxis) {
  TestGame game;
  Hands hands(game);
  const GamepadStepper& stepper = game.world.object().AddChild("Stepper").Add<GamepadStepper>();
  hands.Set(GamepadAxis::LeftY, 1);
  EXPECT_EQ(stepper.step, int2(0, 1));
  // A slight tilt to the side must not end the vertical lock; the full tilt further down does.
  hands.Set(GamepadAxis::LeftX, 0.2f);
  // The first step comes at once, the others after 0.5, 0.83 and 1.17 s. The next would be due at
  // 1.5 s.
  game.Wait(1.25);
  EXPECT_EQ(stepper.count, 4) << "after a half, a third, a third";
  EXPECT_EQ(stepper.mode, GamepadStepper::Mode::vertical);
  hands.Set(GamepadAxis::LeftX, 1);
  EXPECT_EQ(stepper.mode, GamepadStepper::Mode::free);
  hands.Unplug();
  EXPECT_EQ(stepper.count, 0);
}

TEST_F(Cursor, StaysOnAScreenThatShrinks) {
  StartAt({1200, 360});
  game.host.Resize({640, 720});
  game.Frames(2);
  EXPECT_LT(cursor.position().x, 640);
}

TEST_F(Cursor, HoldingAddLaysARowAsItSweeps) {
  StartAt(Water());
  hands.Set(GamepadButton::South, true);
  hands.Set(GamepadAxis::LeftY, 0.6f);
  game.Wait(1.5);
  EXPECT_TRUE(cursor.isAdding);
  EXPECT_GE(VoxelCount(), towerSize + 3);
}

TEST_F(Cursor, AnAddMoveThatPicksAfreshJudgesTheNewCell) {
  // The search finds a free cell beside the tower; the fresh pick then lands on a face that leads to no cell.
  const float2 side = OnScreen(At(1.3f));
  hands.MoveTo(side);
  hover.JumpForwardOnAdd();
  std::vector<Square*> squares;
  // With its list of squares swapped away, the tower's corner has no neighbours to lead to. The
  // second swap puts the list back before the results are read.
  std::swap(squares, editor.graph.FindCorner(tower)->squares);
  hover.GamepadAddMove(side, {0, 0}, 3.5f);
  EXPECT_TRUE(hover.validAdd);
  hover.GamepadAddMove(side, {0, 0}, 4.5f);
  std::swap(squares, editor.graph.FindCorner(tower)->squares);
  EXPECT_EQ(hover.dstHexPos(), tower);
  EXPECT_FALSE(hover.validAdd);
}

TEST_F(Cursor, HoldingAddOnNothingStaysIdle) {
  Look(0);
  StartAt({640, 600});
  hands.Set(GamepadButton::South, true);
  Look(0.8f);
  hands.Set(GamepadAxis::LeftY, -0.6f);
  game.Wait(1);
  EXPECT_EQ(VoxelCount(), towerSize);
}

TEST_F(Cursor, ACursorThatTurningHidHidesForTheRestOfTheHold) {
  StartAt(Water());
  hands.Set(GamepadButton::South, true);
  ASSERT_EQ(VoxelCount(), towerSize + 1);
  hands.Set(GamepadAxis::RightX, 1);
  game.Wait(0.1);
  hands.Set(GamepadAxis::RightX, 0);
  EXPECT_FALSE(cursor.visibleState.targetBool());
  game.Wait(2);
  EXPECT_GT(VoxelCount(), towerSize + 1);
  EXPECT_FALSE(cursor.visibleState.targetBool());
}

TEST_F(Cursor, HoldingRemoveStillRepeatsTwiceASecond) {
  Look(1);
  StartAt(Top());
  // One voxel goes at once and one after half a second; a third would need a full second.
  hands.Tap(GamepadButton::East, 0.7);
  EXPECT_EQ(VoxelCount(), towerSize - 2);
}

TEST_F(Cursor, PansAtTheEdgeAndFadesWhenIdle) {
  game.LoadSample("village");
  StartAt({640, 360});
  hands.Set(GamepadAxis::LeftX, 1);
  game.Wait(0.5);
  // Half a second of full stick has not yet panned the view; the cursor has to reach the edge
  // first.
  EXPECT_FLOAT_EQ(camera.panHexTargetX, 0.5f);
  game.Wait(1);
  EXPECT_TRUE(cursor.arrowState.targetBool());
  EXPECT_NE(camera.panHexTargetX, 0.5f);
  EXPECT_LT(cursor.position().x, 1280);

  hands.Set(GamepadAxis::LeftX, 0);
  EXPECT_FALSE(cursor.arrowState.targetBool());
  EXPECT_TRUE(cursor.visibleState.targetBool());
  game.Wait(2.1);
  EXPECT_FALSE(cursor.visibleState.targetBool());
}

}  // namespace
}  // namespace Isleforge
