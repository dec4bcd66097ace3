/*
 * Samples the graph at points in space: which cell holds a point, how strongly blocks cover it and
 * which way is out, and how far the flow's target is. `PointIn` turns a position inside a square
 * into world space, so the tests can state expected weights directly. The flow tests add a `Flow`
 * to the world and give it a target, either by frames or by a direct call.
 */
#include "GraphFixture.h"
#include "graph/flow/Flow.h"
#include "graph/flow/FlowProbe.h"
#include "world/grid/GridGenerator.h"

namespace Isleforge {
namespace {

using Sampling = GraphFixture;
using FlowField = GraphFixture;

float3 PointIn(const Square& square, float2 uv, float height) {
  // Bilinear between the square's corners: uv (0, 0) is corner 0, (1, 0) corner 1, (1, 1) corner 2
  // and (0, 1) corner 3.
  const auto p = square.cornerPlanePositions();
  return ExtraMath::GetXYZfromXZ(Lerp(Lerp(p[0], p[1], uv.x), Lerp(p[3], p[2], uv.x), uv.y), height);
}

TEST_F(Sampling, FindsEveryCellOfATown) {
  game.LoadSample("village");
  for (const Square& square : graph.squares()) {
    for (const Qube* qube : square.qubes) {
      ASSERT_EQ(graph.GetQubeWithContext(PointIn(square, {0.05f, 0.9f}, qube->level() + 0.3f)).qube, qube);
    }
    // The height equal to the number of cells is already above the top one, which gives level -1.
    ASSERT_EQ(graph.GetQubeWithContext(PointIn(square, {0.5f, 0.5f}, square.qubeCount())).level, -1);
  }
}

TEST_F(Sampling, FadesAndPointsAwayFromABlock) {
  town.AddColumn(origin, 0);
  game.Settle();
  const Corner& corner = *graph.FindCorner(origin);
  for (const Square* square : corner.squares) {
    const float2 uv(0.25f, 0.4f);
    // The bilinear weights of corners 0 to 3 at that uv; they add up to 1.
    const float weights[] = {0.75f * 0.6f, 0.25f * 0.6f, 0.25f * 0.4f, 0.75f * 0.4f};
    const float3 point = PointIn(*square, uv, 0.7f);
    const NormalCoverage sample = graph.SampleNormalCoverage(point);
    // Only the block's own corner contributes. If it is corner 0, its weight is 0.45, and times
    // 0.8 for the height of 0.7 that gives 0.36.
    EXPECT_NEAR(sample.coverage, weights[square->IndexOf(corner)] * 0.8f, 0.01f);
    EXPECT_GT(sample.normal.y, 0);
    // Seen from above, the normal leads away from the block's corner.
    EXPECT_GT(glm::dot(ExtraMath::GetXZ(sample.normal), ExtraMath::GetXZ(point) - corner.planePos()), 0);
  }
}

TEST_F(Sampling, GivesTheSeaOutsideEveryCell) {
  town.AddColumn(origin, 3);
  game.Settle();
  const Qube* cell = graph.FindCorner(origin)->squares.front()->qubes[1];
  for (const auto& [height, coverage] : {std::pair{-0.5f, 1.f}, {0.f, 0.5f}, {0.9f, 0.f}}) {
    const float3 point(9, height, 4);
    // The second call starts from a cell that does not hold the point. It must give the same sea
    // as the search without one.
    for (const NormalCoverage& sample : {graph.SampleNormalCoverage(point), Graph::SampleNormalCoverage(point, cell)}) {
      EXPECT_EQ(sample.coverage, coverage);
      // Without coverage there is no direction, so the normal is zero and not up.
      EXPECT_EQ(sample.normal, coverage > 0 ? Axis::up : float3(0));
    }
  }
}

TEST_F(FlowField, PointsAtItsTargetAndForgetsOneOutsideTheGrid) {
  const std::vector<int2> vertices = town.VerticesNear(origin, 40);
  for (const int2& vertex : vertices) town.AddColumn(vertex, 0);
  game.Settle();
  Flow& flow = world.object().AddChild("Flow").Add<Flow>();
  flow.master = &world;
  SceneObject& target = flow.object().AddChild("Target");
  // Above the ground blocks, in the cells of level 1.
  target.SetPosition(PointIn(*graph.FindCorner(origin)->squares.front(), {0.5f, 0.5f}, 1.6f));
  game.Frames(20);

  for (const int2& vertex : vertices) {
    const Corner& corner = *graph.FindCorner(vertex);
    const float3 way = target.position() - ExtraMath::GetXYZfromXZ(corner.planePos(), 1.5f);
    // Level 0 is filled by the ground blocks, so the flow does not enter it.
    EXPECT_EQ(corner.flowDatas[0].dist, FlowData::unreached);
    EXPECT_NEAR(corner.flowDatas[1].dist, glm::length(way), 1.5f);
    // Within 60 degrees of the straight way. Right beside the target the direction is not checked.
    EXPECT_TRUE(glm::length(way) < 1.5f || glm::dot(Normalized(corner.flowDatas[1].dir), Normalized(way)) > 0.5f);
  }
  EXPECT_LT(graph.SampleNormalDistance2(target.position()).distance, 0.1f);

  target.SetPosition({500, 1.6f, 0});
  game.Frames(20);
  // The old target was beside this corner, so a small distance here would mean that it was still
  // in effect.
  EXPECT_GT(graph.FindCorner(origin)->flowDatas[1].dist, 15);
}

TEST_F(FlowField, ATargetThatHasNoCoordinatesInItsQuadAddsNothing) {
  town.AddColumn(origin, 0);
  game.Settle();
  const Corner& corner = *graph.FindCorner(origin);
  const float3 point = PointIn(*corner.squares.front(), {0.5f, 0.5f}, 1.6f);
  // Makes sure that this spot gives a result before its quad is changed.
  ASSERT_FALSE(FlowProbe::Around(graph, point).empty());

  // Make that quad an exact parallelogram, which `InvBilinear` refuses.
  const Quad quad = world.grid->GetQuad(ExtraMath::GetXZ(point));
  // The sum of the four corners' positions divided by 4 is the quad's middle, which tells the
  // patch it belongs to.
  const int2 patchHex = GridLattice::HexToPatchHex(quad.hexPosSum() / 4);
  const auto indexes = world.grid->patches.At(patchHex).corners(quad.quadIndex);
  // At multiples of 1/8 the halves below are added without rounding, so opposite sides come out
  // exactly equal.
  const float2 center = glm::round(ExtraMath::GetXZ(point) * 8.f) / 8.f;
  float2 arm(0.5f, -0.5f);
  for (const uint8_t index : indexes) {
    // A quarter turn for each vertex places them at (±0.5, ±0.5) around the center, a square of
    // side 1.
    arm = ExtraMath::Rotate2D90(arm);
    world.grid->bits.At(patchHex).verts[index] = center + arm;
  }
  // The changed grid must still find the same quad under the point, or the test would probe
  // another one.
  ASSERT_EQ(world.grid->GetQuad(ExtraMath::GetXZ(point)).v, quad.v);

  Flow& flow = world.object().AddChild("Flow").Add<Flow>();
  flow.master = &world;
  flow.AddFlowTarget(point);
  EXPECT_EQ(corner.flowDatas[1].newDist, FlowData::unreached);
}

}  // namespace
}  // namespace Isleforge
