/*
 * Plays keyboard and gamepad events into a whole test engine and reads the actions they drive,
 * then rebinds controls and restarts to see what was kept. A test sends an event, which runs a
 * frame, and then asks the player. Rebinding goes through `Listen`, after which the next fitting
 * press becomes the binding. Tests of the saved file share one machine between two engines, or put
 * a damaged file on the machine before the engine starts.
 */
#include "engine/input/InputMapping.h"

#include <gtest/gtest.h>

#include "engine/input/Remapper.h"
#include "support/TestEngine.h"

namespace Isleforge {
namespace {

using namespace HostEvent;
using Response = Remapper::ConflictResponse;

constexpr auto negative = InputPlayer::Direction::Negative;
constexpr const char* rebindingFile = "/data/Quaysmith/Bindings.json";

struct Controls : TestEngine {
  using TestEngine::TestEngine;

  // The frame makes the event visible. States that last one frame, such as pressed, must be read
  // before the next call.
  void Send(const Any& event) {
    host.Push(event);
    Frames(1);
  }

  /// What the action reads while the key is down.
  float Try(Key key, std::string_view action) {
    Send(KeyChange{key, true});
    // Read before the release is sent, as that runs a frame of its own.
    const float value = player.GetAxis(action);
    Send(KeyChange{key, false});
    return value;
  }

  // The name must be that of an existing action. An id of -1 says that there is no old binding.
  void Listen(std::string_view name, ControllerType controller, AxisRange range) {
    const int action = std::ranges::find(mapping.actions(), name, &InputAction::name)->id;
    const Binding* old = player.Map(controller, "Default").FindFor(action, range);
    remapper.Start(mapping, {action, controller, range, old ? old->id : -1});
  }

  void RebindForward(Key key) {
    Listen("Forward", ControllerType::Keyboard, AxisRange::Positive);
    EXPECT_EQ(Try(key, "Forward"), 0) << "the press that binds must not act";
  }

  InputMapping& mapping = runtime.Service<InputMapping>();
  InputPlayer& player = mapping.player();
  Remapper remapper;
};

TEST(InputMapping, SticksCountAsButtonsAndUnpluggingLetsGo) {
  Controls game;
  game.Send(GamepadPlug{1, true, "Pad"});
  game.Send(GamepadAxisChange{1, GamepadAxis::LeftY, -0.08f});
  // A slight lean of 0.08 does not count as held; the full one below does.
  EXPECT_FALSE(game.player.anyHeld());

  game.Send(GamepadAxisChange{1, GamepadAxis::LeftY, -1});
  EXPECT_TRUE(game.player.Pressed("Left Stick Y", negative));
  EXPECT_EQ(game.player.GetAxis("UiVertical"), 1) << "menus count downward";
  game.Frames(1);
  EXPECT_FALSE(game.player.anyPressed());

  game.Send(GamepadPlug{1, false, ""});
  EXPECT_TRUE(game.player.Released("UiVertical"));
  EXPECT_FALSE(game.player.anyHeld());
}

TEST(InputMapping, TheMenuKeyAnswersToEachOfItsNames) {
  Controls game;
  game.Send(GamepadPlug{1, true, "Pad"});
  const auto controlsOf = [&](std::string_view name) {
    const int action = std::ranges::find(game.mapping.actions(), name, &InputAction::name)->id;
    std::vector<std::string_view> controls;
    for (const ControllerMap& map : game.player.maps()) {
      for (const Binding& binding : map.bindings) {
        if (binding.actionId == action) controls.push_back(binding.control.name());
      }
    }
    return controls;
  };
  EXPECT_EQ(controlsOf("Toggle Menu"), (std::vector<std::string_view>{"Escape", "Start"}));
  for (const char* name : {"ToggleMenu", "MenuTuggle"}) {
    EXPECT_EQ(controlsOf(name), controlsOf("Toggle Menu")) << name;
    for (const Any& press :
         {Any(KeyChange{Key::Escape, true}), Any(GamepadButtonChange{1, GamepadButton::Start, true})}) {
      game.Send(press);
      EXPECT_TRUE(game.player.Pressed(name)) << name;
      // Both controls are let go whichever was pressed, so the next round starts with a fresh
      // press.
      game.Send(KeyChange{Key::Escape, false});
      game.Send(GamepadButtonChange{1, GamepadButton::Start, false});
    }
  }
}

TEST(InputMapping, AControlHeldWhileItsMapComesBackWaitsForTheNextPress) {
  Controls game;
  game.player.SetMapsEnabled(false, "UI");
  game.Send(KeyChange{Key::Return, true});
  game.player.SetMapsEnabled(true, "UI");
  game.Frames(1);
  // Return was down before the map came back, so it does not submit until it has been let go and
  // pressed again.
  EXPECT_FALSE(game.player.Held("UiSubmit"));
  game.Send(KeyChange{Key::Return, false});
  EXPECT_EQ(game.Try(Key::Return, "UiSubmit"), 1);
}

TEST(Remapper, AnswersAConflictAsItIsTold) {
  struct Case {
    Response response;
    float forward, undo;
  };
  // Z belongs to Change State at first. Cancel leaves it there, Replace moves it, and Add lets it
  // do both. W keeps Forward just where Z did not get it, hence `1 - c.forward` below.
  for (const Case& c : {Case{Response::Cancel, 0, 1}, Case{Response::Replace, 1, 0}, Case{Response::Add, 1, 1}}) {
    Controls game;
    game.remapper.onConflict.Add([&](Response& response) { response = c.response; });
    game.RebindForward(Key::Z);
    EXPECT_FALSE(game.remapper.listening());
    EXPECT_EQ(game.Try(Key::Z, "Forward"), c.forward);
    EXPECT_EQ(game.Try(Key::Z, "Change State"), c.undo);
    EXPECT_EQ(game.Try(Key::W, "Forward"), 1 - c.forward);
  }
}

TEST(Remapper, TakesAWholeAxisByEitherHalf) {
  Controls game;
  game.Send(GamepadPlug{1, true, "Pad"});
  game.player.SetMapsEnabled(false, "UI");
  game.Listen("Zoom", ControllerType::Gamepad, AxisRange::Full);
  game.Send(GamepadButtonChange{1, GamepadButton::LeftStick, true});
  EXPECT_TRUE(game.remapper.listening()) << "a lone button is no axis";
  // The first press binds the axis, the release ends it, and the second press acts, with Left as
  // the negative half.
  for (const bool down : {true, false, true}) game.Send(GamepadButtonChange{1, GamepadButton::Left, down});
  EXPECT_EQ(game.player.GetAxis("Zoom"), -1);
}

TEST(Remapper, GivesUpAtItsTimeOut) {
  Controls game;
  game.remapper.timeout = 1;
  game.Listen("Add", ControllerType::Keyboard, AxisRange::Positive);
  game.Wait(0.9);
  EXPECT_TRUE(game.remapper.listening());
  game.Wait(0.2);
  EXPECT_FALSE(game.remapper.listening());
}

// Each round lets one more file operation through before the rest fail, beginning with none, until
// a save succeeds whole. That way each step of the write is once the first to fail.
TEST(RebindingFile, KeepsTheOldOrTheNewBindingWhereverAWriteDies) {
  for (int passing = 0;; ++passing) {
    TestMachine machine;
    {
      // This engine is gone before the second one starts, so the machine is all that passes
      // between them.
      Controls game(machine);
      game.RebindForward(Key::I);
      game.mapping.SaveRebindings();
      game.RebindForward(Key::O);
      machine.files.FailAfter(passing, MemoryFileSystem::forever);
      game.mapping.SaveRebindings();
    }
    machine.files.StopFailing();
    const bool failed = machine.files.failureCount() > 0;
    Controls restarted(machine);
    EXPECT_EQ(restarted.Try(failed ? Key::I : Key::O, "Forward"), 1);
    EXPECT_EQ(restarted.Try(Key::W, "Forward"), 0);
    EXPECT_EQ(machine.log.Contains("could not be saved"), failed);
    if (!failed) break;
  }
}

TEST(RebindingFile, GivesTheDefaultsAndALogLineWhenDamaged) {
  // This entry is sound and comes before the damaged one, yet it must not take effect: one bad
  // entry drops the whole file.
  const std::string good = R"({"on": "keyboard", "action": "Forward", "control": "I"})";
  const auto after = [&](const char* entry) { return R"({"bindings": [)" + good + "," + entry + "]}"; };
  for (const std::string& text : {
           std::string(),
           std::string("\xff\xfe junk"),
           R"({"bindings": [)" + good,
           std::string(R"({"bindings": null})"),
           std::string(100000, '['),
           after("7"),
           after(R"({"on": "keyboard", "action": "Fly", "control": "O"})"),
           after(R"({"on": "mouse", "action": "Add", "control": "O"})"),
           after(R"({"on": "gamepad", "action": "Add", "control": "Triggers"})"),
       }) {
    TestMachine machine;
    machine.files.contents[rebindingFile] = ToBytes(text);
    Controls game(machine);
    EXPECT_TRUE(game.log.Contains("Using the default controls")) << text.substr(0, 200);
    EXPECT_EQ(game.Try(Key::W, "Forward"), 1);
    EXPECT_EQ(game.Try(Key::I, "Forward"), 0);
  }
}

}  // namespace
}  // namespace Isleforge
