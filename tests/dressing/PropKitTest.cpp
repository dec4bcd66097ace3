/*
 * Tests the props from both ends. Whole sample towns are loaded to see which props appear, that
 * they go away with the blocks, and that a propeller splashes only near the water. The damaged
 * kits then check the loader: the shipped file is altered, either in one decoded field or in its
 * raw bytes, and must be refused with an AssetError or load without any other exception.
 */
#include <gmock/gmock.h>

#include <random>

#include "dressing/life/BirdFlock.h"
#include "dressing/life/ButterflyFlock.h"
#include "dressing/props/PropPlacer.h"
#include "dressing/props/library/PropLibrary.h"
#include "dressing/props/parts/PropBehaviours.h"
#include "engine/host/Assets.h"
#include "graph/Graph.h"
#include "support/PropChecks.h"
#include "support/TownEditor.h"

namespace Isleforge {
namespace {

using Role = PartDescription::Role;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(PropKit, DressesEachSampleTownWithWhatItIsMeantToShow) {
  struct Case {
    const char* town;
    std::vector<const char*> shown, absent;
  };
  const Case cases[] = {
      {"01-quay", {"streetLamp", "perch"}, {"door", "streetWindow", "chimney", "tree"}},
      {"02-cottage", {"door", "streetWindow"}, {"beacon", "upperWindow", "propeller"}},
      {"03-row", {"door", "upperWindow", "chimney"}, {"washing"}},
      {"05-towers", {"vane", "beacon"}, {"chimney"}},
      {"06-terraces", {"terracePots", "terraceBench"}, {"tree"}},
      {"07-courtyard", {"tree", "bush", "border", "flower"}, {}},
      {"09-bridge", {"waterDoor"}, {"door"}},
      {"11-afloat", {"propeller"}, {}},
      {"12-lane", {"bunting", "washing", "hook", "wallLamp"}, {}},
  };
  // One game loads all the towns in turn, so props left over would show. The chimneys of 03-row,
  // for example, must be gone in 05-towers.
  TestGame game;
  for (const auto& [town, shown, absent] : cases) {
    SCOPED_TRACE(town);
    game.LoadSample(town);
    // Not const, because looking up a name that was not counted adds it with zero, which is what
    // the absent names rely on.
    std::map<std::string, int> counts = CountShownProps(game.world);
    for (const char* name : shown) EXPECT_GT(counts[name], 0) << name;
    for (const char* name : absent) EXPECT_EQ(counts[name], 0) << name;
    EXPECT_THAT(CheckProps(game.world), IsEmpty());
  }
  EXPECT_THAT(game.log.errors, IsEmpty());
}

TEST(PropKit, GivesTheVillageBirdsAndButterfliesAndTakesAllOfItAwayAgain) {
  TestGame game;
  game.LoadSample("village");
  game.Wait(2);
  EXPECT_GE(game.world.flock->activeBirdsCount, 6);
  EXPECT_GT(game.world.butterflyFlock->activeButterflies->childCount(), 0);
  // Which anchors get a wire depends on the order in which cells are dressed; nothing else may.
  const auto countAllButWires = [&] {
    std::map<std::string, int> counts = CountShownProps(game.world);
    for (const char* name : {"bunting", "washing", "buntingAnchor", "washingAnchor", "hook"}) counts.erase(name);
    return counts;
  };
  // The counts must be the same after a different town has been loaded in between, so neither old
  // props nor reused ones may alter the result.
  const std::map<std::string, int> first = countAllButWires();

  game.LoadSample("12-lane");
  game.LoadSample("village");
  EXPECT_EQ(countAllButWires(), first);

  // Heights and positions are copied out first, since removing blocks changes the very lists that
  // this loop walks.
  std::vector<std::pair<int2, int>> blocks;
  for (const Corner& corner : game.world.graph->corners()) {
    for (const Voxel& voxel : corner.voxels()) blocks.emplace_back(corner.hexPos, voxel.height);
  }
  for (const auto& [hexPos, height] : blocks) {
    ASSERT_TRUE(game.world.maker->RemoveAt(hexPos, height));
    // A frame after each block makes the props follow every stage of the demolition, not only the
    // empty town at its end.
    game.Frames(1);
  }
  game.Settle();
  game.Wait(2);
  EXPECT_THAT(CheckPropsAreGone(game.world), IsEmpty());
  EXPECT_THAT(game.log.errors, IsEmpty());
}

TEST(PropKit, OnlyAPropellerCloseToTheSeaStirsIt) {
  TestGame game;
  const auto splashes = [&] {
    // Asks for the whole hierarchy, so an effect under a hidden parent does not count.
    return std::ranges::count_if(game.world.object().GetAllInChildren<PropPropeller>(),
                                 [](const PropPropeller* it) { return it->waterSplashEffect->activeInHierarchy(); });
  };
  game.LoadSample("11-afloat");
  EXPECT_EQ(splashes(), 0);

  // Two blocks that touch at a corner share a cell, which has room for only one post.
  game.Load({});
  TownEditor editor(game);
  game.world.maker->AddAt(editor.origin, 1, VoxelType::Red);
  game.Settle();
  const Corner& first = *editor.graph.FindCorner(editor.origin);
  const Square& square = *first.squares[0];
  for (int i = 0; i < 4; ++i) {
    // The opposite corner is two places on: if the first block is at corner 3, the other goes to
    // (3 + 2) % 4 = 1.
    if (square.GetCorner(i) == &first)
      game.world.maker->AddAt(square.GetCorner((i + 2) % 4)->hexPos, 1, VoxelType::Red);
  }
  game.Settle();
  EXPECT_EQ(splashes(), 1);
}

// Gives each test the kit's bytes as shipped, and a way to build a library from altered ones.
class DamagedPropKit : public testing::Test {
 protected:
  void Load(std::span<const uint8_t> file) {
    // Decoding and building the library can each refuse the kit, and both happen inside this call.
    game.top.AddChild("Props").Add<PropLibrary>(game.world, PropKit::Decode(file));
  }

  // Returns a reference into the kit, so that a change to the part changes the kit. A role that is
  // not found throws, as otherwise a case could pass without having damaged anything.
  static PartDescription& First(PropKit& kit, Role role) {
    for (PropKit::Template& parts : kit.templates) {
      if (const auto found = std::ranges::find(parts, role, &PartDescription::role); found != parts.end())
        return *found;
    }
    throw std::logic_error("no part has that role");
  }

  TestGame game;
  const std::vector<uint8_t> bytes = Assets::ReadBytes(PropKit::assetName);
};

TEST_F(DamagedPropKit, IsRefusedWithItsNameAndItsFault) {
  // Each case spoils one thing in a sound kit and names a piece of the message expected for it.
  const std::pair<const char*, void (*)(PropKit&)> cases[] = {
      {"missing vertex", [](PropKit& kit) { kit.meshes[0].triangles[0] = -1; }},
      {"differ in length", [](PropKit& kit) { kit.meshes[0].uvs.pop_back(); }},
      {"missing mesh", [](PropKit& kit) { First(kit, Role::Window).styles[0].clear(); }},
      {"washing", [](PropKit& kit) { kit.washing.clear(); }},
      {"out of range", [](PropKit& kit) { First(kit, Role::Perch).colliders[0].bounds.max.x = NAN; }},
      {"no root", [](PropKit& kit) { kit.templates[0].clear(); }},
      {"no parent", [](PropKit& kit) { First(kit, Role::Hook).depth = 3; }},
      {"no node", [](PropKit& kit) { kit.templates[0][0].traits = 0; }},
      {"lacks a part", [](PropKit& kit) { First(kit, Role::Window).role = Role::Vane; }},
      {"no prop named rope", [](PropKit& kit) { First(kit, Role::Anchor).wire = "rope"; }},
  };
  for (const auto& [fault, damage] : cases) {
    // Decoded anew for each case, so that no damage carries over to the next.
    PropKit kit = PropKit::Decode(bytes);
    damage(kit);
    // The damaged kit is encoded again, which makes the fault pass through the file format before
    // it is found.
    EXPECT_THAT([&] { Load(kit.Encode()); },
                ThrowsMessage<AssetError>(testing::AllOf(HasSubstr(PropKit::assetName), HasSubstr(fault))));
  }
}

TEST_F(DamagedPropKit, NeverLeadsTheReaderAstray) {
  // Nothing at all, a few bytes, half the file and all but the last byte.
  for (const size_t length : {size_t{0}, size_t{5}, bytes.size() / 2, bytes.size() - 1}) {
    EXPECT_THROW(PropKit::Decode(std::span(bytes).first(length)), AssetError);
  }

  // The descriptions are at the end. A changed name or position does no harm, so some of these load.
  std::mt19937 random(1);
  int refused = 0;
  for (int round = 0; round < 60; ++round) {
    std::vector<uint8_t> damaged = bytes;
    // Alters one of the last 4000 bytes. The right side is evaluated first, so the new value is
    // drawn before the place.
    damaged[damaged.size() - 1 - random() % 4000] = static_cast<uint8_t>(random());
    try {
      Load(damaged);
    } catch (const AssetError&) {
      // Only an AssetError counts as a refusal. Any other exception leaves the loop and fails the
      // test.
      ++refused;
    }
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace Isleforge
