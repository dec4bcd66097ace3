/*
 * Checks the sand and water meshes that are laid round a town's edge: their size, facing and
 * height, and that the result does not depend on how the work is divided. The fixture is itself a
 * running game and binds both meshes once, so tests see each rebuild through the same references.
 */
#include <gtest/gtest.h>

#include "dressing/shore/Sandbanker.h"
#include "engine/render/MeshRenderer.h"
#include "graph/Graph.h"
#include "graph/Maker.h"
#include "support/TownEditor.h"

namespace Isleforge {
namespace {

// Not normalised: its length is twice the triangle's area, so the y parts can be summed as an area
// seen from above.
float3 FaceNormal(const Mesh& mesh, size_t firstEntry) {
  const auto vert = [&](int corner) { return mesh.vertices()[mesh.triangles()[firstEntry + corner]]; };
  return glm::cross(vert(1) - vert(0), vert(2) - vert(0));
}

class Shore : public testing::Test, public TestGame {
 protected:
  Sandbanker& shore = *world.sandbanker;
  const Mesh& sand = *shore.sandMf->sharedMesh;
  const Mesh& water = *shore.waterMf->sharedMesh;
};

TEST_F(Shore, RunsRoundAnIslandFacingUpAndOutward) {
  // The editor is made only for its origin and is gone after this line.
  const int2 column = TownEditor(*this).origin;
  world.maker->AddAt(column, 0, VoxelType::Ground);
  Settle();
  const float3 center = ExtraMath::GetXYZfromXZ(world.graph->FindCorner(column)->planePos());

  // A closed line has as many edges as points.
  ASSERT_GT(shore.pointCount(), 2);
  EXPECT_EQ(water.vertexCount(), 3 * shore.pointCount());
  EXPECT_EQ(sand.vertexCount(), 4 * shore.pointCount());
  for (int k = 0; k < shore.pointCount(); ++k) {
    EXPECT_GT(glm::distance(water.vertices()[2 * k], center), glm::distance(sand.vertices()[2 * k], center));
    EXPECT_GT(water.uvs()[2 * k].y, 0);
    EXPECT_GT(shore.coverage[k], 0);
  }
  for (size_t i = 0; i < water.triangles().size(); i += 3) EXPECT_GT(FaceNormal(water, i).y, 0);
}

TEST_F(Shore, IsClosedAndLowRoundEverySampleTown) {
  for (const char* name : {"01-quay", "07-courtyard", "11-afloat", "village", "noise"}) {
    SCOPED_TRACE(name);
    LoadSample(name);
    EXPECT_EQ(water.vertexCount(), 3 * shore.pointCount());
    ASSERT_FALSE(sand.triangles().empty());
    EXPECT_LE(sand.bounds().max.y, 0.186f);

    // The second half of the sand's triangles repeats the first with the opposite facing, so only
    // the first half counts towards the area.
    const size_t half = sand.triangles().size() / 2;
    float area = 0;
    for (size_t i = 0; i < half; i += 3) {
      area += FaceNormal(sand, i).y;
      ASSERT_EQ(FaceNormal(sand, i), -FaceNormal(sand, half + i));
      ASSERT_GT(sand.tangents()[sand.triangles()[i]].w, 0);
      ASSERT_LT(sand.tangents()[sand.triangles()[half + i]].w, 0);
    }
    EXPECT_GT(area, 0);
  }
}

TEST_F(Shore, IsTheSameHoweverOftenItsWorkIsCutShort) {
  LoadSample("village");
  const std::vector<float3> whole = sand.vertices();
  shore.Clear();
  world.ResetState();
  // Each reading now moves the clock on, so work that watches the time stops early and needs many
  // more turns.
  machine.clock.readingStep = 1e-3;
  Settle();
  EXPECT_EQ(sand.vertices(), whole);
}

}  // namespace
}  // namespace Isleforge
