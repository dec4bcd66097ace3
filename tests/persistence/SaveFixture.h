#pragma once

#include <gmock/gmock.h>

#include "app/Scenes.h"
#include "persistence/SaveSystem.h"
#include "persistence/files/SaveFiles.h"
#include "support/TownEditor.h"
#include "world/BootMaster.h"

namespace Isleforge {

/// A machine whose stored files a test can lay out and look at, and on which it starts and quits the game.
class SaveTest : public testing::Test {
 protected:
  static inline const std::filesystem::path folder = "/data/Quaysmith/storage";

  SaveTest() { machine.clock.frameStep = 0.1; }

  /// A single column: the number of its voxels tells the towns of a test apart.
  static SaveData Tower(int voxelCount, int64_t writeTime = 0) {
    SaveData town{.lastWriteTime = writeTime, .corners = {{0, 9, voxelCount}}};
    for (int h = 0; h < voxelCount; ++h) town.voxels.push_back({uint8_t(h == 0 ? 15 : 1), uint8_t(h)});
    return town;
  }

  void Put(const std::string& name, const SaveData& town) {
    disk[folder / name] = name.ends_with(".holm") ? EncodeXmlTown(town) : EncodeBinaryTown(town);
  }
  void PutLast(const std::string& name) {
    disk[folder / "Sett.ings"] = EncodeSettings({.version = 1, .lastSave = name});
  }
  void PutAsLast(const std::string& name, const SaveData& town) {
    Put(name, town);
    PutLast(name);
  }

  size_t StoredSize(const std::string& name) { return DecodeBinaryTown(disk.at(folder / name)).voxels.size(); }
  SettingsData StoredSettings() { return DecodeSettings(disk.at(folder / "Sett.ings")); }
  std::vector<size_t> StoredSizes() {
    std::vector<size_t> sizes;
    for (const auto& file : disk) {
      if (file.first.extension() == ".binholm") sizes.push_back(StoredSize(file.first));
    }
    return sizes;
  }

  /// Quits the game first, if it runs.
  void Start() {
    Quit();
    engine = &game.emplace(machine);
    Link();
  }

  /// Starts the game, but runs it only until `reached` holds.
  void StartUntil(FunctionRef<bool()> reached) {
    Quit();
    engine = &booting.emplace(machine);
    StartGame(engine->runtime);
    engine->RunUntil([] { return BootMaster::instance->worldMaster; });
    Link();
    engine->RunUntil(reached);
  }

  void Quit() {
    game.reset();
    booting.reset();
  }

  SaveData Shown() const {
    SaveData town;
    world->graph->Save(town);
    return town;
  }
  size_t ShownSize() const { return Shown().voxels.size(); }

  /// Adds a floor to a `Tower`.
  void Build() { ASSERT_TRUE(world->maker->AddAt({0, 9}, static_cast<int>(ShownSize()), VoxelType::Red)); }

  std::vector<std::string> Listed() const {
    std::vector<std::string> paths;
    for (int i = 0; i < saves->GetMetaSaveCount(); ++i) {
      if (saves->GetMetaSave(i).shouldBeVisible()) paths.push_back(saves->GetMetaSave(i).path);
    }
    EXPECT_EQ(std::ssize(paths), saves->validMetaSaveCount);
    return paths;
  }

  TestMachine machine;
  std::map<std::filesystem::path, Bytes>& disk = machine.files.contents;
  std::optional<TestGame> game;
  TestEngine* engine = nullptr;
  WorldMaster* world = nullptr;
  SaveSystem* saves = nullptr;

 private:
  void Link() {
    world = BootMaster::instance->worldMaster;
    saves = world->saveSystem;
  }

  std::optional<TestEngine> booting;
};

}  // namespace Isleforge
