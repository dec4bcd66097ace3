/*
 * Throws random events from mouse, keys, fingers and gamepad at the game and checks after each
 * round that nothing is left pressed, dragged or open. A round is 150 events with a few clicks and
 * taps between them, followed by LetGo, which releases whatever may still be held. The random
 * numbers come from one generator with a fixed seed, so a failing run can be repeated.
 */
#include <random>

#include "input/Table.h"
#include "input/Toucher.h"

namespace Isleforge {
namespace {

using namespace HostEvent;

// F1 is the one key here that opens something, the control legend, and LetGo closes it again.
constexpr Key keys[] = {Key::W, Key::A, Key::E, Key::R, Key::F, Key::Z, Key::Y, Key::V, Key::Digit4, Key::F1};
constexpr int fingerCount = 3;
constexpr int mouseButtonCount = 3;

/// Every hand at once, at random, in the middle of the screen and with the menus left shut.
struct RandomPlay : Table {
  int Below(int count) { return static_cast<int>(random() % count); }
  // Below(1001) yields 0 to 1000, so both low and high can come up.
  float Between(float low, float high) { return Lerp(low, high, static_cast<float>(Below(1001)) / 1000); }
  float2 Point() { return {Between(400, 880), Between(160, 560)}; }

  Any Event() {
    // One event in three presses; the others release, so few things are held at once. For the
    // gamepad plug it is the other way round.
    const bool down = Below(3) == 0;
    switch (Below(8)) {
      case 0: return MouseMove{Point()};
      case 1: return MouseButtonChange{MouseButton(Below(mouseButtonCount)), down};
      case 2: return Wheel{{0, Between(-3, 3)}};
      case 3: return KeyChange{keys[Below(std::size(keys))], down};
      case 4: return Finger{Below(fingerCount), TouchPhase(Below(5)), Point()};
      case 5: return GamepadButtonChange{Hands::gamepadId, GamepadButton(Below(4)), down};
      case 6: return GamepadAxisChange{Hands::gamepadId, GamepadAxis(Below(4)), down ? Between(-1, 1) : 0};
      default: return GamepadPlug{Hands::gamepadId, !down, "Gamepad"};
    }
  }

  void LetGo() {
    // A stick still tilted could take control back from the mouse, so the gamepad goes first.
    hands.Unplug();
    for (const Key key : keys) hands.Set(key, false);
    for (int i = 0; i < mouseButtonCount; ++i) hands.Set(MouseButton(i), false);
    for (int i = 0; i < fingerCount; ++i) hands.Send(Finger{i, TouchPhase::Ended, Point()});
    // F1 has been released with the other keys by now, so this tap is a fresh press that shuts the
    // legend.
    if (HasAny(ui.menuState, MenuState::ControlLegend)) hands.Tap(Key::F1);
    // Moving the mouse brings back mouse mode, which the caller asserts.
    hands.SlideTo(Point());
    game.Wait(1);
  }

  std::mt19937 random{1};
};

TEST_F(RandomPlay, LeavesNothingStuck) {
  for (int round = 0; round < 4; ++round) {
    for (int step = 0; step < 150; ++step) {
      hands.Send(Event());
      game.Frames(Below(4));
      if (Below(8) == 0) hands.Click(Point());
      if (Below(8) == 0) hands.Tap(GamepadButton::South, Between(0, 0.5f));
    }
    LetGo();
    // Asserted, not expected: a round that starts from a stuck state would tell nothing.
    ASSERT_EQ(ui.menuState, MenuState::MouseAndTouch);
    ASSERT_FALSE(clicker.dragging || clicker.bobbing || clicker.pointerPressed || clicker.aboutToRemove);
    ASSERT_EQ(ui.object().GetInChildren<Toucher>()->state, Toucher::State::Idle);
    ASSERT_TRUE(std::isfinite(glm::length(camera.cam->object().position())));
  }
  EXPECT_GT(editor.maker.actionId, 10) << "some of it should have been edits";
}

}  // namespace
}  // namespace Isleforge
