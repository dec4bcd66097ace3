/*
 * Sets the older way of saving, a `StorageUtils` with a `SaveCardsHandler`, beside a running game
 * and takes it through saving, listing, copying and deleting. Its work comes as routines, which
 * make progress only while something steps them along with the engine's frames. Files go to the
 * `Saves` folder, and the cards have to be loaded before a test can use `activeCards`.
 */
#include "engine/render/Texture.h"
#include "persistence/SaveFixture.h"
#include "persistence/older/SaveCardsHandler.h"

namespace Isleforge {
namespace {

using namespace testing;

class OlderSavePath : public SaveTest {
 protected:
  // Starts the game in a town of two voxels, then wires up by hand the objects that the older path
  // needs. Storage and cards refer to each other, so both links are set before `OnSetup`.
  OlderSavePath() {
    PutAsLast("live.holm", Tower(2));
    Start();
    SceneObject& object = engine->top.AddChild("Older saves");
    storage = &object.Add<StorageUtils>();
    cards = storage->saveCardsHandler = &object.Add<SaveCardsHandler>();
    cards->storage = storage;
    cards->cardsRoot = &object;
    cards->srcSaveCard = [](SceneObject& parent) -> SaveCard& { return parent.AddChild().Add<SaveCard>(); };
    cards->OnSetup(*world->uiMaster);
  }

  // Steps the routine once per check until `Step` reports that nothing is left.
  void Run(Routine routine) {
    engine->RunUntil([&] { return !routine.Step(); });
  }

  void LoadCards() {
    // The cards are made from the list of files, so that list has to be complete first.
    Run(storage->RefreshFilesList(nullptr));
    cards->BeginLoadingAllSaveCards();
    engine->RunUntil([&] { return cards->IsLoadingAllSaveCardsDone(); });
  }

  StorageUtils* storage = nullptr;
  SaveCardsHandler* cards = nullptr;
};

TEST_F(OlderSavePath, WritesListsReadsCopiesAndDeletesTowns) {
  Run(storage->LoadSettingsData(nullptr));
  Build();
  Run(storage->SaveCurrent(world, nullptr));
  const std::string name = *storage->settingsData.lastSave;
  EXPECT_THAT(name, MatchesRegex("Town[A-Za-z0-9]{16}\\.bin"));
  // The two voxels from the start and the one that `Build` added.
  EXPECT_EQ(StoredSize("Saves/" + name), 3u);

  // Bears the latest possible time, yet the card of the last save must still come first.
  Put("Saves/newer.bin", Tower(5, INT64_MAX));
  disk[folder / "Saves/bad.bin"] = ToBytes("?");
  LoadCards();
  cards->SortActiveCards();
  cards->SetCardImages();
  ASSERT_THAT(cards->activeCards, ElementsAre(cards->lastSaveCard, _));
  EXPECT_EQ(cards->lastSaveCard->saveData.voxels.size(), 3u);
  EXPECT_EQ(cards->lastSaveCard->bigTexture->width(), 512);
  EXPECT_THAT(machine.log.errors, ElementsAre("Loading save file Saves/bad.bin fail at data deserilization"));

  Run(cards->DuplicateCard(cards->activeCards[1]));
  EXPECT_EQ(StoredSize(cards->activeCards[1]->filePath), 5u);
  Run(cards->DeleteCard(cards->lastSaveCard));
  game->Settle();
  EXPECT_FALSE(disk.contains(folder / "Saves" / name));
  EXPECT_EQ(ShownSize(), 0u);
  // What remains is `newer.bin`, its copy and the unreadable `bad.bin`, which gets no card but is
  // not removed either.
  EXPECT_THAT(storage->files(), SizeIs(3));
}

TEST_F(OlderSavePath, CopiesMadeInOneInstantGetFilesOfTheirOwn) {
  Put("Saves/a.bin", Tower(1));
  Put("Saves/b.bin", Tower(2));
  LoadCards();
  Routine first = cards->DuplicateCard(cards->activeCards[0]);
  Routine second = cards->DuplicateCard(cards->activeCards[1]);
  // A single `|` steps both routines on each check. With `||` the second would stand still until
  // the first had finished, and the copies would no longer be made at the same time.
  engine->RunUntil([&] { return !(first.Step() | second.Step()); });
  EXPECT_THAT(cards->activeCards, SizeIs(4));
  std::vector<size_t> copies;
  for (const std::string& path : storage->files()) {
    if (path.starts_with("Saves/Town")) copies.push_back(StoredSize(path));
  }
  // Had both copies chosen the same name, one would have overwritten the other and a single size
  // would be left.
  EXPECT_THAT(copies, UnorderedElementsAre(1u, 2u));
}

TEST_F(OlderSavePath, AFailedOrUnsafeWriteLosesNothing) {
  Put("Saves/a.bin", Tower(1));
  // A copy, since `disk` refers to the machine's live files.
  const auto before = disk;
  Build();
  // Lets two file operations through, so the first save breaks off midway and not at its start.
  machine.files.FailAfter(2);
  for (const char* name : {"a.bin", "..\\..\\a.bin"}) {
    storage->settingsData.lastSave = name;
    Run(storage->SaveCurrent(world, nullptr));
    // The change still counts as unsaved, so a later save has something to write. The second round
    // depends on that too.
    EXPECT_TRUE(world->anyChange);
    EXPECT_EQ(disk, before);
  }
  EXPECT_FALSE(machine.log.Contains("Game saved"));
}

}  // namespace
}  // namespace Isleforge
