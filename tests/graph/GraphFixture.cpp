/*
 * Recomputes from the voxels what the graph's records should say, and compares. `ExpectSound`
 * settles the game, then goes through corners, squares with their cells, the bounds and finally
 * the pool of spare cells. The helpers work out their expected values by plain counting over the
 * voxels, not from the stored counts under test. They assert sizes before indexing, so a wrong
 * count ends that helper instead of reading past the end.
 */
#include "GraphFixture.h"

#include <optional>
#include <tuple>

#include "utility/HexMath.h"

namespace Isleforge {
namespace {

VoxelType ValueAt(const Graph& graph, const Corner& corner, int height) {
  // Below the town counts as water, not as empty, so the lowest cells have water in their lower
  // corners.
  if (height < 0) return VoxelType::Water;
  const Voxel* voxel = graph.FindVoxel(corner.hexPos, height);
  return voxel ? TypeAtHeight(voxel->type, height) : VoxelType::Empty;
}

void CheckCells(const Graph& graph, const Square& square) {
  int levels = 0, motivations = 0;
  for (const Corner* corner : square.corners()) {
    if (corner->voxels().empty()) continue;
    ++motivations;
    // Cells lie between heights: a block at height h fills the top of cell h and the bottom of
    // cell h + 1. A top block at 0 thus needs 2 cells.
    levels = std::max(levels, corner->voxels().back().height + 2);
  }
  EXPECT_GT(motivations, 0);
  EXPECT_EQ(square.motivations, motivations);
  ASSERT_EQ(square.qubeCount(), levels);
  ASSERT_EQ(square.object().childCount(), levels);

  for (int level = 0; level < levels; ++level) {
    const Qube& qube = *square.qubes[level];
    EXPECT_EQ(&qube.square(), &square);
    EXPECT_EQ(qube.level(), level);
    // Parity tells the cells in use, which are even, from the spare ones in the pool, which are
    // odd.
    EXPECT_EQ(qube.existanceIndex % 2, 0u);
    for (int k = 0; k < 8; ++k) {
      // Values 0 to 3 are the lower corners and 4 to 7 the upper ones. In cell 0, k = 1 reads
      // corner 1 at height -1 and k = 5 reads the same corner at height 0.
      const VoxelType value = ValueAt(graph, *square.GetCorner(k % 4), level - 1 + k / 4);
      EXPECT_EQ(qube.cornerValues[k], ToByte(value));
      // Despite its name this is a mask, with bit k set where value k is not empty; water sets it
      // too.
      EXPECT_EQ(qube.voxelCount >> k & 1, value != VoxelType::Empty);
    }
    for (int face = 0; face < Qube::faceCount; ++face) {
      // A neighbour must lead back to this cell through the face it reports. A face without a
      // neighbour passes.
      const Qube::Relation other = Graph::GetQubeRelation6(qube, Qube::allFaces)[face];
      EXPECT_TRUE(!other.qube || Graph::GetQubeRelation(*other.qube, other.indexInOther).qube == &qube);
    }
  }
}

void CheckSquares(const Graph& graph) {
  size_t openEdges = 0;
  float lastX = -INFINITY;
  for (const Square& square : graph.squares()) {
    // `exchange` stores this x and gives the one before, so the squares must be sorted by x. Equal
    // values pass, and the first compares with minus infinity.
    EXPECT_LE(std::exchange(lastX, square.object().position().x), square.object().position().x);
    EXPECT_EQ(graph.squareDict.at(square.hexPosSum()), &square);
    CheckCells(graph, square);
    for (int k = 0; k < 4; ++k) {
      const int2 from = square.GetCorner(k)->hexPos, to = square.GetCorner((k + 1) % 4)->hexPos;
      EXPECT_EQ(std::ranges::count(square.GetCorner(k)->squares, &square), 1);
      if (const Square::Relation other = square.GetRelation(k); other.square) {
        EXPECT_EQ(other.square->GetRelation(other.indexInOther).square, &square);
        // Neighbours run along their shared edge in opposite directions, so the other square's
        // edge starts where this one ends.
        EXPECT_EQ(other.square->GetCorner(other.indexInOther)->hexPos, to);
      } else {
        ++openEdges;
        EXPECT_EQ(graph.edgeDict.at({from, to}).square, &square);
        // An entry for the reverse direction would mean that a neighbour exists and was not
        // joined.
        EXPECT_FALSE(graph.edgeDict.contains({to, from}));
      }
    }
  }
  // Each open edge was found above, so equal sizes rule out stale entries.
  EXPECT_EQ(graph.edgeDict.size(), openEdges);
  EXPECT_EQ(std::ssize(graph.squareDict), graph.squares().size());
}

/// Over the corner's squares, how many voxels their corners hold from one height to another.
int CountAround(const Graph& graph, const Corner& corner, int lowest, int highest) {
  int count = 0;
  for (const Square* square : corner.squares) {
    // Shared corners count once for each square. A lone ground block on a corner with 4 squares
    // gives 4.
    for (const Corner* other : square->corners()) {
      for (int height = lowest; height <= highest; ++height) count += graph.CheckVoxel(other->hexPos, height);
    }
  }
  return count;
}

void CheckCorner(const Graph& graph, const Corner& corner) {
  EXPECT_EQ(graph.FindCorner(corner.hexPos), &corner);
  // The search works only while the corners' objects stay sorted among their siblings.
  EXPECT_EQ(graph.BinaryTreeSearchCorner(corner.hexPos), corner.object().siblingIndex());
  EXPECT_EQ(corner.integrated(), !corner.voxels().empty());
  // The squares around an integrated corner close a full turn, in either direction.
  EXPECT_TRUE(!corner.integrated() || std::abs(std::abs(corner.angle) - 360) < 0.1f) << corner.angle;
  EXPECT_EQ(corner.groundCoverage, CountAround(graph, corner, 0, 0));

  int levels = 0;
  // The tallest square around the corner decides how many levels of flow data it needs.
  for (const Square* square : corner.squares) levels = std::max(levels, square->qubeCount());
  EXPECT_GT(levels, 0);
  ASSERT_EQ(std::ssize(corner.flowDatas), levels);
  for (int level = 0; level < levels; ++level) {
    EXPECT_EQ(corner.flowDatas[level].voxel, graph.FindVoxel(corner.hexPos, level));
    EXPECT_EQ(corner.flowDatas[level].neighbourCount, CountAround(graph, corner, level - 1, level + 1));
  }
}

void CheckBounds(const Graph& graph) {
  std::optional<int3x2> box;
  int height = 0;
  for (const Corner& corner : graph.corners()) {
    for (const Voxel& voxel : corner.voxels()) {
      const int3 cube = HexMath::GetHex3(corner.hexPos);
      box = ExtraMath::Encapsulate(box.value_or(int3x2{cube, cube}), cube);
      height = std::max(height, voxel.height + 1);
    }
  }
  // Without voxels the box must have shrunk to a point, but that point may be anywhere, since an
  // empty town keeps its place.
  EXPECT_EQ(graph.bounds, box.value_or(int3x2{graph.bounds.c0, graph.bounds.c0}));
  EXPECT_EQ(graph.boundsHeight, height);
}

}  // namespace

void GraphFixture::ExpectSound() {
  game.Settle();
  EXPECT_EQ(std::ssize(graph.cornerDict), graph.corners().size());
  for (const Corner& corner : graph.corners()) CheckCorner(graph, corner);
  CheckSquares(graph);
  CheckBounds(graph);
  for (const Qube& spare : ChildrenOf<Qube>(*graph.qubePool)) EXPECT_EQ(spare.existanceIndex % 2, 1u);
}

}  // namespace Isleforge
