/*
 * Checks the list of saved towns against the files on the test machine's disk: what gets listed,
 * in which order, and what becomes of both when towns are loaded, copied, deleted or found
 * damaged. Loads, writes and deletes are answered later, so a test calls `SaveSystem`, waits for
 * the engine, and only then compares `Listed` with `StoredSizes`. Each town has its own number of
 * voxels and is known by it.
 */
#include "engine/host/Assets.h"
#include "persistence/SaveDataScripableObject.h"
#include "persistence/SaveFixture.h"
#include "ui/UiMaster.h"

namespace Isleforge {
namespace {

using namespace testing;

class SaveList : public SaveTest {
 protected:
  /// From the newest: b, d, c, a. The game starts in c.
  void PutFourTowns() {
    // Removes what an earlier round left, for tests that call this in a loop.
    disk.clear();
    Put("a.binholm", Tower(1, 10));
    Put("b.binholm", Tower(2, 40));
    PutAsLast("c.binholm", Tower(3, 20));
    Put("d.binholm", Tower(4, 30));
  }

  // The name has to be in the list, since the result is dereferenced unchecked.
  MetaSave& Entry(const std::string& name) { return *saves->FindMetaSave(name + ".binholm"); }

  void Delete(const std::string& name) {
    bool wasCurrent = false;
    ASSERT_TRUE(saves->DeleteMetaSaveFromDisk(Entry(name), wasCurrent));
  }

  bool StepRefresh() {
    // The callback answers yes whenever it is asked. The result is true while the refresh has more
    // to do, so a caller can count the steps or stop between them.
    return saves->IterateRefresh([] { return true; });
  }
};

TEST_F(SaveList, OpensFilesThatOtherSerialisersWrote) {
  for (const char* name : {"Sett.ings", "row.binholm", "row.holm"}) {
    disk[folder / name] = ToBytes(ReadWholeFile(DataPath("saves") / name));
  }
  Start();
  EXPECT_THAT(Listed(), ElementsAre("row.binholm", "row.holm"));
  EXPECT_EQ(ShownSize(), 31u);
  EXPECT_FALSE(saves->settingsData.fullscreen);
  // They hold neither text nor thumbnail.
  EXPECT_EQ(saves->GetMetaSave(1).GetSaveString(), world->GetSaveString());
  EXPECT_THAT(machine.log.errors, IsEmpty());
}

TEST_F(SaveList, PassesOverBadFilesAndLeavesThemAlone) {
  Put("good.binholm", Tower(2));
  PutAsLast("cut.binholm", Tower(3));
  disk[folder / "cut.binholm"].resize(900);
  disk[folder / "empty.holm"] = {};
  disk[folder / "foreign.holm"] = ToBytes("<html/>");
  disk[folder / "huge.binholm"].resize(FileSystem::maxReadSize + 1);
  disk[folder / "notes.txt"] = ToBytes("hello");
  // Neither this nor the text file has the ending of a town, so they are not listed, and no
  // message is expected for them.
  disk[folder / "left.binholm.unfinished"] = disk[folder / "good.binholm"];
  const auto before = disk;

  Start();
  // The settings name a town, but its file is cut short.
  EXPECT_EQ(saves->bootState, SaveSystem::BootState::NoValidLastSave);
  EXPECT_FALSE(world->isDimmed);
  EXPECT_THAT(Listed(), ElementsAre("good.binholm"));
  for (const char* name : {"cut.binholm", "empty.holm", "foreign.holm", "huge.binholm"}) {
    EXPECT_TRUE(machine.log.Contains(fmt::format("Passing over {}", name))) << name;
  }
  Quit();
  // Compared inside `EXPECT_TRUE`, as `EXPECT_EQ` would print the contents on failure, and one of
  // the files is larger than `maxReadSize`.
  EXPECT_TRUE(disk == before);
}

TEST_F(SaveList, ARefusedListingIsReportedAndStartsANewTownBesideTheOthers) {
  Put("a.binholm", Tower(1));
  Put("b.binholm", Tower(2));
  const auto before = disk;
  machine.files.FailAfter(0);  // With no settings file the listing is the first operation.
  Start();
  EXPECT_THAT(machine.log.errors, ElementsAre(StartsWith("Could not list the towns")));
  EXPECT_EQ(saves->bootState, SaveSystem::BootState::NewFromDefaultSave);
  EXPECT_EQ(Shown().voxels, world->defaultSaveData->defaultSaveData.voxels);
  // The new town has no file yet and stands in the list under the placeholder path.
  EXPECT_THAT(Listed(), ElementsAre(SaveSystem::noPath));

  // The towns that could not be listed are still on the disk, so the new one must not take the
  // name of either.
  saves->MaybeSaveAndUnloadCurrent();
  engine->Wait(4);
  Quit();
  for (const auto& [path, content] : before) EXPECT_TRUE(disk[path] == content) << path;
  EXPECT_EQ(StoredSizes().size(), 3u) << "the new town is saved under a name of its own";
}

TEST_F(SaveList, FindsTheLastTownOnlyInsideTheContainerAndListsItOnce) {
  Put("../outside.binholm", Tower(2));
  disk["/outside.binholm"] = EncodeBinaryTown(Tower(2));
  Put("sub/a.binholm", Tower(3));
  for (const auto& [name, size] :
       {std::pair("/outside.binholm", 0u), {"../outside.binholm", 0u}, {"sub/a.binholm", 3u}}) {
    // `Start` would quit the running game only after `PutLast`. Quitting here puts whatever that
    // game still writes before the settings under test.
    Quit();
    PutLast(name);
    Start();
    EXPECT_EQ(ShownSize(), size) << name;
    // The town in the subfolder is listed in each round, and just once even in the last, where the
    // settings name it as well.
    EXPECT_THAT(Listed(), Contains(EndsWith("a.binholm")).Times(1));
  }
}

TEST_F(SaveList, HasTheCurrentTownFirstThenTheNewest) {
  PutFourTowns();
  Start();
  // By time alone c would be third, with 20 after 40 and 30; being the current town puts it first.
  EXPECT_THAT(Listed(), ElementsAre("c.binholm", "b.binholm", "d.binholm", "a.binholm"));

  world->uiMaster->LoadMetaSave(Entry("b"));
  engine->Wait(5);
  // The order is made anew when the menu opens: b leads as the current town, and c falls back to
  // its place by time.
  saves->OnSaveMenuOpen();
  EXPECT_EQ(ShownSize(), 2u);
  EXPECT_THAT(Listed(), ElementsAre("b.binholm", "d.binholm", "c.binholm", "a.binholm"));
  // Starting again shows that the switch to b was also stored in the settings.
  Start();
  EXPECT_EQ(ShownSize(), 2u);
}

TEST_F(SaveList, TownsMadeOneAfterAnotherAreListedNewestFirst) {
  PutFourTowns();
  Start();
  std::vector<std::string> expected{"b.binholm", "d.binholm", "c.binholm", "a.binholm"};
  for (int town = 0; town < 3; ++town) {
    world->uiMaster->StartNew();
    engine->Wait(5);
    // The new town is empty and unchanged. Marking it dirty gives `MaybeSaveCurrent` a reason to
    // write it.
    world->SetDirty();
    saves->MaybeSaveCurrent();
    engine->Wait(1);
    // Each town goes in front of those before it, which builds the expected order from the newest
    // down.
    expected.insert(expected.begin(), saves->currentMetaSave->path);
  }
  saves->OnSaveMenuOpen();
  EXPECT_EQ(Listed(), expected);
}

TEST_F(SaveList, CopiesGetFilesOfTheirOwnBehindTheirSource) {
  PutFourTowns();
  Start();
  saves->DuplicateSave(Entry("b"));
  saves->DuplicateSave(Entry("d"));
  // The list is now c, b, copy of b, d, copy of d, a, so index 2 is the first copy. It is loaded
  // at once, without waiting for its file to be written.
  MetaSave& copy = saves->GetMetaSave(2);
  saves->LoadSave(copy);
  engine->Wait(1);
  EXPECT_THAT(Listed(), ElementsAre(_, "b.binholm", StartsWith("Town"), "d.binholm", StartsWith("Town"), _));
  EXPECT_THAT(StoredSizes(), UnorderedElementsAre(1, 2, 2, 3, 4, 4));
  EXPECT_EQ(saves->totalSaveGameCount, 6);
  EXPECT_EQ(saves->settingsData.lastSave, copy.path);
}

TEST_F(SaveList, ADeletedTownStaysDeletedWhateverAnswersLate) {
  PutFourTowns();
  Start();
  Build();
  saves->MaybeSaveCurrent();
  // At this point a write of c and a read of a are under way. Both towns are deleted before either
  // answer arrives, and neither answer may bring its town back.
  saves->LoadMetaSaveFromDisk(Entry("a"));
  Delete("c");
  Delete("a");
  saves->DuplicateSave(Entry("b"));  // Takes a deleted town's entry.
  engine->Wait(20);
  EXPECT_THAT(Listed(), ElementsAre("b.binholm", StartsWith("Town"), "d.binholm"));
  EXPECT_THAT(StoredSizes(), UnorderedElementsAre(2, 2, 4));
  EXPECT_EQ(ShownSize(), 0u);
  EXPECT_EQ(saves->currentMetaSave, nullptr);
  // Each request must be counted down again, also those whose town is gone.
  EXPECT_EQ(saves->activeRequestsCounter, 0);
  EXPECT_EQ(saves->totalSaveGameCount, 3);
}

TEST_F(SaveList, ATownThatCannotBeDeletedComesBack) {
  PutFourTowns();
  Start();
  // Set after the start, so that the delete is the first operation to fail.
  machine.files.FailAfter(0);
  Delete("a");
  engine->Wait(1);
  EXPECT_THAT(machine.log.errors, ElementsAre(StartsWith("Could not delete a.binholm")));
  EXPECT_THAT(Listed(), Contains("a.binholm"));
  EXPECT_EQ(saves->totalSaveGameCount, 4);
}

TEST_F(SaveList, ASwitchToATownThatNoLongerReadsEndsOnANewOneAndSparesTheFile) {
  PutFourTowns();
  Start();
  // The list was read while the file was still good, so the entry for b promises a town that can
  // no longer be loaded.
  disk[folder / "b.binholm"] = ToBytes("damaged since");
  saves->StartRefreshSaves();
  // A single step leaves the refresh unfinished while the switch begins.
  StepRefresh();
  world->uiMaster->LoadMetaSave(Entry("b"));
  engine->Wait(8);
  EXPECT_EQ(ShownSize(), 0u);
  EXPECT_FALSE(world->isDimmed || world->awaitingDim);
  // Now the empty town has something to save as the game quits. It must not go into the file of
  // the town that failed to load.
  world->SetDirty();
  Quit();
  EXPECT_EQ(AsText(disk[folder / "b.binholm"]), "damaged since");
}

TEST_F(SaveList, ARefreshSurvivesChangesAtAnyOfItsSteps) {
  // Each round makes the same changes one step later. `stepsInAll` starts at 1 to let the first
  // round in and is then counted by the refresh itself: if that takes five steps, the rounds run
  // with 0 to 4.
  for (int steps = 0, stepsInAll = 1; steps < stepsInAll; ++steps) {
    Quit();
    PutFourTowns();
    Start();
    // Both files vanish behind the game's back, with different results: c stays listed because it
    // is the current town, while d drops out.
    disk.erase(folder / "c.binholm");
    disk.erase(folder / "d.binholm");
    Put("e.binholm", Tower(5, 5));

    saves->StartRefreshSaves();
    for (stepsInAll = 0; StepRefresh(); ++stepsInAll) {
      if (stepsInAll == steps) {
        saves->DuplicateSave(Entry("a"));
        Delete("b");
      }
      engine->Frames(1);
    }
    engine->Wait(1);
    EXPECT_THAT(Listed(), UnorderedElementsAre("c.binholm", "a.binholm", "e.binholm", StartsWith("Town"))) << steps;
    // The changes may move entries about during the refresh, but the current town must end up in
    // front, and the pointer to it must still be good.
    EXPECT_EQ(&saves->GetMetaSave(0), saves->currentMetaSave);
    EXPECT_THAT(machine.log.errors, IsEmpty());
  }
}

}  // namespace
}  // namespace Isleforge
