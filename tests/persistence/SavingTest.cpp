/*
 * Plays whole sessions of the game against an in-memory disk: a test puts files there, starts,
 * edits, lets time or frames pass, and then decodes what was stored. Starting again on the same
 * disk shows what the next session would find. Storage can be made to fail after a chosen number
 * of operations, which places a failure at a chosen point of a save. The last test needs a real
 * process death, so it forks a child that saves to a scratch folder and kills it there.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/codecs/Image.h"
#include "engine/files/DiskFileSystem.h"
#include "persistence/SaveDataScripableObject.h"
#include "persistence/SaveFixture.h"
#include "support/ScratchFolder.h"
#include "ui/UiMaster.h"

namespace Isleforge {
namespace {

using namespace testing;
using Saving = SaveTest;

TEST_F(Saving, ATownNeverSavedBeforeComesBackWithItsCameraAndSun) {
  Start();
  EXPECT_EQ(Shown().voxels, world->defaultSaveData->defaultSaveData.voxels);
  SaveData town = Tower(2);
  town.cam = {200, 60, 30};
  town.sun = {180, 40};
  // Lets go of the current entry first, so the loaded town gets a file of its own.
  saves->MaybeSaveAndUnloadCurrent();
  game->Load(town);
  Build();

  Start();
  EXPECT_EQ(saves->bootState, SaveSystem::BootState::ValidLastSave);
  EXPECT_THAT(saves->currentMetaSave->path, MatchesRegex("Town[A-Za-z0-9]{16}\\.binholm"));
  EXPECT_EQ(DecodeJpeg(saves->currentMetaSave->saveData.bigJpg)->width, 512);
  SaveData now;
  world->PopulateSaveData(now, nullptr);
  // Two floors from the tower and one from Build.
  EXPECT_EQ(now.voxels.size(), 3u);
  EXPECT_EQ(now.cam, town.cam);
  EXPECT_EQ(now.sun, town.sun);
  EXPECT_EQ(saves->totalSaveGameCount, 2);
  EXPECT_THAT(machine.log.errors, IsEmpty());
}

TEST_F(Saving, AutosaveWaitsTenSecondsAndKeepsTheFilesForm) {
  PutAsLast("old.holm", Tower(1));
  Start();
  Build();
  const auto stored = [&] { return DecodeXmlTown(disk[folder / "old.holm"]).voxels.size(); };
  engine->Wait(9);
  EXPECT_EQ(stored(), 1u);
  engine->Wait(2);
  EXPECT_EQ(stored(), 2u);
  // The town and the settings: saving must not add a second copy in the binary form.
  EXPECT_EQ(disk.size(), 2u);
}

// Building once a second would postpone a save timed from the latest change forever. After 14
// seconds the file still holds one floor; by second 16 it must hold more than 14.
TEST_F(Saving, SteadyEditingIsSavedFifteenSecondsAfterItsFirstChange) {
  PutAsLast("old.binholm", Tower(1));
  Start();
  const auto editFor = [&](int seconds) {
    for (int second = 0; second < seconds; ++second) {
      Build();
      engine->Wait(1);
    }
  };
  editFor(14);
  EXPECT_EQ(StoredSize("old.binholm"), 1u);
  editFor(2);
  EXPECT_GT(StoredSize("old.binholm"), 14u);
}

TEST_F(Saving, QuittingInAnyFrameOfTheBootHarmsNothing) {
  PutAsLast("a.binholm", Tower(3));
  const auto before = disk;
  for (const bool firstStart : {false, true}) {
    for (int frames = 0; frames < 16; ++frames) {
      disk = firstStart ? decltype(before)() : before;
      StartUntil([] { return true; });
      saves->SetSettingsDirty();
      engine->Frames(frames);
      // Below ValidLastSave the stored town is not yet the current one, so even a changed world
      // must not be written over it by the quit.
      if (saves->bootState < SaveSystem::BootState::ValidLastSave) world->SetDirty();
      const size_t defaultSize = world->defaultSaveData->defaultSaveData.voxels.size();
      Quit();
      if (firstStart) {
        // Also holds for an empty list, when the quit came before a town was stored.
        EXPECT_THAT(StoredSizes(), Each(defaultSize)) << frames;
      } else {
        EXPECT_EQ(disk, before) << frames;
      }
    }
  }
}

/// Whether it is one failure or the death of the process, and for a town with a file as for one without.
TEST_F(Saving, WhicheverFileOperationFailsATownIsWhole) {
  for (const bool isNew : {false, true}) {
    for (const int failing : {1, MemoryFileSystem::forever}) {
      // Moves the failure one operation later each round. If quitting takes N operations, the
      // round with N passing adds no failure and ends the loop. The start value of -1 lets the
      // first round run.
      for (int passing = 0, failuresBefore = -1; failuresBefore != machine.files.failureCount(); ++passing) {
        SCOPED_TRACE(fmt::format("new: {}, {} pass, {} fail", isNew, passing, failing));
        failuresBefore = machine.files.failureCount();
        disk.clear();
        PutAsLast("a.binholm", Tower(1));
        Start();
        if (isNew) saves->MaybeSaveAndUnloadCurrent();
        Build();
        machine.files.FailAfter(passing, failing);
        Quit();
        machine.files.StopFailing();

        // The town before or after Build. A half-written file would give neither size.
        EXPECT_THAT(StoredSizes(), Each(AnyOf(1, 2)));
        if (failing == 1) {
          EXPECT_THAT(StoredSizes(), Contains(2)) << "quitting tries again";
        }
        if (isNew) {
          EXPECT_EQ(StoredSize("a.binholm"), 1u);
        }
        // For a new town this needs the town stored before the settings that name it.
        EXPECT_TRUE(disk.contains(folder / *StoredSettings().lastSave));
      }
    }
  }
}

TEST_F(Saving, AFailedWriteIsTriedAgainAtTheNormalPaceEvenAfterASwitch) {
  PutAsLast("a.binholm", Tower(1));
  Start();
  engine->Wait(11);
  machine.log.Clear();
  machine.files.FailAfter(0, MemoryFileSystem::forever);
  Build();
  world->uiMaster->StartNew();
  saves->settingsData.currentColor = 5;
  saves->SetSettingsDirty();
  engine->Wait(25);
  // The exact count checks the pace: a retry in each frame would log far more.
  EXPECT_THAT(machine.log.errors, AllOf(SizeIs(5), Each(StartsWith("Could not save"))));
  EXPECT_FALSE(machine.log.Contains("Saved"));

  machine.files.StopFailing();
  engine->Wait(11);
  // The town left behind by the switch, with its built floor; the untouched new one has no file.
  EXPECT_THAT(StoredSizes(), ElementsAre(2));
  EXPECT_EQ(StoredSettings().currentColor, 5);
}

TEST_F(Saving, NoChangeIsDroppedWhileAWriteOrANameSearchIsUnderWay) {
  for (const bool isNew : {false, true}) {
    // Shifts the second Build by zero to two frames, so it meets the first save at different
    // stages. One floor plus two builds must give three.
    for (int frames = 0; frames < 3; ++frames) {
      disk.clear();
      PutAsLast("a.binholm", Tower(1));
      Start();
      if (isNew) saves->MaybeSaveAndUnloadCurrent();
      Build();
      saves->MaybeSaveCurrent();
      engine->Frames(frames);
      Build();
      saves->MaybeSaveCurrent();
      saves->MaybeSaveAndUnloadCurrent();
      saves->SaveSettings();
      // Changed after SaveSettings has begun, so that write may already hold the old value and a
      // further one must follow.
      saves->settingsData.vSync = true;
      saves->SetSettingsDirty();

      engine->Wait(11);
      EXPECT_THAT(StoredSizes(), AllOf(Contains(3), SizeIs(isNew ? 2 : 1)));
      EXPECT_THAT(Listed(), SizeIs(isNew ? 2 : 1));
      EXPECT_TRUE(StoredSettings().vSync);
      Quit();
    }
  }
}

TEST_F(Saving, SaveAndQuitCallsBackOnlyWhenTownAndSettingsAreStored) {
  Start();
  bool called = false;
  world->SetDirty();
  world->StartRoutine(saves->SaveAndQuit([&] {
    called = true;
    EXPECT_TRUE(disk.contains(folder / *StoredSettings().lastSave));
  }));
  engine->RunUntil([&] { return called; });
  EXPECT_FALSE(saves->SaveAndQuit(nullptr).Step()) << "nothing is left to wait for";
}

/// Runs the game on the real disk, and writes a large version of its town again and again.
[[noreturn]] void SaveUntilKilled(TestMachine& machine) {
  alarm(300);  // Should the test itself die first.
  DiskFileSystem files;
  Runtime runtime({machine.clock, machine.host, *machine.device, files});
  runtime.drawing = false;
  StartGame(runtime);
  for (const BootMaster& boot = *BootMaster::instance; !boot.worldMaster || boot.worldMaster->isDimmed;) runtime.Step();
  SaveSystem& saves = *BootMaster::instance->worldMaster->saveSystem;
  MetaSave& entry = *saves.currentMetaSave;
  // Stamps the sun and each picture byte with the same number, so a file mixed from two rounds
  // gives itself away. The large picture stretches the write for the kill to hit. Wrapping from
  // 255 to 0 does no harm, as just equality is compared.
  for (uint8_t round = 1;; ++round) {
    entry.saveData.sun.h = round;
    entry.saveData.bigJpg.assign(2'000'000, round);
    entry.SaveThis();
    while (entry.isSaving()) runtime.Step();
  }
}

TEST_F(Saving, KillingTheProcessDuringASaveLeavesAWholeTown) {
  const ScratchFolder scratch;
  machine.host.persistentDataFolder = scratch.path;
  const auto file = scratch.path / "storage/a.binholm";
  DiskFileSystem files;
  files.Write(file, EncodeBinaryTown(Tower(3)));
  files.Write(scratch.path / "storage/Sett.ings", EncodeSettings({.lastSave = "a.binholm"}));

  for (int round = 0; round < 4; ++round) {
    const auto draft = scratch.path / "storage/a.binholm.unfinished";
    // The draft's appearance is the sign that this round's child is writing, so one left by the
    // last kill must go first.
    files.Delete(draft);
    const pid_t child = fork();
    if (child == 0) SaveUntilKilled(machine);
    while (!files.FileExists(draft)) ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0);
    // Waits 0, 700, 2800 and 6300 microseconds, to cut the write at different depths.
    std::this_thread::sleep_for(std::chrono::microseconds(round * round * 700));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const SaveData town = DecodeBinaryTown(files.Read(file));
    EXPECT_EQ(town.voxels, Tower(3).voxels);
    // Passes too for the file as first put there, if its picture is empty: zero matches of zero
    // bytes.
    EXPECT_EQ(std::ranges::count(town.bigJpg, town.sun.h), std::ssize(town.bigJpg));
    // A draft left by the kill must not be listed as a town.
    EXPECT_THAT(files.List(scratch.path / "storage"), UnorderedElementsAre("a.binholm", "Sett.ings"));
  }
}

}  // namespace
}  // namespace Isleforge
