/*
 * Tests the generator of the town's grid, from single records and hand-made patches up to whole
 * regions. Focus names the region that is wanted, and IterateBits then does the work in small
 * steps for as long as its callback grants time. Patches supply vertices and quads, and bits turn
 * them into meshes. Objects are reused when the region moves, so several tests interrupt, release
 * and return to a place and expect exactly the same result. Positions are integer hex coordinates
 * whose third part is -x - y; plane positions are floats.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "modules/meshes/WorldMeshes.h"
#include "support/TestGame.h"
#include "world/LayerMaster.h"
#include "world/grid/GridGenerator.h"

namespace Isleforge {
namespace {

// A place where the centroid list of hand-made patches is used. Its neighbour at (72, 72) from
// here draws on the curve list and the one at (144, 144) on the straight list.
constexpr int2 centroid{0, 2160};
// These answer the generator's question whether there is time for another step.
const auto always = [] { return true; };
const auto never = [] { return false; };

// Bounds all three hex coordinates, so the region is a hexagon around the centre and not a square.
int3x2 Round(int2 centre, int reach) { return {HexMath::GetHex3(centre) - reach, HexMath::GetHex3(centre) + reach}; }

/// A generator of its own beside the game's, which the town does not move.
class Grid : public testing::Test {
 protected:
  // The component is added by code, so its references are set by hand before its first use. Bits
  // become children of the generator itself.
  Grid() {
    grid.master = &game.world;
    grid.bitContainer = &grid.object();
    grid.customGridLibrary = game.world.grid->customGridLibrary;
  }

  // Runs until nothing is left to do in the region; returning early would leave vertices
  // unfinished for the checks that follow.
  void Generate(const int3x2& bounds) {
    grid.Focus(bounds);
    while (grid.IterateBits(always)) {
    }
  }

  // Builds one patch outside the generator, from its position and the library alone, so the result
  // cannot depend on what was built before.
  HexPatch BuildPatch(int2 position) const {
    HexPatch patch;
    patch.Reset(position);
    while (!patch.done()) patch.IteratePatch(grid.customGridLibrary);
    return patch;
  }

  /// Calls `visit(vert)` for each vertex of the patches whose neighbours are all there.
  template <class Visit>
  void ForInnerVerts(int2 centre, int reach, Visit visit) {
    for (const GridBit* bit : grid.bits) {
      if (!ExtraMath::Contains(Round(centre, reach - 72), HexMath::GetHex3(bit->hexPos))) continue;
      for (const int2& hexPos : grid.patches.At(bit->hexPos).verts) visit(grid.GetVertOrIterate(hexPos));
    }
  }

  TestGame game;
  // Declared after the game, since it is added to the game's scene.
  GridGenerator& grid = game.top.AddChild().Add<GridGenerator>();
};

TEST_F(Grid, EveryVertexIsFullAndNeighboursMeet) {
  // Procedural; a centroid with its curves and straight lines; and far out, where generic patches are mixed in.
  for (const int2& centre : {int2(0), centroid, int2(-4320, 864)}) {
    Generate(Round(centre, 400));
    int count = 0;
    ForInnerVerts(centre, 400, [&](const Vert& vert) {
      ++count;
      ASSERT_TRUE(vert.full()) << vert.hexPos.x << ", " << vert.hexPos.y;
      // Within these limits the angles round the vertex must also close to a full turn, so no quad
      // is missing or laid twice.
      ASSERT_THAT(vert.quadCount, testing::AllOf(testing::Ge(3), testing::Le(6)));
      ASSERT_NEAR(vert.angle, 360, 0.1);
      for (const Quad& quad : vert.quads()) {
        // Finds which corner of the quad is this vertex, so that its neighbours can be taken on
        // both sides.
        const auto corner = std::ranges::find(quad.v, vert.hexPos) - quad.v.begin();
        // All quads round a vertex must place it at the same spot, also those from different
        // patches; otherwise the grid would show cracks.
        ASSERT_LT(glm::distance(quad.p[corner], vert.planePos), 1e-3);
        const float2 edge = quad.p[(corner + 1) % 4] - quad.p[corner];
        // The cross product of the edges to the next and the previous corner is negative for a
        // clockwise, convex corner. For the square (0, 0), (1, 0), (1, -1), (0, -1) it is 1 * -1 -
        // 0 * 0 = -1.
        ASSERT_LT(ExtraMath::Cross2(edge, quad.p[(corner + 3) % 4] - quad.p[corner]), 0) << "not convex and clockwise";
        ASSERT_THAT(glm::length(edge), testing::AllOf(testing::Gt(0.4), testing::Lt(2.2)));
      }
    });
    // Without this the test would also pass if no vertex had been visited at all.
    EXPECT_GT(count, 3000);
  }
}

// If this fails, every saved town has moved. Undo the change; never update the numbers.
TEST_F(Grid, TopologyIsFrozen) {
  std::map<std::string, uint32_t> hashes;
  for (const auto& [name, centre] : {std::pair{"origin", int2(0)}, {"centroid", centroid}, {"far", {-4320, 864}}}) {
    uint32_t hash = 2166136261u;
    // The centre patch and six rings round it: 1 + 6 + 12 + 18 + 24 + 30 + 36 = 127.
    for (int index = 0; index < 127; ++index) {
      const HexPatch patch = BuildPatch(centre + GridLattice::GetStartingHex(index));
      // Quads name their corners by single bytes, which can tell at most 256 vertices apart.
      ASSERT_LE(patch.verts.size(), 256u);
      for (const uint8_t corner : patch.quads) {
        // Takes corners in the order of the quads, so a change in the order of quads or corners
        // alters the hash just as a moved vertex does. Whole integers are mixed in, not single
        // bytes, so another hash routine would not give the same numbers.
        for (const int value : {patch.verts[corner].x, patch.verts[corner].y}) hash = (hash ^ value) * 16777619u;
      }
    }
    hashes[name] = hash;
  }
  EXPECT_EQ(hashes,
            (std::map<std::string, uint32_t>{{"origin", 1991173713u}, {"centroid", 230761105u}, {"far", 2772151433u}}));
}

TEST_F(Grid, EachListOfHandMadePatchesIsUsed) {
  const CustomGridLibrary full = grid.customGridLibrary;
  using Library = CustomGridLibrary;
  for (const auto& [list, position] : {std::pair{&Library::centroidPatches, centroid},
                                       {&Library::centroidCurvePatches, centroid + int2(72, 72)},
                                       {&Library::straightPatches, centroid + int2(144, 144)},
                                       {&Library::genericPatches, int2(-4248, 936)}}) {
    // The previous round replaced one of the lists, so each round starts from the full library.
    grid.customGridLibrary = full;
    const HexPatch handMade = BuildPatch(position);
    // With only the procedural entry left, the patch must come out different; if it did not, this
    // position would not have used the list.
    grid.customGridLibrary.*list = {Library::procedural};
    EXPECT_NE(BuildPatch(position).verts, handMade.verts);
  }
}

TEST_F(Grid, IsTheSameHoweverItsObjectsWereReusedOrInterrupted) {
  const auto snapshot = [&] {
    // Keyed by hex position, so neither the order of the visits nor repeated visits matter. The
    // plane positions are compared exactly, without a tolerance.
    std::map<std::pair<int, int>, std::pair<float, float>> places;
    ForInnerVerts({0, 0}, 216, [&](const Vert& vert) {
      places[{vert.hexPos.x, vert.hexPos.y}] = {vert.planePos.x, vert.planePos.y};
    });
    return places;
  };
  Generate(Round({0, 0}, 216));
  const auto expected = snapshot();

  // A fixed seed makes a failure repeatable.
  Random::Seed(1);
  for (int move = 0; move < 150; ++move) {
    grid.Focus(Round({Random::Range(-400, 400), Random::Range(-400, 400)}, Random::Range(0, 100)));
    // At most 400 steps before the next move, with about one request for time in ten refused, so
    // work is abandoned at many different stages.
    for (int steps = Random::Range(0, 400); steps > 0; --steps) grid.IterateBits([] { return Random::Value() < 0.9f; });
  }
  Generate(Round({0, 0}, 216));
  EXPECT_EQ(snapshot(), expected);
  // Every claim must have been given back: none on clusters, and on a patch just as many as on the
  // bit at its place, or none if there is no such bit. A claim left over would keep an object from
  // being reused.
  for (const HexCluster* cluster : grid.clusters) EXPECT_EQ(cluster->motivations.count, 0);
  for (const HexPatch* patch : grid.patches) {
    const GridBit* bit = grid.bits.Find(patch->hexPos);
    EXPECT_EQ(patch->motivations.count, bit ? bit->motivations.count : 0);
  }
}

TEST_F(Grid, ABitReleasedJustBeforeItsMeshIsComposedOnce) {
  grid.Focus(Round({0, 0}, 0));
  GridBit& bit = grid.bits.At({0, 0});
  while (bit.state != GridBit::State::Mesh) grid.IterateBits(always);
  // A copy, because the bit itself is used again below.
  const std::vector<float2> composed = bit.verts;

  // Moving away releases the bit one step before its mesh, and coming back takes it up again. Its
  // vertices must not be appended a second time.
  grid.Focus(Round({2160, 0}, 0));
  Generate(Round({0, 0}, 0));
  EXPECT_EQ(bit.verts, composed);
  EXPECT_TRUE(bit.object().activeSelf());
  for (const HexCluster* cluster : grid.clusters) EXPECT_EQ(cluster->motivations.count, 0);
}

TEST_F(Grid, DrawsEachQuadOnceAndGivesItsLinesBackWhenTheBitMoves) {
  Generate(Round({0, 0}, 0));
  GridBit& bit = grid.bits.At({0, 0});
  const HexPatch& patch = grid.patches.At({0, 0});
  // The second set of texture coordinates marks the four corners of a quad and its centre.
  const std::set<std::pair<float, float>> marks{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {0, 0}};
  int vertices = 0;
  for (int i = 0; i < bit.object().childCount(); ++i) {
    const SceneObject& child = bit.object().child(i);
    const Mesh& mesh = *child.Get<MeshFilter>()->sharedMesh;
    EXPECT_EQ(child.layer, LayerMaster::gridLayer);
    // Five vertices for each of at most 35 quads.
    EXPECT_LE(mesh.vertexCount(), 175);
    // Four triangles round the centre, so 12 indices for every five vertices.
    EXPECT_EQ(mesh.triangles().size(), mesh.vertexCount() / 5 * 12u);
    for (const float2& mark : mesh.uvs(1)) EXPECT_TRUE(marks.contains({mark.x, mark.y}));
    vertices += mesh.vertexCount();
  }
  const int meshes = bit.object().childCount();
  // Rounds up: 36 quads need (36 + 34) / 35 = 2 meshes, while 35 need only one.
  EXPECT_EQ(meshes, (patch.quadCount() + 34) / 35);
  EXPECT_EQ(vertices, 5 * patch.quadCount());

  // Let go, the bit is the first that a new position claims.
  const int pooled = game.world.worldMeshes->object().childCount();
  grid.Focus(Round({2160, 0}, 0));
  // The first move releases the bit and this one claims it for the new place; by then its line
  // meshes must be back in the shared pool.
  grid.Focus(Round({4320, 0}, 0));
  ASSERT_EQ(bit.hexPos, int2(4320, 0));
  EXPECT_EQ(bit.object().childCount(), 0);
  EXPECT_EQ(game.world.worldMeshes->object().childCount(), pooled + meshes);
}

TEST_F(Grid, AVertexQuerySaysWhyItHasNoAnswer) {
  grid.Focus(Round({0, 0}, 0));
  // Without a callback the query does no work and reports that the vertex is not ready; with one
  // that refuses, it reports the lack of time; with one that agrees, it finishes the patches it
  // needs.
  EXPECT_EQ(grid.GetVertOrIterate({0, 0}).quadCount, Vert::notFinished);
  EXPECT_EQ(grid.GetVertOrIterate({0, 0}, never).quadCount, Vert::outOfTime);
  EXPECT_TRUE(grid.GetVertOrIterate({0, 0}, always).full());
  // This vertex is a corner of the patch, shared with two neighbours that are not in the region,
  // so more time would not help.
  EXPECT_EQ(grid.GetVertOrIterate({72, 0}, always).quadCount, Vert::noGrid);

  // Released, and then wanted again after its patch went elsewhere.
  Generate(Round({2160, 0}, 0));
  EXPECT_EQ(grid.GetVertOrIterate({0, 0}, always).quadCount, Vert::noGrid);
  grid.Focus(Round({0, 0}, 0));
  // The bit still has its finished mesh, but the patch behind it is gone. A finished bit is
  // therefore no proof that quads can be looked up; the patch has to be built again first.
  ASSERT_TRUE(grid.bits.At({0, 0}).done());
  EXPECT_FALSE(grid.GetQuad({0.2f, 0.1f}).IsValid());
  EXPECT_EQ(grid.GetVertOrIterate({0, 0}).quadCount, Vert::notFinished);
  EXPECT_TRUE(grid.GetVertOrIterate({0, 0}, always).full());
}

TEST_F(Grid, FindsTheQuadAndTheVertexUnderAPoint) {
  for (const int2& centre : {int2(0), centroid}) {
    Generate(Round(centre, 216));
    ForInnerVerts(centre, 216, [&](const Vert& vert) {
      const Quad& quad = vert.GetQuad(0);
      // Three tenths of the way from the vertex to the middle of the quad: inside that quad and
      // still nearest to that vertex.
      const float2 point = Lerp(vert.planePos, quad.planePos(), 0.3f);
      ASSERT_EQ(grid.GetQuad(point).hexPosSum(), quad.hexPosSum());
      ASSERT_EQ(grid.GetClostestVertPosition(point).hexPos, vert.hexPos);
    });
  }
  // The first is merely outside the region; the other two do not fit into an integer coordinate at
  // all, and the query must still answer.
  for (const float far : {900.f, 1e30f, NAN}) EXPECT_EQ(grid.GetClostestVertPosition({far, 0}).quadCount, Vert::noGrid);
}

TEST(GridRecords, AQuadKeepsItsKeyAndAVertSortsItsQuadsByBearing) {
  EXPECT_FALSE(Quad{}.IsValid());
  // The origin is a proper vertex, so a zero among the corners does not make a quad invalid;
  // having only zeros does.
  EXPECT_TRUE((Quad{.v = {int2(9, 0), int2(0)}}).IsValid());
  EXPECT_THROW(Quad{}.GetVert(4), std::out_of_range);

  const Quad square{
      .quadIndex = 7, .v = {int2(0), int2(9, 0), int2(9, -9), int2(0, -9)}, .p = {{{0, 0}, {1, 0}, {1, -1}, {0, -1}}}};
  for (int places = 1; places < 4; ++places) {
    // Corners and their plane positions must turn together. The sum of the corners does not depend
    // on their order, which lets it serve as the quad's key.
    Quad turned = square;
    turned.Rotate(places);
    EXPECT_EQ(turned.hexPosSum(), square.hexPosSum());
    EXPECT_EQ(turned.v[0], square.v[places]);
    EXPECT_EQ(turned.p[3], square.p[(places + 3) % 4]);
    EXPECT_EQ(turned.quadIndex, 7);
  }

  // A quad centred at `direction` from the vertex, named by its index.
  const auto at = [](float2 direction, uint8_t index) {
    // All four points are the same, so the quad's centre is `direction`. The first corner differs
    // with the index, which keeps the keys of the quads distinct.
    return Quad{.quadIndex = index, .v = {int2(index + 1), int2(0)}, .p = {direction, direction, direction, direction}};
  };
  // By bearing from plane +y, clockwise: west, north, east, south.
  std::array<Quad, 4> round = {at({-1, 0}, 0), at({0, 1}, 1), at({1, 0}, 2), at({0, -1}, 3)};
  // Permutations are counted from the smallest, so starting sorted covers all 24 orders of
  // insertion before `found` turns false.
  std::ranges::sort(round, {}, &Quad::quadIndex);
  do {
    Vert vert;
    for (const Quad& quad : round) vert.AddQuad(quad);
    ASSERT_EQ(vert.quadCount, 4);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(vert.GetQuad(i).quadIndex, i);
  } while (std::ranges::next_permutation(round, {}, &Quad::quadIndex).found);

  Vert vert;
  vert.AddQuad(square);
  EXPECT_TRUE(vert.ContainsVert({9, -9}));
  // The index wraps round the number of quads, in both directions. With a single quad every index
  // leads to it.
  EXPECT_EQ(&vert.GetQuad(-1), &vert.GetQuad(5));
  EXPECT_EQ(&vert.GetQuad(9), &vert.GetQuad(5));
  // The statuses share a field with the count. The quad added above is still stored, but a vertex
  // with a status must not offer it.
  for (const int8_t status : {Vert::noGrid, Vert::notFinished, Vert::outOfTime}) {
    vert.quadCount = status;
    EXPECT_FALSE(vert.ContainsVert({9, -9}));
    EXPECT_FALSE(vert.validPosition());
  }
  vert.angle = 350;
  // The limit itself is not enough; the angle has to be above 350. The count still holds a status
  // here, so full() goes by the angle alone.
  EXPECT_FALSE(vert.full());
  vert.angle = std::nextafter(350.f, 360.f);
  EXPECT_TRUE(vert.full());
}

// The library is frozen, but what the grid needs of it must hold whichever way a position turns a patch.
TEST(CustomGridLibrary, EveryPatchFitsTheGridInEveryTurn) {
  const TestGame game;
  const CustomGridLibrary& library = game.world.grid->customGridLibrary;
  std::set<std::pair<int, int>> outline;
  // Six sides of eight steps give 48 vertices. Each side leaves out its last corner, which is the
  // first of the next side.
  for (int corner = 0; corner < 6; ++corner) {
    const int2 from = GridLattice::GetClusterOffset(corner), to = GridLattice::GetClusterOffset(corner + 1);
    for (int step = 0; step < 8; ++step) {
      const int2 vert = from + (to - from) * step / 8;
      outline.emplace(vert.x, vert.y);
    }
  }
  const float2 corner0 = GridLattice::HexToPlane(GridLattice::GetClusterOffset(0));
  const float2 corner1 = GridLattice::HexToPlane(GridLattice::GetClusterOffset(1));
  // Two neighbouring corners and the centre span a triangle of half the cross product; six of them
  // make three times the product.
  const float hexagonArea = 3 * std::abs(ExtraMath::Cross2(corner0, corner1));

  for (size_t index = 0; index < library.allCustomPatches.size(); ++index) {
    const CustomGridPatch& source = library.allCustomPatches[index];
    for (int turn = 0; turn < 12; ++turn) {
      // As the generator lays it down: mirrored first from turn 6 on, with its faces reversed to keep them clockwise.
      HexPatch patch;
      patch.Reset({0, 0});
      for (int2 vert : source.verts) {
        // Exchanging x and y mirrors the patch; together with the six rotations this gives the 12
        // ways to lay it.
        if (turn >= 6) std::swap(vert.x, vert.y);
        for (int i = 0; i < turn % 6; ++i) vert = HexMath::RotateCW(vert);
        patch.verts.push_back(vert);
      }
      patch.quads = source.quads;
      patch.quadTriCutoff = source.quadTriCutoff;
      patch.subdivisions = source.subdivisions;
      // The list holds triangles up to the cutoff and four-cornered faces after it, so the step is
      // 3 or 4. The exchange moves on to the next face and hands back the start of the one to
      // reverse.
      for (auto face = patch.quads.begin(); turn >= 6 && face != patch.quads.end();) {
        const auto next = face + (face - patch.quads.begin() < patch.quadTriCutoff ? 3 : 4);
        std::reverse(std::exchange(face, next), next);
      }
      // The patch already has its faces, so it enters the generator's steps here and not at the
      // beginning.
      patch.state = HexPatch::State::Quadrangulate;
      while (!patch.done()) patch.IteratePatch(library);

      SCOPED_TRACE(fmt::format("patch {}, turn {}", index, turn));
      ASSERT_LE(patch.verts.size(), 256u);
      std::set<std::pair<int, int>> border;
      for (const int2& vert : patch.verts) {
        const int3 apart = glm::abs(HexMath::GetHex3(vert));
        ASSERT_LE(std::max({apart.x, apart.y, apart.z}), 72);
        if (std::max({apart.x, apart.y, apart.z}) == 72) border.emplace(vert.x, vert.y);
      }
      // Every patch in every turn must have the same border vertices, since any of them may lie
      // next to any other.
      EXPECT_EQ(border, outline);

      std::map<int, int> quadsAt;
      float area = 0;
      for (int quad = 0; quad < patch.quadCount(); ++quad) {
        const auto corners = patch.corners(quad);
        for (int k = 0; k < 4; ++k) {
          ++quadsAt[corners[k]];
          const auto plane = [&](int corner) { return GridLattice::HexToPlane(patch.verts[corners[corner % 4]]); };
          ASSERT_LT(ExtraMath::Cross2(plane(k + 1) - plane(k), plane(k + 3) - plane(k)), 0) << "not clockwise";
          // Sums the area of the quad from its edges; clockwise corners give negative products,
          // hence the subtraction.
          area -= ExtraMath::Cross2(plane(k), plane(k + 1)) / 2;
        }
      }
      // With every quad clockwise, an overlap would make the sum too large and a gap would make it
      // too small.
      EXPECT_NEAR(area, hexagonArea, 1e-3f) << "the faces do not cover the hexagon once";
      for (const auto& [vert, count] : quadsAt) ASSERT_LE(count, 6) << "too many quads at vertex " << vert;
    }
  }
}

TEST(GridLattice, KnowsWhichPatchesHoldAVertex) {
  for (int x = -297; x <= 297; x += 9) {
    for (int y = -297; y <= 297; y += 9) {
      std::set<std::pair<int, int>> expected, found;
      // The slow way to the answer: try 91 patches, the centre and five rings, and keep those
      // whose reach of 72 contains the vertex. The vertex (72, 0) lies on three of them, at (0,
      // 0), (72, 72) and (144, -72).
      for (int index = 0; index < 91; ++index) {
        const int2 centre = GridLattice::GetStartingHex(index);
        if (ExtraMath::Contains(Round(centre, 72), int3(x, y, -x - y))) expected.emplace(centre.x, centre.y);
      }
      Triplet<int3> slots;
      uint8_t mask = 0;
      GridLattice::HexToPatchHexes({x, y, -x - y}, slots, mask);
      for (int slot = 0; slot < 3; ++slot) {
        // A slot counts only if its bit in the mask is set; three slots are enough because no more
        // than three hexagons meet at a point.
        if (mask >> slot & 1) found.emplace(slots[slot].x, slots[slot].y);
      }
      ASSERT_EQ(found, expected) << x << ", " << y;
      // A vertex is on a border exactly when more than one patch holds it.
      ASSERT_EQ(GridLattice::IsBorder({x, y}), expected.size() > 1) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace Isleforge
