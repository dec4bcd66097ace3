/*
 * Builds towns, reads back the triangles they are made of and checks the architecture that comes
 * out. The sample towns are searched with random rays for holes, inverted faces and flicker. The
 * other tests edit a town voxel by voxel and measure which surfaces appear or vanish. Geometry is
 * read through a BuiltTown, a copy taken at one moment, so Built() has to be called again after
 * each edit; it lets the town settle first.
 */
#include <gtest/gtest.h>

#include <random>

#include "BuiltTown.h"
#include "graph/Corner.h"
#include "graph/Square.h"
#include "support/TownEditor.h"

namespace Isleforge {
namespace {

using Atlas::Surface;

/// Points in the open air: high in each empty block-sized space beside, under and above the town.
std::vector<float3> Viewpoints(const Graph& graph) {
  std::vector<float3> points;
  for (const Corner& corner : graph.corners()) {
    size_t levels = 0;
    // The tallest stack of qubes around the corner sets how far up to look. With four levels and
    // voxels at heights 0 and 1, the points lie at 2.55 and 3.55.
    for (const Square* square : corner.squares) levels = std::max(levels, square->qubes.size());
    for (size_t height = 0; height < levels; height++) {
      if (graph.CheckVoxel(corner.hexPos, height)) continue;
      points.emplace_back(corner.planePos().x, height + 0.55f, corner.planePos().y);
    }
  }
  return points;
}

class SampleTown : public testing::TestWithParam<const char*> {};

// Whoever looks through a hole, a crack or a face that is inside out sees the back of a triangle.
TEST_P(SampleTown, IsAClosedSurfaceThatDoesNotFlicker) {
  TestGame game;
  game.LoadSample(GetParam());
  const BuiltTown town(game.world);
  ASSERT_GT(town.triangles.size(), 100u);

  const std::vector<float3> viewpoints = Viewpoints(*game.world.graph);
  std::mt19937 random(1);
  std::normal_distribution<float> spread;
  // At least 12 rays leave each viewpoint, and small towns still get 10000 in all.
  const size_t rayCount = std::max<size_t>(10000, 12 * viewpoints.size());
  // Stops after five faults, as one bad module would otherwise fill the log.
  for (size_t i = 0, faults = 0; i < rayCount && faults < 5; i++) {
    const Ray ray{viewpoints[i % viewpoints.size()],
                  Normalized(float3{spread(random), spread(random), spread(random)})};
    if (const std::optional<std::string> flaw = town.FlawSeenBy(ray)) {
      ADD_FAILURE() << *flaw;
      faults++;
    }
  }
  EXPECT_TRUE(game.log.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Kit, SampleTown,
                         testing::Values("01-quay", "02-cottage", "03-row", "04-wings", "05-towers", "06-terraces",
                                         "07-courtyard", "08-archway", "09-bridge", "10-overhang", "11-afloat",
                                         "12-lane", "13-palette", "village", "city", "noise"));

class Architecture : public testing::Test {
 protected:
  BuiltTown Built() {
    game.Settle();
    return BuiltTown(game.world);
  }

  /// The vertices that share a square with the origin.
  std::vector<int2> Ring() const {
    std::vector<int2> ring;
    // The corner is reached through the voxel at height 0, so the origin must have been built on
    // and settled before.
    for (const Square* square : editor.graph.FindVoxel(editor.origin, 0)->corner()->squares) {
      for (const Corner* corner : square->corners()) {
        // Squares next to each other share a corner, which must be listed only once.
        if (corner->hexPos != editor.origin && !std::ranges::count(ring, corner->hexPos))
          ring.push_back(corner->hexPos);
      }
    }
    return ring;
  }

  TestGame game;
  TownEditor editor{game};
};

TEST_F(Architecture, EnclosingACourtyardMakesAGardenAndOpeningItUndoesThat) {
  editor.AddColumn(editor.origin, 0);
  game.Settle();
  const int2 gate = editor.Neighbours(editor.origin)[0];
  // The ring stands one storey above the origin, except at the gate, which stays level with it and
  // leaves the yard open.
  for (const int2& hexPos : Ring()) editor.AddColumn(hexPos, hexPos == gate ? 0 : 1);
  EXPECT_EQ(Built().AreaOf(Surface::Grass), 0);

  editor.maker.AddAt(gate, 1, VoxelType::Blue);
  EXPECT_GT(Built().AreaOf(Surface::Grass), 0.3f);
  // No paving at all is left, so the enclosed floor has changed completely.
  EXPECT_EQ(Built().AreaOf(Surface::Paving), 0);

  editor.maker.RemoveAt(gate, 1);
  EXPECT_EQ(Built().AreaOf(Surface::Grass), 0);
  EXPECT_GT(Built().AreaOf(Surface::Paving), 0.6f);
}

TEST_F(Architecture, PostsStandUnderAnOverhangUnlessARoofIsInTheWay) {
  const int2 beside = editor.Neighbours(editor.origin)[0];
  // The piles along a quay are wooden too, so the quay is kept well away.
  for (const int2& hexPos : editor.VerticesNear(editor.origin, 60))
    editor.AddColumn(hexPos, hexPos == editor.origin ? 4 : 0);
  game.Settle();
  const float2 center = editor.graph.FindVoxel(editor.origin, 0)->corner()->planePos();
  const auto lowestWood = [&] {
    float lowest = 100;
    // The whole temporary town lives as long as the loop, because the range is one of its own
    // members.
    for (const BuiltTown::Triangle& triangle : Built().triangles) {
      const bool near = glm::distance(float2(triangle.a.x, triangle.a.z), center) < 2;
      // The limit of 3.9 leaves out wood at the level of the overhanging voxel and above. If
      // nothing is found, the result stays at 100.
      if (triangle.surface == Surface::Wood && near && triangle.a.y < 3.9f) lowest = std::min(lowest, triangle.a.y);
    }
    return lowest;
  };

  editor.maker.AddAt(beside, 4, VoxelType::Blue);
  EXPECT_LT(lowestWood(), 1) << "posts reach the paving";
  // This voxel puts a roof between the paving and the overhang, so posts can no longer come down.
  editor.maker.AddAt(beside, 1, VoxelType::Blue);
  EXPECT_NEAR(lowestWood(), 3.5f, 0.3f) << "only brackets are left";
  editor.maker.RemoveAt(beside, 1);
  EXPECT_LT(lowestWood(), 1);
  editor.maker.RemoveAt(beside, 4);
  EXPECT_EQ(lowestWood(), 100);
}

TEST_F(Architecture, SampleTownsShowWhatTheyAreNamedFor) {
  struct Case {
    const char* town;
    Surface shown, absent;
  };
  for (const Case& test :
       {Case{"01-quay", Surface::Paving, Surface::Grass}, Case{"03-row", Surface::Roof, Surface::Terrace},
        Case{"06-terraces", Surface::Terrace, Surface::Soffit}, Case{"07-courtyard", Surface::Grass, Surface::Soffit},
        Case{"08-archway", Surface::Soffit, Surface::Grass}, Case{"09-bridge", Surface::Soffit, Surface::Grass},
        Case{"10-overhang", Surface::Wood, Surface::Grass}}) {
    game.LoadSample(test.town);
    const BuiltTown town = Built();
    EXPECT_GT(town.AreaOf(test.shown), 0.5f) << test.town;
    EXPECT_EQ(town.AreaOf(test.absent), 0) << test.town;
  }
}

TEST_F(Architecture, AGrowingTowerEarnsASteepleAndThenALantern) {
  const auto shows = [&](auto test) { return std::ranges::any_of(Built().triangles, test); };
  // The bound of 1.5 leaves out wood near the ground, such as the piles of the quay; the one for
  // the gallery does the same for coping.
  const auto louvres = [](const BuiltTown::Triangle& t) { return t.surface == Surface::Wood && t.a.y > 1.5f; };
  const auto gallery = [](const BuiltTown::Triangle& t) { return t.surface == Surface::Coping && t.a.y > 1.5f; };
  editor.AddColumn(editor.origin, 0);
  for (int height = 1; height <= 7; height++) {
    editor.maker.AddAt(editor.origin, height, VoxelType::Red);
    // With voxels up to height 3 the louvres appear, and at 6 the gallery takes their place.
    EXPECT_EQ(shows(louvres), height >= 3 && height < 6) << height;
    EXPECT_EQ(shows(gallery), height >= 6) << height;
  }
  // One voxel beside the top is enough to take the gallery away, as the tower no longer stands
  // free there.
  editor.maker.AddAt(editor.Neighbours(editor.origin)[0], 6, VoxelType::Red);
  EXPECT_FALSE(shows(gallery));
}

TEST_F(Architecture, TheCityLeavesRoomForItsProps) {
  game.LoadSample("city");
  EXPECT_LT(Built().triangles.size(), 360000u);
}

}  // namespace
}  // namespace Isleforge
