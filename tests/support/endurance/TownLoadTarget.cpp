/*
 * Turns a string of bytes into town records and drives the world's load with them, checking its
 * state after each full load. `Script` reads one town at a time from a shared view of unread
 * bytes, so operands and commands must be taken strictly in order. `Feed` begins and abandons the
 * earlier towns, brings the last one to rest, plays on it and empties the world for the next
 * input.
 */
#include "support/endurance/TownLoadTarget.h"

#include "graph/Graph.h"
#include "persistence/TextSaveSystem.h"
#include "support/Hands.h"
#include "support/endurance/Require.h"

namespace Isleforge {
namespace {

using Command = TownLoadTarget::Command;

/// Past its end the input reads as zeros.
class Script {
 public:
  explicit Script(ByteView input) : unread(input) {}

  bool ended() const { return unread.empty(); }

  uint8_t Byte() {
    if (ended()) return 0;
    // The old view is returned while `unread` already starts one byte further on, so a read always
    // consumes its byte.
    return std::exchange(unread, unread.subspan(1)).front();
  }

  /// Up to an `Interrupt`, or the end.
  SaveData ReadTown() {
    SaveData town;
    while (!ended()) {
      const auto command = Command(Byte() % static_cast<int>(Command::Count));
      if (command == Command::Interrupt) break;
      Obey(command, town);
    }
    return town;
  }

 private:
  // The byte is signed, so 255 is a step of -1. Adding in 64 bits keeps a step past the largest
  // coordinate from being signed overflow.
  int32_t Step(int32_t from) { return static_cast<int32_t>(int64_t{from} + static_cast<int8_t>(Byte())); }

  int32_t Word() {
    uint32_t word = 0;
    // The lowest byte comes first: 1, 2, 0, 0 make 513.
    for (int shift = 0; shift < 32; shift += 8) word |= uint32_t{Byte()} << shift;
    return static_cast<int32_t>(word);
  }

  static void AddVoxel(SaveData& town, SaveData::V voxel) {
    town.voxels.push_back(voxel);
    if (!town.corners.empty()) ++town.corners.back().count;
  }

  void Obey(Command command, SaveData& town) {
    const SaveData::C last = town.corners.empty() ? SaveData::C{} : town.corners.back();
    switch (command) {
      case Command::NearCorner: return town.corners.push_back({Step(last.x), Step(last.y), 0});
      case Command::FarCorner: return town.corners.push_back({Word(), Word(), 0});
      case Command::Voxel: return AddVoxel(town, {Byte(), Byte()});
      case Command::Stack: {
        const uint8_t type = Byte();
        // Goes on above the last voxel if the last corner has any: after height 3, two more get 4
        // and 5. A fresh corner starts at 0, and past 255 the height wraps to 0.
        uint8_t height = last.count > 0 && !town.voxels.empty() ? town.voxels.back().h + 1 : 0;
        for (int left = Byte(); left > 0; --left) AddVoxel(town, {type, height++});
        return;
      }
      case Command::Miscount:
        if (!town.corners.empty()) town.corners.back().count = Step(last.count);
        return;
      case Command::View:
        town.cam = {Byte(), Byte(), Byte()};
        town.sun = {Byte(), Byte()};
        return;
      default: return;
    }
  }

  ByteView unread;
};

}  // namespace

TownLoadTarget::TownLoadTarget() {
  game.machine.clock.frameStep = 0.1;
  Load({});
}

void TownLoadTarget::Feed(ByteView input) {
  game.log.Clear();
  Script script(input);
  SaveData town = script.ReadTown();
  // A town cut off by an `Interrupt` is loaded for a few steps, possibly none, before the next
  // replaces it. If the input ends there, that town gets the full load below instead.
  while (!script.ended()) {
    game.world.Load(town);
    for (int steps = script.Byte(); steps > 0; --steps) game.world.Iterate();
    town = script.ReadTown();
  }
  Load(town);
  Play();
  Load({});
  RequireNone(CheckTownIsGone(game.world));
  // That one is the due of a block which the records hold twice.
  std::erase_if(game.log.errors, [](const std::string& error) { return error.starts_with("Voxel already exists"); });
  RequireNone(game.log.errors);
}

void TownLoadTarget::Load(const SaveData& town) {
  game.world.Load(town);
  // The rest of the rebuild only draws grid out to the horizon, and would take most of the time.
  game.RunUntil([this] { return game.world.state >= WorldMaster::State::GridBits; });
  RequireNone(CheckTownAtRest(game.world));
}

/// Whatever did load can be built on, and shared.
void TownLoadTarget::Play() {
  Hands(game).Click(float2(game.host.display.size) / 2.f);
  game.RunUntil([this] { return game.world.state >= WorldMaster::State::GridBits; });
  RequireNone(CheckTownAtRest(game.world));

  SaveData shown, shared;
  game.world.graph->Save(shown);
  TextSaveSystem::LoadFromString(game.world.GetSaveString(), shared.corners, shared.voxels);
  // A town without voxels is not compared.
  Require(shown.voxels.empty() || shared == shown, "The town's text is another town");
}

}  // namespace Isleforge
