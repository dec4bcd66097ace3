/*
 * Turns a cell's eight corner bytes through its 48 orientations and picks the cheapest. An
 * orientation index is split into counts of flips, tips, mirrors and turns, each applied as a
 * permutation by GetOriented, and cost ranks the results.
 */
#include "graph/ByteQube.h"

#include <fmt/core.h>

#include <limits>

namespace Isleforge::Graphs {
namespace {

ByteQube Repeat(ByteQube cube, const ByteQube& permutation, int times) {
  for (int i = 0; i < times; i++) cube = cube.GetOriented(permutation);
  return cube;
}

// Index 29 is 24 + 4 + 1: one flip, no tip, one mirror and one turn, applied in that order.
ByteQube Orient(ByteQube cube, int orientation, const ByteQube& rotate, const ByteQube& tip) {
  orientation %= ByteQube::uniqueOrientationCount;
  cube = Repeat(cube, ByteQube::upsideDown, orientation / 24);
  cube = Repeat(cube, tip, orientation / 8 % 3);
  cube = Repeat(cube, ByteQube::mirror, orientation / 4 % 2);
  return Repeat(cube, rotate, orientation % 4);
}

}  // namespace

int32_t ByteQube::cost() const {
  uint32_t sum = 0;
  // Corner 7 weighs most. The unsigned sum may wrap; adding 0x80000000 then maps 0 to the lowest
  // signed value, so signed comparison keeps the unsigned order.
  for (int corner = 7; corner >= 0; corner--) sum = sum * 127 + (*this)[corner];
  return static_cast<int32_t>(sum + 0x80000000u);
}

std::string ByteQube::ToString() const {
  return fmt::format("ByteQube ({} {} {} {} / {} {} {} {})", v0, v1, v2, v3, v4, v5, v6, v7);
}

ByteQube ByteQube::GetOrientedForward(uint8_t orientation) const {
  return Orient(*this, orientation, rotateForward, tipForward);
}

ByteQube ByteQube::GetOrientedBackward(uint8_t orientation) const {
  return Orient(*this, orientation, rotateBackward, tipBackward);
}

ByteQube::Optimal ByteQube::GetOptimalOrientation() const {
  Optimal best{*this, 0};
  int32_t bestCost = std::numeric_limits<int32_t>::max();
  for (uint8_t orientation = 0; orientation < uniqueOrientationCount; orientation++) {
    const ByteQube cube = GetOrientedForward(orientation);
    if (cube.cost() >= bestCost) continue;
    best = {cube, orientation};
    bestCost = cube.cost();
  }
  return best;
}

}  // namespace Isleforge::Graphs
