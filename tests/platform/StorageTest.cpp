#include "platform/PlatformFixture.h"
#include "platform/android/AndroidCloudRequests.h"
#include "platform/prefs/PlatformPlayerPrefs.h"

namespace VantorStudios::VantorSDK {
namespace {

using Storage = PlatformTest;

// A missing file is an error to load but not to delete, so clearing up needs no check beforehand.
TEST_F(Storage, KeepsLocalFilesUnderEitherSeparator) {
  IStorageContainer& storage = Start().Storage("storage");
  EXPECT_THAT(Await(storage.ListFiles()).Result, IsEmpty());
  EXPECT_FALSE(Await(storage.LoadBytes("A")).succeeded());
  EXPECT_TRUE(Await(storage.Delete("A")).succeeded());

  // Nobody awaits this save, yet the load after it must see "bee": requests on one container take
  // effect in the order they were made.
  storage.SaveText("Saves\\B", "bee");
  EXPECT_EQ(Await(storage.LoadText("Saves/B")).Result, "bee");
  EXPECT_TRUE(disk.contains("/data/Quaysmith/storage/Saves/B"));
  EXPECT_THAT(Await(storage.ListFiles()).Result, ElementsAre("Saves/B"));
  // "Saves" is only the folder part of "Saves/B", and a folder does not count as a file.
  EXPECT_FALSE(Await(storage.FileExists("Saves")).Result);
  EXPECT_FALSE(Await(storage.SaveText("", "x")).succeeded());

  storage.Delete("Saves/B");
  EXPECT_FALSE(Await(storage.FileExists("Saves/B")).Result);
}

TEST_F(Storage, LaysContainersOutAsTheSettingsSay) {
  settings.android.storageContainerBehaviour = StandaloneStorageContainerBehaviour::PrefixFilename;
  // With the prefix layout the container has no folder: container "one" and file "A" meet in the
  // single name "one_A".
  Await(Start().Storage("one").SaveText("A", ""));
  EXPECT_TRUE(disk.contains("/data/Quaysmith/one_A"));

  settings.android.storageContainerBehaviour = StandaloneStorageContainerBehaviour::Ignore;
  settings.android.storageRoot = FilePathRoot::None;
  // The error is read without awaiting, so a blank name has to be refused at once, before any work
  // is queued.
  EXPECT_EQ(Start().Storage("two").LoadBytes(" ")->errorMessage(),
            "filename is a zero-length string or contains only white space.");
}

TEST_F(Storage, NoNameLeadsOutOfTheContainer) {
  disk["/data/secret"] = ToBytes("secret");
  // The whole disk is compared at the end, so a stray write or delete anywhere shows, not just a
  // change to the secret.
  const auto before = disk;
  IStorageContainer& storage = Start().Storage("storage");
  // The container is /data/Quaysmith/storage, so two steps up from it reach /data and
  // "../../secret" would name the planted file. "a/../../../secret" goes one down and three up,
  // and ends at the same place.
  for (const char* name :
       {"/data/secret", "\\data\\secret", "../../secret", "..\\..\\secret", "a/../../../secret", "C:x"}) {
    for (const Request& request : std::initializer_list<Request>{storage.LoadBytes(name), storage.FileExists(name),
                                                                 storage.SaveText(name, "x"), storage.Delete(name)}) {
      EXPECT_FALSE(Await(request).succeeded()) << name;
    }
  }
  EXPECT_EQ(disk, before);
  // Dots inside a name are no step upwards, so a plain search for ".." would refuse too much.
  EXPECT_TRUE(Await(storage.SaveText("two..dots", "")).succeeded());
}

TEST_F(Storage, UsesTheCloudOnlyForThePlayerItWasMadeFor) {
  settings.android.useCloudSaves = true;
  MemoryGameServices& service = GoOnline();
  engine.Frames(1);
  // This container is asked for before Start(), and it stays local even after the player has come
  // online.
  IStorageContainer& early = Platform::SDK->Storage("early");
  IStorageContainer& cloud = Start().Storage("late");

  early.SaveText("local", "1");
  Await(cloud.SaveText("far", "2"));
  // Two saves but one file on disk: "local" went there, while "far" went to the service.
  EXPECT_EQ(disk.size(), 1u);
  EXPECT_THAT(Await(cloud.ListFiles()).Result, ElementsAre("far"));
  EXPECT_EQ(Await(cloud.LoadText("far")).Result, "2");
  EXPECT_FALSE(Await(cloud.FileExists("Far")).Result);
  // No snapshot image is set in this test, and the save must still carry a cover that decodes as
  // PNG.
  EXPECT_EQ(DecodePng(service.saves["far"].metadata.coverPng)->width, 1024);

  service.pickerStatus = ServiceStatus::Canceled;
  EXPECT_EQ(ErrorOf(cloud.SaveText("far", "3")), "Android save game selection failed with error - Canceled");
  service.pickerStatus = ServiceStatus::Success;
  service.cloudStatus = ServiceStatus::NetworkError;
  EXPECT_EQ(ErrorOf(cloud.Delete("far")), "Android delete file failed with error - NetworkError");
  // Listing succeeds under the very status that has just failed the delete.
  EXPECT_TRUE(Await(cloud.ListFiles()).succeeded());

  service.cloudStatus = ServiceStatus::Success;
  Await(cloud.Delete("far"));
  EXPECT_THAT(service.saves, IsEmpty());
}

TEST_F(Storage, SettlesCloudConflicts) {
  // Settles the conflict by handing back the unmerged version's game and data, which is how
  // "theirs" can win a manual resolution.
  struct PreferTheOther : IAndroidConflictCallback {
    void OnConflictCallback(const SavedGamesService::ConflictResolver& resolver, const SavedGameVersion&,
                            const SavedGameVersion& unmerged) override {
      resolver(unmerged.game, {}, unmerged.data);
    }
  } hook;
  settings.android.useCloudSaves = true;
  settings.android.storageSnapshotImage = Image(2, 2);
  MemoryGameServices& service = GoOnline();
  IStorageContainer& cloud = Start().Storage("storage");
  // Plants a new conflict for each strategy, so that what one call settled cannot decide the next.
  const auto winner = [&](StorageConflictResolution strategy) {
    settings.android.storageConflictResolution = strategy;
    service.saves["town"] = {.data = ToBytes("ours"), .conflicting = ToBytes("theirs")};
    return Await(cloud.LoadText("town")).Result;
  };
  EXPECT_EQ(winner(StorageConflictResolution::UseUnmerged), "theirs");
  // Without a callback a manual resolution falls back to "ours"; the same strategy gives "theirs"
  // once the hook is in place.
  EXPECT_EQ(winner(StorageConflictResolution::UseManual), "ours");
  AndroidConflictResolution::Instance().ConflictCallbackResolution = &hook;
  EXPECT_EQ(winner(StorageConflictResolution::UseManual), "theirs");
}

TEST_F(Storage, SyncsUpAtSignInAndDownAtSignOut) {
  settings.android.syncCloudAndLocalData = true;
  settings.android.storageSnapshotImage = Image(2, 2);
  // The file must be there before Start(), since signing in is what uploads it.
  disk["/data/Quaysmith/storage/town"] = ToBytes("mine");
  MemoryGameServices& service = GoOnline();
  IPlatformSDK& sdk = Start();
  EXPECT_EQ(AsText(service.saves["town"].data), "mine");

  service.saves["../../escape"].data = ToBytes("x");
  // The fault is spent on the first sign-out. The second one succeeds without anything being
  // reset.
  engine.machine.files.FailAfter(0);
  EXPECT_FALSE(Await(sdk.SignOut()).succeeded());
  EXPECT_NE(sdk.User(), nullptr) << "nothing was downloaded, so the player stays";

  EXPECT_TRUE(Await(sdk.SignOut()).succeeded());
  EXPECT_EQ(sdk.User(), nullptr);
  EXPECT_EQ(AsText(disk["/data/Quaysmith/VantorStudios/town"]), "mine");
  // The two files are the original and the downloaded copy. The save whose name leads upwards adds
  // no third, and does not fail the sign-out either.
  EXPECT_EQ(disk.size(), 2u);
}

using PlayerPrefs = PlatformTest;
const std::filesystem::path prefsFile = "/data/Quaysmith/SaveData/PlayerPrefs";

TEST_F(PlayerPrefs, GoThroughStorageAndBack) {
  Start();
  IPlatformPlayerPrefs& prefs = *Platform::PlayerPrefs;
  // Saving is refused until a load has been tried. The load fails too, as there is no file, but it
  // leaves empty preferences that can be filled and saved.
  EXPECT_EQ(ErrorOf(prefs.Save()), "Data was never loaded!");
  EXPECT_FALSE(Await(prefs.Load()).succeeded());

  prefs.SetInt("a", 1);
  Await(prefs.Save());
  // Three little-endian 32-bit counts come first, for ints, floats and strings, then the entries:
  // key length, key, value. Here that is one int, "a" = 1.
  EXPECT_EQ(disk[prefsFile], (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'a', 1, 0, 0, 0}));

  const std::string longKey(200, 'x');
  prefs.SetFloat(longKey, 1);
  prefs.SetString("a", "b");
  Await(prefs.Save());
  // A length is written seven bits at a time, lowest first, with the top bit set while more
  // follow: 200 = 72 + 1 * 128 gives 0xc8, 1. The key "a" appears twice, since an int and a string
  // may share a name.
  Bytes expected{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 'a', 1, 0, 0, 0, 0xc8, 1};
  for (const char letter : longKey) expected.push_back(letter);
  for (const uint8_t byte : Bytes{0, 0, 0x80, 0x3f, 1, 'a', 1, 'b'}) expected.push_back(byte);
  EXPECT_EQ(disk[prefsFile], expected);

  // The deletion takes "a" away for every type but is not saved, so the load brings both values
  // back.
  prefs.DeleteKey("a");
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_TRUE(Await(prefs.Load()).succeeded());
  EXPECT_EQ(prefs.GetInt("a", 7), 1);
  EXPECT_EQ(prefs.GetFloat(longKey, 7), 1);
  EXPECT_EQ(prefs.GetString("a", ""), "b");

  Await(prefs.DeleteAll());
  // DeleteAll writes the file itself: three counts of zero, and no entries.
  EXPECT_EQ(disk[prefsFile], Bytes(12, 0));
}

// In the fourth case the int has one of its four bytes. In the last, the length still asks for
// more after the five bytes that 32 bits can need.
TEST_F(PlayerPrefs, ADamagedFileIsAFailedLoad) {
  Start();
  IPlatformPlayerPrefs& prefs = *Platform::PlayerPrefs;
  // A count is weighed against the bytes that are left before anything is made for it.
  const std::pair<Bytes, std::string> damaged[] = {
      {Bytes(), "The data ends early"},
      {Bytes(12, 0xff), "A count exceeds the data"},
      {Bytes(12, 0x7f), "A count exceeds the data"},
      {Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'a', 1}, "The data ends early"},
      {Bytes{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}, "A string's length never ends"},
  };
  for (const auto& [file, error] : damaged) {
    disk[prefsFile] = file;
    // Set anew each round, so that getting the default 7 proves the failed load dropped the old
    // value.
    prefs.SetInt("a", 1);
    engine.log.Clear();
    EXPECT_EQ(ErrorOf(prefs.Load()), error);
    EXPECT_TRUE(engine.log.Contains("Loading player prefs failed, using default data"));
    EXPECT_EQ(prefs.GetInt("a", 7), 7);
  }
}

TEST(PlayerPrefsAlone, NeedAPlatform) {
  TestEngine engine;
  Internal::PlatformPlayerPrefs prefs;
  const Request load = prefs.Load(), save = prefs.Save();
  // Both requests are made before any update and must settle with the error, not stay pending.
  for (int i = 0; i < 3; ++i) prefs.Update();
  for (const Request& request : {load, save}) {
    EXPECT_EQ(request->errorMessage(), "Platform is not initialized!");
  }
  EXPECT_EQ(prefs.GetInt("a", 7), 7);
}

}  // namespace
}  // namespace VantorStudios::VantorSDK
