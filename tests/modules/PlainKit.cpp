/*
 * Replaces the kit of a test game with a minimal one and gives tests the means to extend it and
 * solve cells again. The constructor makes a meshless module for each corner key that a town of
 * one colour can have, and its side profile follows from which corners are empty. Tests then add
 * modules or decorations, put them into a cell's offers and call Solve, since a change to the kit
 * alone does not reopen any cell.
 */
#include "PlainKit.h"

#include <unordered_set>

#include "graph/Maker.h"
#include "modules/kit/ModuleMath.h"
#include "modules/solver/WaveFunctionCollapse.h"
#include "support/TownEditor.h"

namespace Isleforge {
namespace {

SideProfile PlainSides(const ByteQube& key) {
  // The bool serves as the id: 1 if all four corners are filled, 0 if at least one is empty.
  const auto idOf = [&](std::initializer_list<int> corners) {
    return std::ranges::none_of(corners, [&](int corner) { return key[corner] == ModuleMath::emptyByte; });
  };
  SideProfile sides{.v4 = idOf({0, 1, 2, 3}), .v5 = idOf({4, 5, 6, 7})};
  for (int side = 0; side < 4; ++side) {
    // Wraps round, so side 3 lies between corners 3 and 0, with 7 and 4 above them.
    const int next = (side + 1) % 4;
    const uint16_t id = idOf({side, next, side + 4, next + 4});
    sides.Set(side, id, id);
  }
  return sides;
}

std::unordered_set<ByteQube, ByteQubeHash> OneColorKeys() {
  using namespace ModuleMath;
  std::unordered_set<ByteQube, ByteQubeHash> keys;
  for (const auto& [bottom, top] : {std::pair<uint8_t, uint8_t>{waterByte, groundByte}, {groundByte, 0}, {0, 0}}) {
    // Each bit fills one corner: 5 fills corners 0 and 2. The loop stops before 255, as a cell
    // without an empty corner has nothing to show. Patterns can share a key, as the one with no
    // corner filled does in all three rounds, and the set keeps one of each.
    for (int filled = 0; filled < 255; ++filled) {
      ByteQube values(emptyByte);
      for (int corner = 0; corner < 8; ++corner) {
        if (filled >> corner & 1) values[corner] = corner < 4 ? bottom : top;
      }
      keys.insert(GetCornerKey(values));
    }
  }
  return keys;
}

}  // namespace

PlainKitGame::PlainKitGame() : column(TownEditor(*this).origin) {
  // A default module takes index 0, so those that NewModule adds start at 1.
  kit.modules = {Module()};
  kit.decorModules.clear();
  kit.decorOverlaps.clear();
  kit.sideLookups = {SideProfile()};
  kit.waterSides = {SideProfile::openId};
  kit.cornerLookups.clear();
  // The cost of 10 lets tests undercut these modules with cheaper ones.
  for (const ByteQube& key : OneColorKeys()) kit.cornerLookups.push_back({key, {NewModule(PlainSides(key), 10)}});
  kit.Setup();
}

void PlainKitGame::Stack(std::initializer_list<int> heights, VoxelType color) {
  for (const int height : heights) world.maker->AddAt(column, height, color);
  Settle();
}

void PlainKitGame::Solve(const std::vector<Qube*>& cells) {
  world.waveFunctionCollapse->IteratePropagationCount();
  for (Qube* qube : cells) world.graph->QubeUpdated(*qube);
  world.ResetState();
  Settle();
}

// The list may be reallocated here, so a reference from ModuleOf must not be held across this
// call.
OrientedModule PlainKitGame::NewModule(const SideProfile& sides, int16_t cost) {
  Describe(kit.modules.emplace_back(), sides, cost);
  return {static_cast<uint16_t>(kit.modules.size() - 1)};
}

OrientedModule PlainKitGame::NewDecor(const SideProfile& sides, int16_t cost) {
  Describe(kit.decorModules.emplace_back(), sides, cost);
  // Decorations are numbered in their own list, so the bit is needed to tell decoration 3 from
  // module 3.
  return {static_cast<uint16_t>(kit.decorModules.size() - 1), OrientedModule::decorBit};
}

void PlainKitGame::Describe(BaseModule& module, const SideProfile& sides, int16_t cost) {
  // Equal profiles share one entry. If there is none, the search ends at the old size, which is
  // the index of the entry then added.
  const size_t profile = std::ranges::find(kit.sideLookups, sides) - kit.sideLookups.begin();
  if (profile == kit.sideLookups.size()) kit.sideLookups.push_back(sides);
  module.profileIndexes.fill(static_cast<uint16_t>(profile));
  module.cost = cost;
}

}  // namespace Isleforge
