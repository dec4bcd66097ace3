/*
 * Checks the small helpers that the rest of the program builds on: list pooling, plane and box
 * geometry, searching, byte-sized numbers, hexagon coordinates and walks over scene objects. Most
 * tests run a table of inputs and expected results, chosen at ties, limits and degenerate shapes.
 * The tests do not depend on each other; those that touch the pools or the scene make their own
 * engine.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/TestEngine.h"
#include "utility/BinarySearch.h"
#include "utility/ByteFloat.h"
#include "utility/HexOnionIterator.h"
#include "utility/Intersections.h"
#include "utility/ListPool.h"
#include "utility/SceneFunctions.h"

namespace Isleforge {
namespace {

TEST(ListPool, HandsOutTheSmallestSpareThatFitsOrElseTheLargest) {
  // Keeps spare lists of other tests out of the pool, which would change the capacities handed out
  // below.
  const TestEngine resetsThePools;
  for (const size_t capacity : {8, 16, 4}) {
    std::vector<char> list(capacity);
    ListPool<char>::Return(list);
  }
  // With no size asked it takes the largest. The temporary gives its list back at the end of the
  // statement, so the 16 is there again for the loop.
  EXPECT_EQ(PooledList<char>().capacity(), 16u);
  // Lists taken in the loop are not returned, so the pool shrinks: 5 gets the 8, 32 fits nowhere
  // and gets the 16, 1 gets the 4, and 7 finds the pool empty and gets a new list of just that
  // size.
  for (const auto& [asked, given] : {std::pair<size_t, size_t>{5, 8}, {32, 16}, {1, 4}, {7, 7}}) {
    const std::vector<char> list = ListPool<char>::Get(asked);
    EXPECT_EQ(list.capacity(), given);
    EXPECT_TRUE(list.empty());
  }
}

TEST(ExtraMath, InvBilinearFindsAPointOrRefuses) {
  // Halfway up, the shape runs from x = 0 to x = 2.5, so x = 1 lies at 0.4 of the width.
  const float2 uv = ExtraMath::InvBilinear({0, 0}, {2, 0}, {3, 2}, {0, 2}, {1, 1});
  EXPECT_LT(glm::distance(uv, float2(0.4f, 0.5f)), 1e-6);
  EXPECT_EQ(ExtraMath::InvBilinear({0, 0}, {2, 0}, {3, 2}, {0, 2}, {4, 1}), float2(-1));
  // In a parallelogram the equation for the height loses its square term, and the answer is -1
  // even for the centre. So -1 does not prove that the point is outside.
  EXPECT_EQ(ExtraMath::InvBilinear({0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5f, 0.5f}), float2(-1));
  const float2 inAlmostASquare = ExtraMath::InvBilinear({0, 0}, {1, 0}, {1.0000001f, 1}, {0, 1}, {0.3f, 0.7f});
  EXPECT_LT(glm::distance(inAlmostASquare, float2(0.3f, 0.7f)), 1e-4);
}

TEST(ExtraMath, IntegerBoundsTruncateTheirCentreAndKnowTheirSurface) {
  // The halves are -1.5, 0.5 and 5.5; they are cut towards zero, so -1.5 becomes -1 and not -2.
  EXPECT_EQ(ExtraMath::Center({{-3, 0, 5}, {0, 1, 6}}), int3(-1, 0, 5));
  const int3x2 box{int3(0), int3(4)};
  for (const auto& [point, onEdge] :
       {std::pair{int3(0, 2, 2), true}, {int3(4), true}, {int3(2), false}, {int3(5, 2, 2), false}}) {
    EXPECT_EQ(ExtraMath::OnEdge(box, point), onEdge);
  }
  // Only the lower end is compared with the box's minimum and only the upper end with its maximum.
  // That is why inverted bounds from 6 to -2 count as inside: 6 is not below 0 and -2 is not above
  // 4.
  for (const auto& [inner, inside] : {std::pair{int3x2{int3(1), int3(4)}, true},
                                      {int3x2{int3(1), int3(5)}, false},
                                      {int3x2{int3(3), int3(1)}, true},
                                      {int3x2{int3(6), int3(-2)}, true},
                                      {int3x2{int3(-1), int3(2)}, false}}) {
    EXPECT_EQ(ExtraMath::Contains(box, inner), inside);
  }
}

TEST(ExtraMath, BinarySearchGivesTheMatchOrTheComplementOfItsPlace) {
  // A missing key gives the complement of the index where it would be inserted: 5 belongs at index
  // 2, and ~2 is -3. So a negative result always means "not found", even for index 0.
  for (const auto& [key, result] : {std::pair{5, -3}, {0, -1}, {7, 2}, {9, -4}}) {
    EXPECT_EQ(ExtraMath::BinarySearch(std::vector{1, 3, 7}, key), result);
  }
  TestEngine engine;
  for (int x = 0; x < 10; ++x) engine.top.AddChild().SetLocalPosition({x, 0, 0});
  EXPECT_EQ(ExtraMath::BinarySearchTransformX(engine.top, 9, 2, 3), ~7);
  EXPECT_EQ(ExtraMath::BinarySearchTransformX(engine.top, 9, 8, 3), -1);
}

// The value is multiplied by 256 and rounded: 0.5 gives 128, and 1.0 gives 256, which is held at
// 255. Below zero nothing is held, so -1 wraps round to 255.
TEST(ByteFloat, RoundsHalvesToEvenAndClampsOnlyAtTheTop) {
  for (const auto& [value, byte] :
       {std::pair{0.5f, 128}, {1.f, 255}, {0.5f / 256, 0}, {1.5f / 256, 2}, {-1.f / 256, 255}}) {
    EXPECT_EQ(ByteFloat(value).value, byte);
  }
  // Here the factor is 254, so 0.5 gives 127. 0.6 gives 152, too much for a signed byte, and wraps
  // to 152 - 256 = -104.
  EXPECT_EQ(SbyteFloat3(0.5f, -0.5f, 0.6f).raw(), int3(127, -127, -104));
  EXPECT_EQ(SbyteFloat3(127, -127, 0).f(), float3(0.5f, -0.5f, 0));
  EXPECT_THROW(ByteFloat3()[3], std::out_of_range);
}

TEST(HexMath, RoundsAndClampsOntoTheLattice) {
  // Plain rounding gives (0, 0, -1), whose sum is not 0. The coordinate with the largest error is
  // rebuilt from the others; x and y tie at 0.4, and y is the one that changes.
  EXPECT_EQ(HexMath::HexRound({0.4f, 0.4f, -0.8f}), int3(0, 1, -1));
  // Halves go to the even neighbour, so both become 0 and the sum is right without a repair.
  EXPECT_EQ(HexMath::HexRound({0.5f, -0.5f, 0}), int3(0));
  // The sum of 0 comes before the bounds: (3, 3, -6) ends at z = -4, outside the range. In (3, -1,
  // -2) the 1 cut from x is shared equally by y and z.
  for (const auto& [given, clamped] : {std::pair<float3, float3>{{3, 3, -6}, {2, 2, -4}},
                                       {{3, -1, -2}, {2, -0.5f, -1.5f}},
                                       {{-3, 0, 3}, {-2, 0, 2}},
                                       {{1, 0, -1}, {1, 0, -1}}}) {
    EXPECT_EQ(HexMath::HexClamp(given, float3(-2), float3(2)), clamped);
  }
}

TEST(HexOnionIterator, VisitsEveryCellOnceAndWalksBackTheSameWay) {
  LogCapture log;
  HexOnionIterator cell;
  std::vector<int3> path{cell.hexPos3()};
  std::set<std::pair<int, int>> seen{{0, 0}};
  // The centre and rings of 6, 12, 18 and 24 cells make 61. Index 7 is therefore the first cell of
  // the second ring and index 60 the last of the fourth.
  while (path.size() < 61) {
    path.push_back(cell.Increment());
    seen.emplace(path.back().x, path.back().y);
  }
  EXPECT_EQ(seen.size(), 61u);
  EXPECT_EQ(path[2], int3(0, -1, 1));
  EXPECT_EQ(path[7], int3(2, -2, 0));
  EXPECT_EQ(path[60], int3(4, -3, -1));
  for (int index = 59; index >= 0; --index) ASSERT_EQ(cell.Decrement(), path[index]);
  cell.Decrement();
  EXPECT_THAT(log.errors, testing::ElementsAre("Can't decrement below 0"));
}

TEST(Intersections, BoxesThatTouchOverlap) {
  // The boxes reach 1 from their centres. Turned by 45 degrees, their reaches along the diagonal
  // add up to 1.414 + 1 = 2.414. Centres at 1.8 are 2.546 apart on it and those at 1.6 only 2.263.
  // Along x alone both pairs overlap, so the turned box's own axes must be tested too.
  for (const auto& [centre, turn, overlaps] : {std::tuple{float3(2, 0, 0), 0.f, true},
                                               {{2.001f, 0, 0}, 0.f, false},
                                               {{1.8f, 0, 1.8f}, 45.f, false},
                                               {{1.6f, 0, 1.6f}, 45.f, true}}) {
    EXPECT_EQ(Intersections::OrientedBoxOrientedBox(float4x4(1), Trs(centre, Euler(0, turn, 0), float3(1))), overlaps);
  }
}

TEST(SceneFunctions, TheWalkSkipsInactiveSubtreesUnlessAsked) {
  TestEngine engine;
  // The start is inactive itself, yet its children are walked; it is also not part of the result.
  SceneObject& start = engine.top.AddChild("start", false);
  start.AddChild("A", false).AddChild("1");
  start.AddChild("B").AddChild("2").AddChild("3");
  start.AddChild("C");
  // Parents come before their children. Leaving out the inactive A also drops its active child 1.
  for (const auto& [includeInactive, expected] : {std::pair{false, "B23C"}, {true, "A1B23C"}}) {
    std::string names;
    for (SceneObject& object : SceneFunctions::EnumerateHirearchy(start, includeInactive)) names += object.name;
    EXPECT_EQ(names, expected);
  }
}

}  // namespace
}  // namespace Isleforge
