/*
 * Starts the game on a test engine and puts towns into it, each time running frames until the
 * world reports that its work is done.
 */
#include "support/TestGame.h"

#include <stdexcept>

#include "app/Scenes.h"
#include "engine/host/Assets.h"
#include "world/BootMaster.h"

namespace Isleforge {

WorldMaster& TestGame::Boot() {
  StartGame(runtime);
  RunUntil([] {
    // The hub may still be null here, so it is looked up anew before each frame.
    const WorldMaster* hub = BootMaster::instance->worldMaster;
    return hub && !hub->isDimmed && hub->state == WorldMaster::State::Done;
  });
  return *BootMaster::instance->worldMaster;
}

void TestGame::Settle() {
  RunUntil([this] { return world.state == WorldMaster::State::Done; });
}

void TestGame::Load(const SaveData& town) {
  world.Load(town);
  Settle();
}

void TestGame::LoadSample(std::string_view name) {
  if (!world.Load(SampleText(name))) throw std::runtime_error("The sample town does not decode");
  Settle();
}

std::string SampleText(std::string_view name) {
  std::string text = ReadWholeFile(DataPath(fmt::format("towns/{}.txt", name)));
  // If the text is nothing but line ends, npos + 1 wraps to 0 and all of it is erased.
  return text.erase(text.find_last_not_of("\r\n") + 1);
}

}  // namespace Isleforge
