/*
 * Boots the game on an SDL host with an off-screen window and then drives it by stepping the
 * runtime. The constructor's order matters: the host takes its folders before the runtime is built
 * on it, and the world and interface pointers are fetched only once stepping has brought them into
 * being. They belong to the game, not to the fixture.
 */
#include "play/SdlGame.h"

#include "app/Scenes.h"
#include "graph/Graph.h"
#include "ui/overlays/Dim.h"
#include "world/BootMaster.h"
#include "world/WorldMaster.h"

namespace Isleforge {

SdlGame::SdlGame() {
  // A window off screen never has the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  host = std::make_unique<SdlHost>("Quaysmith", SdlWindow::Kind::OffScreen);
  host->assetFolder = machine.host.assetFolder;
  host->persistentDataFolder = machine.host.persistentDataFolder;
  host->systemLanguage = "en";
  runtime.emplace(Seams{machine.clock, *host, *machine.device, machine.files});
  runtime->drawing = false;
  StartGame(*runtime);
  RunUntil([] { return BootMaster::instance->worldMaster != nullptr; });
  world = BootMaster::instance->worldMaster;
  ui = world->uiMaster;
  RunUntil([this] { return !world->isDimmed; });
  Settle();
}

void SdlGame::TearDown() { EXPECT_EQ(machine.log.errors, std::vector<std::string>{}); }

void SdlGame::Frames(int count) {
  for (int i = 0; i < count; ++i) runtime->Step();
}

// Rounds down to whole frames, so a wait shorter than one frame steps nothing.
void SdlGame::Wait(double seconds) { Frames(static_cast<int>(seconds / machine.clock.frameStep)); }

void SdlGame::RunUntil(FunctionRef<bool()> reached) {
  // The condition is asked before each step, so one that already holds costs no frame.
  for (int framesLeft = 20000; !reached(); runtime->Step()) {
    if (--framesLeft == 0) throw std::runtime_error("The game never got there");
  }
}

void SdlGame::Settle() {
  RunUntil([this] { return world->state == WorldMaster::State::Done && ui->dim->alphaState.current() == 0; });
  Wait(1);
}

int SdlGame::VoxelCount() const {
  SaveData town;
  world->graph->Save(town);
  return static_cast<int>(town.voxels.size());
}

}  // namespace Isleforge
