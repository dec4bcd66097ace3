#include <gtest/gtest.h>

#include "input/HoverData.h"
#include "support/Hands.h"
#include "support/TownEditor.h"
#include "world/grid/GridGenerator.h"
#include "world/overlays/BorderDrawer.h"
#include "world/overlays/DrawPlane.h"

namespace Isleforge {
namespace {

TEST(BorderDrawer, MarksOnlyTheQuadsThatCrossTheLimitNextToTheHover) {
  TestGame game;
  TownEditor editor(game);
  BorderDrawer& drawer = *game.world.borderDrawer;
  game.world.hoverData->srcVert = game.world.grid->GetVertOrIterate(editor.origin);
  drawer.Draw();
  EXPECT_EQ(drawer.mesh.vertexCount(), 0);

  // With only the hovered vertex inside, just its own quads cross, and all their corners are next to it.
  editor.graph.viewBounds = {HexMath::GetHex3(editor.origin), HexMath::GetHex3(editor.origin)};
  drawer.Draw();
  EXPECT_EQ(drawer.mesh.vertexCount(), 4 * game.world.hoverData->srcVert.quadCount);
  for (const float2& uv : drawer.mesh.uvs()) EXPECT_GT(uv.x, 1);
}

TEST(DrawPlane, GrowsAnUnbrokenStripFromTheHoveredQuad) {
  TestGame game;
  TownEditor editor(game);
  SceneObject& object = game.top.AddChild();
  DrawPlane& plane = object.Add<DrawPlane>(game.world, object.Add<MeshFilter>());
  Hands hands(game);

  // The strip grows only where it runs across the view, which depends on the side that is hovered.
  for (int8_t side = 0; side < 3 && plane.nodes.size() < 6; ++side) {
    game.world.hoverData->srcVert = game.world.grid->GetVertOrIterate(editor.origin);
    game.world.hoverData->side = side;
    hands.Tap(Key::LeftShift);
    game.Frames(5);
  }
  ASSERT_GE(plane.nodes.size(), 6u);
  EXPECT_EQ(plane.nodes.at(plane.hoverIndex).v[0], editor.origin);
  for (size_t i = 1; i < plane.nodes.size(); ++i) EXPECT_EQ(plane.nodes[i].v[1], plane.nodes[i - 1].v[0]);
  EXPECT_EQ(plane.meshFilter.sharedMesh->vertexCount(), 5 * std::ssize(plane.nodes));
}

}  // namespace
}  // namespace Isleforge
