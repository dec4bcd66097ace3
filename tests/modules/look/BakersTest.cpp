/*
 * Drives a complete test game and checks what the sun's and the occlusion's bakers leave for the
 * shaders. A test changes the town or the sun, lets the game run on, then reads the result from
 * the shader globals, from a camera's render count or from the baked quads themselves. Time has to
 * pass in between, by `Settle`, `Wait` or `Frames`, because sun and town reach their new state
 * over frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "modules/look/AoBaker.h"
#include "modules/look/Palette.h"
#include "modules/look/ShadowBaker.h"
#include "modules/look/TexturePngMaster.h"
#include "support/TownEditor.h"

namespace Isleforge {
namespace {

class Bakers : public testing::Test {
 protected:
  /// The digits that a quad's UVs find in the lookup.
  int4 DigitsOf(int shadowIndex) const {
    // Goes the way a shader would: from the quad's four UVs to texels of the lookup, and from
    // their colours back to digits. Comparing these with a cell's own corner values tests the UVs
    // and the lookup together.
    const AoBaker::QuadPlace place = occlusion.GetShadowMesh(shadowIndex);
    const Texture& lookup = *occlusion.marchingSquaresTex;
    int4 digits;
    for (int k = 0; k < 4; ++k) {
      // `fract` drops whole turns, so a UV of 1.25 finds the same texel as 0.25.
      const int2 texel(glm::fract(place.chunk.shadowMeshUvs[place.firstVertex + k]) * float2(lookup.size()));
      const Color32 color = lookup.GetPixel(texel.x, texel.y);
      // Full alpha marks an uncovered corner, whatever its red. Otherwise red holds the digit in
      // steps of 16, so 32 to 47 all read as 2.
      digits[k] = color.a == 255 ? MarchingSquares::uncovered : color.r / 16;
    }
    return digits;
  }

  // Declared before the two references, since members are initialised in order and both refer into
  // the game's world.
  TestGame game;
  ShadowBaker& sun = *game.world.shadowBaker;
  AoBaker& occlusion = *game.world.aoBaker;
};

TEST_F(Bakers, DrawAgainOnlyWhenSomethingChanged) {
  TownEditor editor(game);
  int2 renders(0);
  sun.cam->onPostRender.Add([&] { ++renders.x; });
  occlusion.cam->onPostRender.Add([&] { ++renders.y; });
  game.runtime.drawing = true;
  // Counts from zero on each call and returns a copy, so an earlier result outlives the next call.
  const auto rendersUntilRest = [&] {
    renders = int2(0);
    game.Settle();
    game.Wait(1);
    return renders;
  };
  // Uses up the renders of the start, so that the next call measures a town at rest.
  rendersUntilRest();
  EXPECT_EQ(rendersUntilRest(), int2(0));

  editor.AddColumn(editor.origin, 1);
  EXPECT_TRUE(glm::all(glm::greaterThan(rendersUntilRest(), int2(0))));
  EXPECT_EQ(rendersUntilRest(), int2(0));

  sun.SetX(0.2f);
  // Kept in a variable because two expectations need the same run; a second call would find the
  // sun at rest. The sun takes several frames to arrive and so draws more than once, while
  // occlusion does not depend on it.
  const int2 whileTheSunMoved = rendersUntilRest();
  EXPECT_GT(whileTheSunMoved.x, 1);
  EXPECT_EQ(whileTheSunMoved.y, 0);
  EXPECT_EQ(rendersUntilRest(), int2(0));
}

TEST_F(Bakers, PropsThatGrowInAfterTheRebuildGetTheirShadows) {
  TownEditor editor(game);
  game.runtime.drawing = true;
  game.Wait(2);
  editor.AddColumn(editor.origin, 2);
  game.Settle();
  game.Frames(2);
  // The listener comes after the rebuild has settled and two more frames have passed. What it
  // counts can therefore not be the rebuild's own drawing.
  int renders = 0;
  sun.cam->onPostRender.Add([&] { ++renders; });
  game.Wait(1);
  EXPECT_GT(renders, 0);
}

TEST_F(Bakers, TheShadowMapHoldsTheWholeTownUnderAnySun) {
  game.LoadSample("05-towers");
  for (const float2& angle : {float2(0.1f, 0), float2(0.6f, 0.3f), float2(0.9f, 1)}) {
    sun.SetAngle(angle);
    sun.OnBuilt();
    game.Frames(1);
    // The second angle runs from 0 to 1 and stands for a height of 2 to 90 degrees. For 0.3 that
    // is 2 + 88 * 0.3 = 28.4 degrees, and the direction's y is -sin(28.4°), about -0.476.
    EXPECT_NEAR(ShaderGlobals().GetVector("_SunDir").y, -std::sin((2 + 88 * angle.y) * degToRad), 1e-4);
    EXPECT_NEAR(sun.shadowPlane->position().y, 0, 1e-3);

    const float4x4 worldToShadow = ShaderGlobals().GetMatrix("_WorldToShadow");
    const float4x4 worldToClip = sun.cam->viewToClip() * sun.cam->worldToView();
    for (const Corner& corner : game.world.graph->corners()) {
      for (const Voxel& voxel : corner.voxels()) {
        const float3 inMap = TransformPoint(worldToShadow, voxel.object().position());
        ASSERT_TRUE((Bounds{float3(0), float3(1)}.Contains(inMap)));
        // The map counts from 0 to 1 where the camera's clip space counts from -1 to 1, so 0.25 in
        // the map has to be -0.5 in clip space. If the two matrices disagreed, shadows would be
        // looked up beside the place where they were drawn.
        ASSERT_LT(glm::distance(inMap * 2.f - 1.f, TransformPoint(worldToClip, voxel.object().position())), 1e-3f);
      }
    }
  }
}

TEST_F(Bakers, TheSunMovesOverAnEmptySeaToo) {
  game.world.maker->Clear();
  game.Settle();
  // A height of 1 is 90 degrees, hence the -1 below: light that falls straight down.
  sun.SetY(1);
  game.Wait(1);
  EXPECT_NEAR(ShaderGlobals().GetVector("_SunDir").y, -1, 1e-4);
}

TEST_F(Bakers, TheSunTakesTheShorterWayAndLightsTheLampsOnlyWhenRightDown) {
  sun.SetAngle({0.95f, 0.01f});
  game.Wait(4);
  EXPECT_EQ(ShaderGlobals().GetVector("_Lamp"), float4(-1, 0, 1, 0));

  sun.RotateAngle({0.1f, -0.5f});
  // 0.95 + 0.1 = 1.05, which wraps round to 0.05.
  EXPECT_NEAR(sun.target.x, 0.05f, 1e-5);
  for (int frame = 0; frame < 60; ++frame) {
    game.Frames(1);
    // From 0.95 the short way to 0.05 leads through 0, with the start counted as -0.05. A sun that
    // took the long way would pass 0.5 and break this bound.
    ASSERT_LT(std::abs(sun.current.x), 0.051f);
  }
  // Still on its way after 60 frames: the lamps fade in rather than switch.
  EXPECT_NEAR(sun.lamps, -0.3f, 0.01f);
  game.Wait(2);
  EXPECT_EQ(ShaderGlobals().GetVector("_Lamp"), float4(1, 1, 0, 0));
}

TEST_F(Bakers, TheSunDoesNotDriftThroughSavingAndLoading) {
  for (int byte = 0; byte < 256; ++byte) {
    SaveData stored, again;
    // The second byte runs backwards, so one loop takes both angles through all 256 values. A
    // rounding error in either direction would shift some byte, and a town would then creep on
    // with each save.
    stored.sun = {static_cast<uint8_t>(byte), static_cast<uint8_t>(255 - byte)};
    sun.Load(stored);
    sun.Save(again);
    ASSERT_EQ(again.sun, stored.sun);
  }
}

TEST_F(Bakers, EveryCellThatStandsOnSomethingHasAQuadOfItsBottomCorners) {
  TownEditor editor(game);
  // A fixed seed, so that a failure can be repeated.
  RandomEdits edits(editor, 7);
  for (int i = 0; i < 300; ++i) {
    edits.Edit();
    edits.StepMachine(30);
  }
  game.Settle();

  const ShadowQuads& quads = editor.graph.shadowQuads;
  // Starts with the indexes the graph keeps in its own list and gains those in use by cells.
  // Together they must make up all that were handed out.
  std::vector<int> indexes = quads.shadowMeshIndexes;
  for (const Square& square : editor.graph.squares()) {
    for (const Qube* qube : square.qubes) {
      int4 digits;
      // Corner values above `uncovered` count as uncovered, since the lookup has a single mark for
      // them.
      for (int k = 0; k < 4; ++k) digits[k] = std::min<int>(qube->cornerValues[k], MarchingSquares::uncovered);
      // The lowest four bits of `voxelCount` stand for the bottom corners. A cell has a quad
      // exactly when one of them is set and it lies above level 0.
      ASSERT_EQ(qube->shadowIndex >= 0, qube->level() > 0 && (qube->voxelCount & 0b1111) != 0);
      if (qube->shadowIndex < 0) continue;
      EXPECT_EQ(DigitsOf(qube->shadowIndex), digits);
      const AoBaker::QuadPlace place = occlusion.GetShadowMesh(qube->shadowIndex);
      // The quad lies at the cell's bottom, half a level below its centre: for level 3 at a height
      // of 2.5.
      EXPECT_EQ(place.chunk.mesh.vertices().at(place.firstVertex),
                ExtraMath::GetXYZfromXZ(square.c0->planePos(), qube->level() - 0.5f));
      indexes.push_back(qube->shadowIndex);
    }
  }
  std::ranges::sort(indexes);
  // Sorting puts equal indexes side by side, so this finds an index that two cells share or that
  // is in use and in the list at once. With the count below it also shows that none got lost.
  EXPECT_EQ(std::ranges::adjacent_find(indexes), indexes.end());
  EXPECT_EQ(std::ssize(indexes), quads.shadowMeshIndexIterator);
}

TEST_F(Bakers, QuadsFillChunksAndLayersFillTheSmallestSquare) {
  // A quad has four vertices, so 16382 * 4 = 65528. One chunk ends with this quad, at vertex
  // 65531, and the next index opens a second chunk at 0.
  EXPECT_EQ(occlusion.GetShadowMesh(16382).firstVertex, 65528);
  EXPECT_EQ(occlusion.GetShadowMesh(16383).firstVertex, 0);
  EXPECT_EQ(occlusion.shadowMeshes.size(), 2u);

  game.world.graph->shadowMeshBounds = {float3(0), {6, 2, 16}};
  game.world.graph->boundsHeight = 2;
  occlusion.BakeAo();
  // A margin of 2 on each side turns the 6 by 16 ground into layers of 10 by 20. Three side by
  // side take 30 by 20 and fit a square of 30, whereas two columns would need 40. Hence a layer's
  // share of 10/30 and 20/30, and 1/30 for one unit.
  EXPECT_EQ(int2(occlusion.countX, occlusion.countY), int2(3, 1));
  EXPECT_LT(glm::distance(ShaderGlobals().GetVector("_Tex3dUvSize"), float4(1 / 3.f, 2 / 3.f, 1 / 30.f, 3)), 1e-6f);
  EXPECT_EQ(ShaderGlobals().GetVector("_Tex3dWorldBounds"), float4(-2, -2, 10, 20));
}

TEST_F(Bakers, ThePaletteTextureEndsInStone) {
  const Texture& texture = *game.world.texturePngMaster->paletteTex.tex();
  EXPECT_EQ(ShaderGlobals().GetTexture("_PaletteTex"), &texture);
  EXPECT_EQ(texture.GetPixel(14, 0), game.world.palette->voxelColors[14]);
  // Column 15 is filled from `stoneColor`, not from `voxelColors` like column 14 before it.
  EXPECT_EQ(texture.GetPixel(15, 0), game.world.palette->stoneColor);
  EXPECT_EQ(texture.GetPixel(0, 1), Color32(0));
}

}  // namespace
}  // namespace Isleforge
