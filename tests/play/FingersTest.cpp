/*
 * Feeds SDL finger events to the game and checks what they do to the town, the camera and the
 * menus. Each gesture is a series of events pushed into SDL's queue with frames run in between, so
 * timing decides what it means: a short touch adds a block, a long one removes it, and a moving
 * one turns the camera. Most tests also compare the block count with the one taken at the start,
 * to show that a gesture meant for something else did not build.
 */
#include "engine/canvas/text/Text.h"
#include "engine/render/Camera.h"
#include "input/OrbitalCamera.h"
#include "input/controls/ControlBinding.h"
#include "play/SdlGame.h"
#include "support/Hands.h"
#include "support/Menus.h"
#include "support/TestGame.h"

namespace Isleforge {
namespace {

constexpr float2 middle{640, 360};

struct Fingers : SdlGame {
  Fingers() {
    world->Load(SampleText("village"));
    Settle();
    blocks = VoxelCount();
  }

  // SDL wants fractions of the window with y counted from the top, while points here count from
  // the bottom. At a height of 720, y = 180 becomes 1 - 0.25 = 0.75.
  void Push(SDL_EventType type, int finger, float2 point) {
    const float2 fraction = point / float2(host->display.size);
    SDL_Event event{};
    event.tfinger = {.type = type, .touchId = 1, .fingerId = 100 + finger, .x = fraction.x, .y = 1 - fraction.y};
    SDL_PushEvent(&event);
  }

  void Touch(float2 point, double seconds) {
    Push(SDL_FINGERDOWN, 0, point);
    Wait(seconds);
    Push(SDL_FINGERUP, 0, point);
    Frames(3);
  }

  // The wait lets the menu settle before the next path is looked up, since its position is read at
  // that moment.
  void TapOn(UiPath path) {
    Touch(OnScreen(FindUi(path)), 0.1);
    Wait(1);
  }

  void OpenControls() {
    for (const UiPath path :
         {UiPath{"Side Menu", "Menu"}, {"Side Menu", "Sheet", "Settings"}, {"Settings Menu", "Controls"}})
      TapOn(path);
  }

  struct Stroke {
    float2 from, to;
  };

  /// One finger for each stroke, all at once; they rest before they are lifted.
  void Swipe(std::vector<Stroke> strokes, double rest = 0.5) {
    // All fingers are pushed before the one frame runs, so the game sees them move together.
    const auto pushAll = [&](SDL_EventType type, float t) {
      for (int i = 0; i < std::ssize(strokes); ++i) Push(type, i, Lerp(strokes[i].from, strokes[i].to, t));
      Frames(1);
    };
    pushAll(SDL_FINGERDOWN, 0);
    for (float step = 1; step <= 20; ++step) pushAll(SDL_FINGERMOTION, step / 20);
    Wait(rest);
    pushAll(SDL_FINGERUP, 1);
    Frames(2);
  }

  OrbitalCamera& camera = *ui->orbitalCamera;
  int blocks = 0;
};

TEST_F(Fingers, ATapAddsAndAHoldRemoves) {
  Touch(middle, 0.1);
  EXPECT_EQ(VoxelCount(), blocks + 1);
  Touch(middle, 0.6);
  EXPECT_EQ(VoxelCount(), blocks);
  Touch({20, 360}, 0.1);
  EXPECT_EQ(VoxelCount(), blocks) << "the screen's edge";
}

// All four events are queued before a single frame has run, so neither tap may swallow the other.
TEST_F(Fingers, TwoQuickTapsBothCount) {
  for (int tap = 0; tap < 2; ++tap) {
    Push(SDL_FINGERDOWN, 0, middle);
    Push(SDL_FINGERUP, 0, middle);
  }
  Frames(6);
  EXPECT_EQ(VoxelCount(), blocks + 2);
}

TEST_F(Fingers, OneOrbitsAndFlings) {
  const float yaw = camera.rotationY, pitch = camera.rotationX;
  Swipe({{middle, middle + float2(300, -60)}});
  // Rotation is kept in turns. Mod takes care of a wrap past 1, and 360 makes degrees of it.
  EXPECT_NEAR(Mod(camera.rotationY - yaw, 1.f) * 360, 45, 6);
  EXPECT_GT(camera.rotationX, pitch);
  EXPECT_LT(camera.rotationSpeedY, 0.001f);

  // Lifted without a rest, the finger leaves its speed to the camera; the rest above had let it
  // die away.
  Swipe({{middle, middle + float2(300, 0)}}, 0);
  EXPECT_GT(camera.rotationSpeedY, 0.1f);
  EXPECT_EQ(VoxelCount(), blocks);
}

TEST_F(Fingers, TwoPanAndPinch) {
  const float yaw = camera.rotationY, distance = camera.nonDollyDist;
  // The world point under the middle is remembered, and must follow the fingers' 150 pixels to the
  // right.
  const float3 held = camera.cam->ScreenToWorldPoint({middle, camera.currentDist});
  Swipe({{{540, 360}, {690, 360}}, {{740, 360}, {890, 360}}});
  EXPECT_NEAR(OnScreen(held).x, middle.x + 150, 20);
  EXPECT_NEAR(camera.nonDollyDist, distance, 0.01f);

  // The gap grows from 200 to 400 pixels, so the distance should halve.
  Swipe({{{540, 360}, {440, 360}}, {{740, 360}, {840, 360}}});
  EXPECT_NEAR(camera.nonDollyDist / distance, 0.5f, 0.08f);
  EXPECT_EQ(camera.rotationY, yaw);
  EXPECT_EQ(VoxelCount(), blocks);
}

TEST_F(Fingers, TwoAtOnePointLeaveTheZoomAlone) {
  // The gap is 0 throughout, which gives no ratio to zoom by.
  const float zoom = camera.zoomTarget;
  Swipe({{middle, {800, 360}}, {middle, {800, 360}}});
  EXPECT_NEAR(camera.zoomTarget, zoom, 0.001f);
}

TEST_F(Fingers, TapTheirWayToAListAndScrollItWithoutPressingItsRows) {
  const ControlBinding& screen = *FindUi({"Binding Screen"}).Get<ControlBinding>();
  OpenControls();
  ASSERT_TRUE(screen.openState.targetBool());
  const SceneObject& reset = FindUi({"Binding Screen", "Reset"});
  const float before = OnScreen(reset).y, yaw = camera.rotationY;
  Swipe({{{640, 200}, {640, 500}}});
  Wait(1);
  EXPECT_GT(OnScreen(reset).y, before + 100);
  EXPECT_FALSE(screen.buttonMapState);
  EXPECT_EQ(camera.rotationY, yaw);
  EXPECT_EQ(VoxelCount(), blocks) << "no tap went through to the town";
}

TEST_F(Fingers, ATapLetsAListeningRowGo) {
  const ControlBinding& screen = *FindUi({"Binding Screen"}).Get<ControlBinding>();
  OpenControls();
  TapOn({"Binding Screen", "Controls/KeyboardAndMouse"});
  TapOn({"Binding Screen", "Binding"});
  ASSERT_TRUE(screen.buttonMapState) << "it listens for a key or a mouse button";
  // The first Back only ends the listening and the screen stays; the second one leaves it.
  TapOn({"Binding Screen", "Back"});
  EXPECT_FALSE(screen.buttonMapState);
  EXPECT_EQ(screen.statusText->text(), "...");
  TapOn({"Binding Screen", "Back"});
  EXPECT_EQ(ui->menuState & ~MenuState::MouseAndTouch, MenuState::Settings);
}

}  // namespace
}  // namespace Isleforge
