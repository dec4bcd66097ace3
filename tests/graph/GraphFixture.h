#pragma once

#include <gtest/gtest.h>

#include "support/TownEditor.h"

namespace Isleforge {

/// The game with an empty town at the origin.
class GraphFixture : public testing::Test {
 protected:
  /// Settles, then checks every record of the graph against what its voxels imply.
  void ExpectSound();

  TestGame game;
  WorldMaster& world = game.world;
  TownEditor town{game};
  Graph& graph = town.graph;
  Maker& maker = town.maker;
  const int2 origin = town.origin;
  const int2 beside = town.Neighbours(origin).front();
};

}  // namespace Isleforge
