/*
 * Drives the mouse over the tower and checks both halves of its work: what the pointer is found to
 * be over, and what a press, a drag or a release then does. The first tests read hover, which
 * names a source voxel and the place an added one would go. The later ones go through clicker,
 * whose action depends on the button, on how long it is held and on whether the pointer travelled.
 * Edits are judged by the voxel count, and the last test covers the change between mouse and
 * gamepad.
 */
#include "engine/audio/AudioSource.h"
#include "input/HoverHightlight.h"
#include "input/InputModeManager.h"
#include "input/Table.h"

namespace Isleforge {
namespace {

using Mouse = Table;

TEST_F(Mouse, EachSideFaceLeadsToTheNeighbourAcrossIt) {
  camera.rotationX = 0.1f;
  for (const int2& neighbour : editor.Neighbours(tower)) {
    const float3 outward = editor.graph.FindCorner(neighbour)->object().position() - At(0);
    // The camera is turned to look against outward, so the face towards this neighbour is in view.
    // Yaw is counted in whole turns: for outward along +x atan2 gives -pi/2, which is -0.25 of a
    // turn, the same direction as 0.75.
    camera.rotationY = Mod(std::atan2(-outward.x, -outward.z) / (2 * pi), 1.f);
    game.Frames(1);
    // Half of outward is the middle between the two vertices, where the side face stands.
    hands.MoveTo(OnScreen(At(1.3f) + outward / 2.f));
    EXPECT_EQ(hover.dstHexPosHeight(), int3(neighbour, 1));
    EXPECT_TRUE(hover.validAdd);
    EXPECT_TRUE(hover.srcVert.GetQuad(hover.side).ContainsVert(neighbour));
  }
}

TEST_F(Mouse, TheUndersideOfAnOverhangLeadsBelowIt) {
  const int2 ledge = editor.Neighbours(tower)[0];
  const float3 foot = editor.graph.FindCorner(ledge)->object().position();
  editor.maker.AddAt(ledge, towerSize - 1, VoxelType::Green);
  game.Settle();
  const float3 outward = foot - At(0);
  camera.rotationY = Mod(std::atan2(-outward.x, -outward.z) / (2 * pi), 1.f);
  Look(0);
  // Low as the camera is, only the far half of the underside shows.
  hands.MoveTo(OnScreen(foot - Normalized(outward) * 0.3f + Axis::up * (towerSize - 1.18f)));
  EXPECT_TRUE(hover.vertical());
  EXPECT_EQ(hover.srcHexPosHeight(), int3(ledge, towerSize - 1));
  EXPECT_EQ(hover.dstHexPosHeight(), int3(ledge, towerSize - 2));
  EXPECT_TRUE(hover.validAdd);
}

TEST_F(Mouse, ASideFaceWithNoNeighbourOffersNoAdd) {
  std::vector<Square*> squares;
  // Without squares the corner has no neighbour across any side. The list is swapped back as soon
  // as the pointer has been placed.
  std::swap(squares, editor.graph.FindCorner(tower)->squares);
  hands.MoveTo(OnScreen(At(1)));
  std::swap(squares, editor.graph.FindCorner(tower)->squares);
  EXPECT_TRUE(hover.validRemove);
  EXPECT_FALSE(hover.validAdd);
}

TEST_F(Mouse, TheMarkOnWaterLeavesOutAQuadThatMissesTheVertex) {
  hands.MoveTo(Water());
  ASSERT_EQ(hover.srcHeight, -1);
  HoverHightlight& mark = *game.world.hoverHightlight;
  mark.Draw();
  const int quads = hover.srcVert.quadCount;
  // Four mesh vertices are drawn for each quad around the vertex. With five quads that is 20, and
  // 16 once one of them has been moved away.
  EXPECT_EQ(mark.mesh->vertexCount(), 4 * quads);
  Quad elsewhere = hover.srcVert.GetQuad(0);
  for (int2& corner : elsewhere.v) corner += int2(1000, 0);
  hover.srcVert.SetQuad(0, elsewhere);
  mark.Draw();
  EXPECT_EQ(mark.mesh->vertexCount(), 4 * (quads - 1));
}

TEST_F(Mouse, TheSkyAndTheHorizonOfferNothing) {
  Look(0);
  // Quarter-pixel steps make 2880 rays, so some run almost level with the water. An error logged
  // by one of them fails the test in TearDown; the expectation reads what the last one left.
  for (float y = 0; y < 720; y += 0.25f) hover.SetHover({100, y}, 0);
  EXPECT_FALSE(hover.validAdd || hover.validRemove);
}

TEST_F(Mouse, ThePressDecidesByItsButtonAndLength) {
  struct Case {
    MouseButton button;
    double seconds;
    int added;
    VoxelType color;
  };
  for (const Case& c :
       {Case{MouseButton::Left, 0.2, 1, VoxelType::Red}, Case{MouseButton::Left, 0.3, -1, VoxelType::Red},
        Case{MouseButton::Left, 1.6, 0, VoxelType::Green}, Case{MouseButton::Right, 0, -1, VoxelType::Red},
        Case{MouseButton::Middle, 0, 0, VoxelType::Green}}) {
    SCOPED_TRACE(c.seconds);
    // Starts from red, so that picking the tower's green shows as a change.
    clicker.SelectColor(0);
    hands.Click(Top(), c.button, c.seconds);
    EXPECT_EQ(VoxelCount(), towerSize + c.added);
    EXPECT_EQ(clicker.currentVoxelType, c.color);
    EXPECT_FALSE(clicker.pressSource->isPlaying());
    // Only an edit is undone. After a colour pick, Undo would take a voxel off the tower itself.
    if (c.added != 0) editor.maker.Undo();
    game.Wait(1);
  }
}

TEST_F(Mouse, ASlowFrameDoesNotTurnAClickIntoARemoval) {
  hands.MoveTo(Top());
  hands.Set(MouseButton::Left, true);
  game.Wait(0.1);
  // The release comes in a frame of 0.4 s, which brings the press to about 0.5 s. That is longer
  // than the 0.3 s that removes a voxel, yet the button was seen down for only 0.1 s.
  game.machine.clock.frameStep = 0.4;
  hands.Set(MouseButton::Left, false);
  EXPECT_EQ(VoxelCount(), towerSize + 1);
}

TEST_F(Mouse, ARemovedVoxelCannotBeRemovedOrPickedAgain) {
  hands.MoveTo(Top());
  EXPECT_TRUE(clicker.RemoveClick());
  // No frame runs between these calls, so the removal itself has to make the hover invalid.
  EXPECT_FALSE(clicker.RemoveClick());
  EXPECT_FALSE(clicker.ColorPick());
  EXPECT_EQ(VoxelCount(), towerSize - 1);
}

TEST_F(Mouse, BeingSwitchedOffEndsThePressAndTheDrag) {
  hands.MoveTo(Top());
  hands.Set(MouseButton::Left, true);
  game.Wait(0.5);
  EXPECT_TRUE(clicker.pressSource->isPlaying());
  hands.SlideTo(Top() + float2(50, 0));
  ASSERT_TRUE(clicker.dragging);

  hands.Tap(GamepadButton::LeftStick);
  EXPECT_FALSE(clicker.enabled());
  EXPECT_FALSE(clicker.pressSource->isPlaying());
  // The button comes up while the clicker is off. The one voxel added in the end belongs to the
  // new click, not to the old press.
  hands.Set(MouseButton::Left, false);
  hands.Click(Top());
  EXPECT_EQ(VoxelCount(), towerSize + 1);
}

TEST_F(Mouse, ADragFlicksOnlyIfItEndsInMotion) {
  // The drag that rests comes first; speed left over from a flick could disturb the yaw measured
  // in the next pass.
  for (const double rest : {0.3, 0.0}) {
    hands.MoveTo({400, 200});
    hands.Set(MouseButton::Left, true);
    const float yaw = camera.rotationY;
    hands.SlideTo({760, 200});
    EXPECT_NEAR((camera.rotationY - yaw) * 360, 65, 0.1f) << "half the short side";
    game.Wait(rest);
    hands.Set(MouseButton::Left, false);
    EXPECT_EQ(camera.rotationSpeedY > 0.5f, rest == 0);
  }
  EXPECT_EQ(VoxelCount(), towerSize);
}

TEST_F(Mouse, ADragWithTwoButtonsEndsWithoutAClick) {
  hands.MoveTo(Top() - float2(20, 0));
  for (const bool down : {true, false}) {
    // Both buttons go down before the slide and come up after it, one after the other. Neither
    // release may count as a click.
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right}) hands.Set(button, down);
    hands.SlideTo(Top());
  }
  EXPECT_EQ(VoxelCount(), towerSize);
}

TEST_F(Mouse, TheFillRegionFollowsTheHouse) {
  hands.MoveTo(Top());
  // Iterate is called until it reports no more work, so the region is complete before it is
  // filled.
  while (hover.Iterate()) {
  }
  clicker.currentVoxelType = VoxelType::Blue;
  clicker.BucketClick();
  EXPECT_EQ(editor.graph.FindVoxel(tower, 1)->type, VoxelType::Blue);
  clicker.BulldozeClick();
  EXPECT_EQ(VoxelCount(), 1);
  editor.maker.Undo();
  EXPECT_EQ(VoxelCount(), towerSize);
}

TEST_F(Mouse, GivesWayToADeliberateStickAndComesBackWhenMoved) {
  hands.MoveTo({300, 300});
  hands.Set(GamepadAxis::RightX, 0.3f);
  EXPECT_EQ(ui.menuState, MenuState::MouseAndTouch);
  // The stick takes over somewhere between 0.3 and 0.34, so a slight drift leaves the mouse in
  // charge.
  hands.Set(GamepadAxis::RightX, 0.34f);
  EXPECT_EQ(ui.menuState, MenuState::Gamepad);
  hands.Set(GamepadAxis::RightX, 0);
  // A pointer left of the window does not take control back.
  hands.MoveTo({-20, 300});
  EXPECT_EQ(ui.menuState, MenuState::Gamepad);
  hands.MoveTo({300, 300});
  EXPECT_EQ(ui.menuState, MenuState::MouseAndTouch);
}

}  // namespace
}  // namespace Isleforge
