/*
 * Checks how the camera turns its settings into a view. Pitch, yaw and zoom are shares from 0 to
 * 1, and the tests compare them with angles, with places on the screen and with the bytes kept in
 * a save. Look is used where the camera must be at rest before anything is measured.
 */
#include "engine/render/Camera.h"
#include "input/Table.h"

namespace Isleforge {
namespace {

using Orbit = Table;

TEST(OrbitalCamera, TurnsBeforeItsFirstStep) {
  OrbitalCamera camera;
  // Angles come in as degrees. A yaw of -400 wraps to 320, and 22 of the 88 degrees of pitch are a
  // quarter, which takes the pitch from 0.5 to 0.75.
  camera.RotateCamera({-400, 22});
  camera.SetRotationSpeed({0, 44});
  EXPECT_FLOAT_EQ(camera.rotationX, 0.75f);
  EXPECT_NEAR(camera.rotationY, 320.f / 360, 1e-5f);
  EXPECT_FLOAT_EQ(camera.rotationSpeedX, 0.5f);
}

TEST_F(Orbit, PitchRunsFromTheWaterToAlmostOverhead) {
  Look(0);
  EXPECT_NEAR(camera.cam->object().position().y, 0, 1e-3f);
  Look(1);
  EXPECT_NEAR(camera.cam->object().forward().y, -std::sin(88 * degToRad), 1e-5f);
  EXPECT_LT(glm::distance(OnScreen(At(towerSize / 2.f)), float2(640, 360)), 40);
}

TEST_F(Orbit, FramesTheWholeTownAtFullDistanceOnAnyScreen) {
  game.LoadSample("village");
  for (const int2& size : {int2(1280, 720), int2(720, 1280)}) {
    game.host.Resize(size);
    camera.zoomTarget = 1;
    Look(0.5f);
    for (const Corner& corner : editor.graph.corners()) {
      EXPECT_TRUE(Rect({0, 0}, size).Contains(OnScreen(corner.object().position())));
    }
  }
}

TEST_F(Orbit, TheViewIsKeptWithTheTown) {
  camera.zoomTarget = 1;
  camera.rotationX = 0.5f;
  camera.rotationY = 0.999f;
  SaveData town;
  game.world.PopulateSaveData(town, nullptr);
  // Shares are cut down to bytes, not rounded: 0.5 * 255 = 127.5 gives 127 and 0.999 * 255 = 254.7
  // gives 254. The order is pitch, yaw, zoom.
  EXPECT_EQ(town.cam, (SaveData::Cam{127, 254, 255}));

  town.cam = {51, 102, 0};
  game.Load(town);
  // 102 / 255 = 0.4.
  EXPECT_FLOAT_EQ(camera.rotationY, 0.4f);
  EXPECT_FLOAT_EQ(camera.cam->fieldOfView, 35);
}

TEST_F(Orbit, ARightDragKeepsTheTownUnderThePointer) {
  game.LoadSample("village");
  camera.snap = true;
  hands.MoveTo({640, 360});
  // The depth is the camera's own distance, so the point held is as far away as the one it
  // circles.
  const float3 held = camera.cam->ScreenToWorldPoint({640, 360, camera.currentDist});
  hands.Set(MouseButton::Right, true);
  hands.SlideTo({780, 360});
  game.Frames(2);
  EXPECT_LT(glm::distance(OnScreen(held), float2(780, 360)), 8);
}

TEST_F(Orbit, MovingOverOpenWaterTakesTheGridAlong) {
  editor.UndoAll();
  game.Settle();
  const int3 before = editor.graph.bounds.c0;
  hands.Tap(Key::W, 3);
  game.Wait(1);
  game.Settle();
  EXPECT_GT(glm::length(float3(editor.graph.bounds.c0 - before)), 300);
  // A click that still builds shows that the grid has come along to where the camera now looks.
  hands.Click({640, 360});
  EXPECT_EQ(VoxelCount(), 1);
}

}  // namespace
}  // namespace Isleforge
