/*
 * Checks how the scripted host hands out queued input over successive polls, and how the file
 * dialog runs an outside program. The input tests push events and look at the state after each
 * `Poll`, which stops early rather than let one event hide another. The dialog test puts its own
 * small script in the program's place.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/host/ZenityDialog.h"
#include "support/TestEngine.h"

namespace Isleforge {
namespace {

namespace fs = std::filesystem;

TEST(InputQueue, ClicksThatArriveTogetherAreEachSeenWhereTheyHappened) {
  ScriptedHost host;
  for (const float x : {10.f, 20.f}) {
    host.Push(HostEvent::MouseMove{{x, 0}});
    host.Push(HostEvent::MouseButtonChange{MouseButton::Left, true});
    host.Push(HostEvent::MouseButtonChange{MouseButton::Left, false});
  }
  std::string seen;
  for (int frame = 0; frame < 5; ++frame) {
    host.Poll();
    const ButtonState left = host.input.mouseButtons[MouseButton::Left];
    seen += fmt::format("{}{} ", left.pressed ? "down" : left.released ? "up" : "rest", host.input.mousePosition.x);
  }
  // A poll that took in all six events would show neither click. Instead the second move waits
  // until the release at 10 has been seen.
  EXPECT_EQ(seen, "down10 up10 down20 up20 rest20 ");
}

TEST(InputQueue, AKeyIsSeenWithTheModifierThatWasHeldForIt) {
  ScriptedHost host;
  host.Push(HostEvent::KeyChange{Key::LeftControl, true});
  host.Poll();
  host.Push(HostEvent::KeyChange{Key::Z, true});
  host.Push(HostEvent::KeyChange{Key::LeftControl, false});
  host.Poll();
  EXPECT_TRUE(host.input.keys[Key::Z].pressed && host.input.keys[Key::LeftControl].held);
  host.Poll();
  EXPECT_TRUE(host.input.keys[Key::LeftControl].released);
}

TEST(InputQueue, FingersTakeTheSmallestFreeNumber) {
  ScriptedHost host;
  const auto idsAfter = [&](int64_t finger, TouchPhase phase) {
    host.Push(HostEvent::Finger{finger, phase, {5, 5}});
    host.Poll();
    std::string ids;
    for (const Touch& touch : host.input.touches) ids += std::to_string(touch.fingerId);
    return ids;
  };
  EXPECT_EQ(idsAfter(900, TouchPhase::Began), "0");
  EXPECT_EQ(idsAfter(77, TouchPhase::Began), "01");
  EXPECT_EQ(idsAfter(900, TouchPhase::Ended), "01");
  // An ended touch stays listed for its last poll, then frees number 0 for finger 901. The list
  // keeps the order of arrival, so 77 with its number 1 comes first.
  EXPECT_EQ(idsAfter(901, TouchPhase::Began), "10");
}

TEST(ZenityDialog, PassesItsArgumentsUntouchedAndCopesWithoutTheProgram) {
  const fs::path folder = fs::path(testing::TempDir()) / fmt::format("dialog-{}", getpid());
  fs::create_directories(folder);
  const std::string oldPath = std::getenv("PATH");
  // With this folder as the whole path, no installed program is found.
  setenv("PATH", folder.c_str(), 1);
  const FileDialog question{.title = "Save", .folder = "/a b", .defaultName = "$(x);.obj"};
  EXPECT_EQ(ZenityDialog::Open(question), nullptr);

  using Answer = std::optional<fs::path>;
  // The first script prints its third argument without the prefix. A shell in between would have
  // expanded `$(x)` and cut the name at the semicolon.
  for (const auto& [script, answer] :
       {std::pair<const char*, Answer>{"echo \"${3#--filename=}\"", "/a b/$(x);.obj"}, {"exit 1", std::nullopt}}) {
    std::ofstream(folder / "zenity") << "#!/bin/sh\n" << script << "\n";
    fs::permissions(folder / "zenity", fs::perms::owner_all);
    const auto dialog = ZenityDialog::Open(question);
    while (!dialog->Poll()) std::this_thread::yield();
    EXPECT_EQ(dialog->answer, answer);
  }
  setenv("PATH", oldPath.c_str(), 1);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace Isleforge
