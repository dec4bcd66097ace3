/*
 * Tests how pieces share merged meshes, and how mesh filters are pooled. A piece added through the
 * fixture gets vertex and triangle slots in a big mesh, recorded in its BigMeshPart; returning the
 * part frees them for later pieces. Changes are looked up in the engine mesh after OnLateUpdate,
 * which is why the tests call it before they read vertices or triangles.
 */
#include <gmock/gmock.h>

#include "modules/meshes/BigMeshMaster.h"
#include "modules/meshes/WorldMeshes.h"
#include "support/TestEngine.h"
#include "world/WorldMaster.h"

namespace Isleforge {
namespace {

using testing::Each;
using testing::ElementsAre;

/// A fan whose every attribute is `value`.
BigMeshList Piece(int vertCount, float value) {
  // Four vertices give the triangles 0, 1, 2 and 0, 2, 3; three give just the first.
  BigMeshList piece{std::vector(vertCount, float3(value)), std::vector(vertCount, float3(value)),
                    std::vector(vertCount, float4(value)), std::vector(vertCount, float2(value))};
  for (int i = 2; i < vertCount; ++i) piece.tris.insert(piece.tris.end(), {0, i - 1, i});
  return piece;
}

class Meshes : public testing::Test {
 protected:
  Meshes() {
    world.worldMeshes = &pools;
    merged.AddGroup("Flat", material, false);
    merged.OnStart();
  }

  // The part is the only record of the piece's slots. A test that drops it leaves the piece in the
  // mesh for good.
  BigMeshPart Add(const BigMeshList& piece) {
    BigMeshPart part;
    merged.AddMesh(part, material, piece);
    return part;
  }

  Material material{"Flat"};
  // The engine owns the objects behind the references below, so it is declared before them; the
  // merged meshes in turn need the world.
  TestEngine engine;
  WorldMaster& world = engine.top.AddChild("World", false).Add<WorldMaster>();
  WorldMeshes& pools = engine.top.AddChild().Add<WorldMeshes>();
  BigMeshMaster& merged = engine.top.AddChild().Add<BigMeshMaster>(world);
};

TEST_F(Meshes, APieceTakesTheSlotsLastFreedAndMovesNoOther) {
  BigMeshPart first = Add(Piece(3, 1));
  const BigMesh& big = *Add(Piece(3, 2)).bigMesh;
  merged.OnLateUpdate();
  BigMeshMaster::ReturnMesh(first);
  merged.OnLateUpdate();
  // The freed triangle collapses to zeros in place, so the second piece keeps its position in the
  // list.
  EXPECT_THAT(big.mesh.triangles(), ElementsAre(0, 0, 0, 3, 4, 5));

  // Slots 0, 1 and 2 come back in reverse, and the fourth vertex is appended as 6. The fan's 0, 1,
  // 2 thus becomes 2, 1, 0 in the freed triangle, and its 0, 2, 3 becomes 2, 0, 6 at the end.
  EXPECT_THAT(Add(Piece(4, 3)).vertIndexes, ElementsAre(2, 1, 0, 6));
  merged.OnLateUpdate();
  EXPECT_THAT(big.mesh.triangles(), ElementsAre(2, 1, 0, 3, 4, 5, 2, 0, 6));
  EXPECT_EQ(big.mesh.vertices()[1], float3(3));
  EXPECT_EQ(big.mesh.vertices()[4], float3(2));
  EXPECT_TRUE(big.mesh.bounds().Contains(float3(2)) && big.mesh.bounds().Contains(float3(3)));
}

// The new piece takes over three slots whose attributes were 1. Having no normals, tangents or uvs
// of its own, it must have them zeroed.
TEST_F(Meshes, APieceWithoutAnAttributeInheritsNoOldValues) {
  BigMeshPart old = Add(Piece(3, 1));
  const BigMesh& big = *old.bigMesh;
  BigMeshMaster::ReturnMesh(old);
  Add({.verts = Piece(5, 2).verts, .tris = Piece(5, 2).tris});
  merged.OnLateUpdate();
  EXPECT_EQ(big.mesh.normals(), std::vector(5, float3(0)));
  EXPECT_THAT(big.mesh.tangents(), Each(float4(0)));
  EXPECT_THAT(big.mesh.uvs(), Each(float2(0)));
}

// Slots freed at the end are cut off rather than kept for reuse, so no free triangles remain.
// Returning the first piece then empties the mesh.
TEST_F(Meshes, AMeshShrinksAtItsEndAndHidesWhenEmpty) {
  BigMeshPart first = Add(Piece(3, 1)), last = Add(Piece(5, 2));
  const BigMesh& big = *first.bigMesh;
  BigMeshMaster::ReturnMesh(last);
  merged.OnLateUpdate();
  EXPECT_THAT(big.mesh.triangles(), ElementsAre(0, 1, 2));
  EXPECT_TRUE(big.availableTris.empty());

  BigMeshMaster::ReturnMesh(first);
  merged.OnLateUpdate();
  EXPECT_FALSE(big.object().activeSelf());
  // Neither count can be negative, so a sum of 0 means that both are 0.
  EXPECT_EQ(big.createdCount + big.mesh.vertexCount(), 0);

  EXPECT_EQ(Add(Piece(3, 1)).bigMesh, &big);
  merged.OnLateUpdate();
  EXPECT_TRUE(big.object().activeSelf());
}

// Three vertices are left: a piece of four has to go elsewhere, while one of three still fills the
// first mesh exactly, although a second mesh exists by then.
TEST_F(Meshes, APieceThatDoesNotFitStartsAnotherMesh) {
  const BigMesh* crowded = Add(Piece(BigMesh::maxVertCount - 3, 1)).bigMesh;
  EXPECT_NE(Add(Piece(4, 1)).bigMesh, crowded);
  EXPECT_EQ(Add(Piece(3, 1)).bigMesh, crowded);
}

TEST_F(Meshes, AMaterialWithoutAGroupIsLoggedAndLeftOut) {
  BigMeshPart part;
  merged.AddMesh(part, Material("Copy"), Piece(3, 1));
  EXPECT_EQ(part.bigMesh, nullptr);
  EXPECT_TRUE(engine.log.Contains("Copy"));
}

TEST_F(Meshes, ThePoolsHandBackWhatTheyWereGivenAsNew) {
  // This single call fills both pools, with ten filters and ten meshes.
  EXPECT_FALSE(pools.IterateRefillPools(world));
  EXPECT_EQ(pools.object().childCount(), 10);
  EXPECT_EQ(pools.meshStack.size(), 10u);

  MeshFilter& filter = pools.GetMeshFilter(engine.top);
  Mesh& mesh = *filter.sharedMesh;
  // Mesh, position and layer are all changed, so that each has something to reset.
  MakeUnitQuad(mesh);
  filter.object().SetLocalPosition({1, 2, 3});
  filter.object().layer = 3;
  pools.ReturnMeshFilter(filter);
  EXPECT_FALSE(filter.object().activeSelf());

  // The filter returned last is handed out first and keeps its mesh object, now emptied. The
  // checks below need this to be the same filter.
  ASSERT_EQ(&pools.GetMeshFilter(engine.top), &filter);
  EXPECT_EQ(filter.sharedMesh, &mesh);
  EXPECT_EQ(mesh.vertexCount(), 0);
  EXPECT_TRUE(filter.object().activeInHierarchy());
  EXPECT_EQ(filter.object().position(), float3(0));
  EXPECT_EQ(filter.object().layer, 0);
}

}  // namespace
}  // namespace Isleforge
