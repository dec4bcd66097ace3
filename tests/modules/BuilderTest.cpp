/*
 * Checks how the module builder turns a kit mesh into geometry of a merged mesh, on a town with
 * one block. The fixture adds a one-triangle floor to the plain kit and either applies it to the
 * roof cell directly or lets the solver choose it. The tests then follow the part's vertex and
 * triangle indexes into the merged mesh to see position, winding, back faces and colours.
 */
#include <gmock/gmock.h>

#include "PlainKit.h"
#include "graph/Maker.h"
#include "modules/builder/ModuleBuilder.h"
#include "modules/builder/ModuleContainer.h"
#include "modules/kit/ModuleMath.h"
#include "modules/look/MaterialMaster.h"
#include "modules/meshes/BigMesh.h"

namespace Isleforge {
namespace {

class Builder : public testing::Test, public PlainKitGame {
 protected:
  Builder() { Stack({1}, VoxelType::Color6); }

  /// The corner of the roof cell that holds the block.
  int filledCorner() const { return Cell(2).square().IndexOf(*world.graph->FindCorner(column)); }

  /// A triangle that faces up, over corners 0, 3 and 2, in the block's colour.
  OrientedModule NewFloor(Material* material) {
    // The corner field is a mask with one bit per corner, so a block at corner 2 gives 4. The
    // winding 0, 1, 2 makes the cross product of the edges point up, which the tests on face
    // normals build on.
    OutlineUv outline;
    outline.b = 5;
    kit.moduleMeshes.push_back({.material = material,
                                .verts = {{-127, 0, -127}, {-127, 0, 127}, {127, 0, 127}},
                                .normals = {3, SbyteFloat3(0, 127, 0)},
                                .tangents = {3, SbyteFloat3(127, 0, 0)},
                                .uvs = {3, ByteFloat2(0.5f, 0.5f)},
                                .outlineUvs = {3, outline},
                                .tris = {0, 1, 2},
                                .corner = static_cast<uint8_t>(1 << filledCorner())});
    return {static_cast<uint16_t>(kit.moduleMeshes.size() - 1)};
  }

  // Calls the builder without the solver, so the orientation under test is sure to be used. The
  // new module has to be the last in the kit when its mesh is attached through back().
  const BigMeshPart& Build(Material* material, int orientation = 0) {
    OrientedModule module = NewModule({}, 0);
    kit.modules.back().orientedModuleMeshes = {NewFloor(material)};
    module.SetOrientation(orientation);
    world.moduleBuilder->ApplyModule(Cell(2), {.orientedModule = module});
    return PartOf(0);
  }

  // A module on its own is in container 0; with one decoration, containers 0 and 1 are both in
  // use. Only the first part is looked at, which is enough for a mesh of one material.
  const BigMeshPart& PartOf(int container) const { return ContainersOf(Cell(2))[container].bigMeshParts.front(); }
  float2 UvOf(int container) const { return PartOf(container).bigMesh->uvs[PartOf(container).vertIndexes.front()]; }

  // A triangle index is the position of its first entry in tris, so the other two corners follow
  // at + 1 and + 2. The normal comes from the winding, not from the stored normals.
  static float3 FaceNormal(const BigMeshPart& part, int triangle) {
    const auto vert = [&](int corner) {
      return part.bigMesh->verts[part.bigMesh->tris[part.triIndexes[triangle] + corner]];
    };
    return Normalized(glm::cross(vert(1) - vert(0), vert(2) - vert(0)));
  }

  Material* house = world.materialMaster->houseMaterial;
};

// Mirroring reverses the winding, so for the mirrored orientations the builder has to turn the
// triangle round again. The stored normal and the winding are checked separately, as either could
// be wrong alone.
TEST_F(Builder, BendsAMeshOntoItsCellRightSideOutInEveryOrientation) {
  for (int orientation = 0; orientation < ModuleMath::uprightOrientationCount; ++orientation) {
    SCOPED_TRACE(orientation);
    const BigMeshPart& part = Build(house, orientation);
    // Names the corner of the square on which the mesh's corner 0 lands: corner 1 for orientation
    // 1, corner 3 for orientation 4.
    const float2 corner =
        Cell(2).square().GetCorner(ModuleMath::orientations[orientation].cornerTransform1[0])->planePos();
    EXPECT_LT(glm::distance(part.bigMesh->verts[part.vertIndexes[0]], float3(corner.x, 1.9f, corner.y)), 1e-4f);
    EXPECT_GT(part.bigMesh->normals[part.vertIndexes[0]].y, 0.999f);
    EXPECT_GT(FaceNormal(part, 0).y, 0.999f);
  }
}

// One triangle becomes two with opposite winding. The back has its own vertices, 3 to 5, told from
// the front by a tangent w of 0.
TEST_F(Builder, GivesAFenceABack) {
  const BigMeshPart& part = Build(world.materialMaster->fenceMaterial);
  ASSERT_EQ(part.triIndexes.size(), 2u);
  EXPECT_GT(FaceNormal(part, 0).y, 0.999f);
  EXPECT_LT(FaceNormal(part, 1).y, -0.999f);
  EXPECT_EQ(part.bigMesh->tangents[part.vertIndexes[0]].w, 1);
  EXPECT_EQ(part.bigMesh->tangents[part.vertIndexes[3]].w, 0);
}

TEST_F(Builder, RebuildsAKeptModuleAndItsDecorationsOnlyForNewColours) {
  const OrientedModule module = NewModule({}, 0);
  kit.modules.back().decorModules = {NewDecor({}, 0)};
  // Module and decoration share one mesh, so both containers have a uv to compare.
  kit.modules.back().orientedModuleMeshes = kit.decorModules.back().orientedModuleMeshes = {NewFloor(house)};
  OffersFor(Cell(2)) = {module};
  Solve({&Cell(2)});
  EXPECT_EQ(UvOf(0), float2(0.625f, 10.375f));
  EXPECT_EQ(UvOf(1), float2(0.625f, 0.375f));

  const Mesh& merged = PartOf(0).bigMesh->mesh;
  const uint32_t version = merged.version();
  // The cell is solved again with the same result and the same colours, so the merged mesh must
  // not be touched.
  Solve({&Cell(2)});
  EXPECT_EQ(merged.version(), version);

  // Corner keys renumber colours, so the repainted block keeps its candidates and its module. The
  // change of colour is then the only reason to rebuild.
  world.maker->PaintAt(column, 1, VoxelType::Color9);
  Settle();
  EXPECT_EQ(UvOf(0), float2(0.375f, 10.625f));
  EXPECT_EQ(UvOf(1), float2(0.375f, 0.625f));
}

}  // namespace
}  // namespace Isleforge
