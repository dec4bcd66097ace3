/*
 * Checks that changing towns neither mixes up their files nor loses floors. One test starts a
 * second switch before the first is through and compares the sizes of both files. The other plays
 * at random with a fixed seed, noting each town that was built as a promise. At a restart it looks
 * for the promises in the files on disk, so it needs no model of when the game saves.
 */
#include "persistence/SaveFixture.h"
#include "persistence/TextSaveSystem.h"
#include "support/Menus.h"
#include "ui/UiMaster.h"

namespace Isleforge {
namespace {

using namespace testing;
using Switching = SaveTest;

TEST_F(Switching, TwoSwitchesAtOnceNeverPutOneTownIntoAnothersFile) {
  const SaveData pasted = Tower(1);
  const std::function<void()> seconds[] = {
      [&] { world->uiMaster->LoadMetaSave(*saves->FindMetaSave("b.binholm")); }, [&] { world->uiMaster->StartNew(); },
      [&] { world->uiMaster->LoadString(TextSaveSystem::SaveToString(pasted.corners, pasted.voxels)); }};
  for (const auto& second : seconds) {
    PutAsLast("a.binholm", Tower(2));
    Put("b.binholm", Tower(5));
    Start();
    world->uiMaster->LoadMetaSave(*saves->FindMetaSave("b.binholm"));
    // Runs in the same frame as the first switch, which is still under way.
    second();
    AwaitWorldSwitch(*engine);
    // Makes the quit save whatever is current. Were it tied to the wrong entry, the sizes 2 and 5
    // would no longer fit their files.
    world->SetDirty();
    Quit();
    EXPECT_EQ(StoredSize("a.binholm"), 2u) << &second - seconds;
    EXPECT_EQ(StoredSize("b.binholm"), 5u) << &second - seconds;
  }
}

/// Plays at random with towns that only ever grow, so whatever stood once must be the lower part of a stored town.
class RandomPlay : public SaveTest, public WithParamInterface<uint32_t> {
 protected:
  using Floors = std::vector<SaveData::V>;

  // One draw from 16 picks the action, so repeated cases set the odds: growing has 4 in 16,
  // letting frames pass 3. A storage failure begins after up to five operations and may last into
  // later actions, until a restart ends it.
  void Act() {
    switch (Below(16)) {
      case 0: return world->uiMaster->StartNew();
      case 1: return Paste();
      case 2:
      case 3: return WithEntry([&](MetaSave& entry) { world->uiMaster->LoadMetaSave(entry); });
      case 4: return WithEntry([&](MetaSave& entry) { saves->DuplicateSave(entry); });
      case 5: return WithEntry([&](MetaSave& entry) { Delete(entry); });
      case 6: return machine.files.FailAfter(Below(6), Below(10));
      case 7: return Below(3) == 0 ? Restart() : engine->Wait(11);
      case 8: return void(saves->MaybeSaveCurrent());
      case 9:
      case 10:
      case 11: return engine->Frames(1 << Below(5));
      default: return Grow();
    }
  }

  /// Storage works again for the quit, which is the last chance.
  void Restart() {
    machine.files.StopFailing();
    Quit();
    std::vector<Floors> stored;
    for (const auto& [path, content] : disk) {
      if (path.extension() == ".binholm") stored.push_back(DecodeBinaryTown(content).voxels);
    }
    for (const Floors& town : promised) {
      // A failed assertion returns from here before Start, and the test's loop then stops at
      // HasFailure.
      ASSERT_TRUE(std::ranges::any_of(stored, [&](const Floors& file) { return IsLowerPart(town, file); }));
    }
    Start();
  }

 private:
  static bool IsLowerPart(const Floors& part, const Floors& whole) {
    // The comparison ends at the first difference or at the shorter end. Three floors match five
    // that begin with the same three; equal towns match too, but a longer part does not.
    return std::ranges::mismatch(part, whole).in1 == part.end();
  }

  int Below(int count) { return static_cast<int>(random() % count); }

  void Grow() {
    const SaveData town = Shown();
    if (town.voxels.empty() || town.voxels.size() > 20) return;
    // The level equal to the number of floors is the next free one. A town is promised only if the
    // floor was really added.
    if (world->maker->AddAt({0, 9}, std::ssize(town.voxels), VoxelType(Below(15)))) promised.push_back(Shown().voxels);
  }

  void Paste() {
    SaveData town = Tower(4);
    for (int h = 1; h < 4; ++h) town.voxels[h].t = Below(15);
    world->uiMaster->LoadString(TextSaveSystem::SaveToString(town.corners, town.voxels));
  }

  void WithEntry(FunctionRef<void(MetaSave&)> use) {
    saves->OnSaveMenuOpen();
    if (saves->GetMetaSaveCount() == 0) return;
    MetaSave& entry = saves->GetMetaSave(Below(saves->GetMetaSaveCount()));
    // Entries that are not visible are left alone, as a player could not pick them.
    if (entry.shouldBeVisible()) use(entry);
  }

  /// One town always stays, or the next start would show the default one, which is no tower.
  void Delete(MetaSave& entry) {
    // Copied first, since the entry may be gone after the deletion.
    const Floors town = entry.saveData.voxels;
    bool wasCurrent = false;
    if (entry.path == "first.binholm" || !saves->DeleteMetaSaveFromDisk(entry, wasCurrent)) return;
    // This may also drop promises of another town with the same lower floors, such as a duplicate.
    // The next line therefore promises again what is still listed.
    std::erase_if(promised, [&](const Floors& earlier) { return IsLowerPart(earlier, town); });
    for (const std::string& path : Listed()) promised.push_back(saves->FindMetaSave(path)->saveData.voxels);
  }

  std::mt19937 random{GetParam()};
  std::vector<Floors> promised;
};

TEST_P(RandomPlay, LosesNothingThatWasNotDeleted) {
  PutAsLast("first.binholm", Tower(2));
  Start();
  for (int step = 0; step < 400 && !HasFailure(); ++step) Act();
  Restart();
}

// Seeds 1 to 4, as the end of the range is excluded. A failing seed replays the same choices.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, Range(1u, 5u));

}  // namespace
}  // namespace Isleforge
