/*
 * Checks how the graph trades a town's height against its width, first in the pure function that
 * splits the budget, then in the test for a single coordinate, and last in the boxes a real edit
 * leaves behind. The same limits return in each: 64 levels at most, and 196 to either side for a
 * low town.
 */
#include "GraphFixture.h"

namespace Isleforge {
namespace {

using Budget = GraphFixture;

int3x2 BoxOfHalfWidth(int half) { return {{-half, -half, 0}, {half, half, 0}}; }

TEST(BudgetSplit, TradesHeightAgainstWidth) {
  struct Case {
    int halfWidth, height, extent, maxHeight;
  };
  // In the last case the limits, 117 and 41, come out below the size the town already has, 130 and
  // 50.
  for (const Case c : {Case{0, 1, 196, 64}, Case{64, 64, 64, 64}, Case{196, 8, 196, 8}, Case{130, 50, 117, 41}}) {
    const Graph::Extents extents = Graph::GetMaxExtents(BoxOfHalfWidth(c.halfWidth), c.height);
    EXPECT_EQ(int2(extents.extent, extents.maxHeight), int2(c.extent, c.maxHeight)) << c.halfWidth;
  }
}

TEST_F(Budget, AllowsWhatKeepsTheTownWithinIt) {
  struct Case {
    int halfWidth, townHeight, x, height;
    bool allowed;
  };
  // With a half width of 60 and height 64, x = 68 makes the box 60 + 68 = 128 wide, twice the 64
  // that height permits; 69 is one too many. In the last two cases height 49 adds nothing to a
  // town 50 high, while 50 would raise it.
  const Case cases[] = {
      {0, 0, 0, 63, true},   {0, 0, 0, 64, false},   {0, 5, 0, -1, false},    {0, 0, 96, 0, true},
      {0, 0, 97, 0, false},  {60, 64, 68, 0, true},  {60, 64, 69, 0, false},  {196, 1, 0, 7, true},
      {196, 1, 0, 8, false}, {150, 50, 0, 49, true}, {150, 50, 0, 50, false},
  };
  graph.viewBounds = {int3(-96), int3(96)};
  for (const Case c : cases) {
    graph.bounds = {int3(-c.halfWidth), int3(c.halfWidth)};
    // The third cube coordinate of (x, 0) is -x, so z already reaches the tested position and only
    // x can grow.
    graph.bounds.c0.z = -c.x;
    graph.bounds.c1.z = 0;
    graph.boundsHeight = c.townHeight;
    EXPECT_EQ(graph.IsCoordinateAllowed({c.x, 0}, c.height), c.allowed) << c.halfWidth << " " << c.x << " " << c.height;
  }
}

TEST_F(Budget, TheBoxesFollowTheTown) {
  EXPECT_EQ(graph.border, (int3x2{int3(-392), int3(392)}));
  EXPECT_EQ(graph.viewBounds, (int3x2{int3(-96), int3(96)}));

  maker.AddAt(origin, 63, VoxelType::Red);
  game.Settle();
  // A single column 64 high gets 2 * 64 to each side of itself. The empty town has 2 * 196 = 392,
  // which is 784 across.
  EXPECT_EQ(graph.border, (int3x2{graph.bounds.c0 - 128, graph.bounds.c0 + 128}));
  EXPECT_EQ(graph.shadowMeshBounds.size(), float3(4, 64, 4));

  maker.Undo();
  game.Settle();
  EXPECT_EQ(graph.border.c1 - graph.border.c0, int3(784));
}

}  // namespace
}  // namespace Isleforge
