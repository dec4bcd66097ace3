/*
 * Moves the pointer to three spots around a small column in turn and compares pictures with and
 * without the hover mark, to check that the mark surrounds the pointer at about one block's size.
 */
#include <gtest/gtest.h>

#include "input/HoverData.h"
#include "input/OrbitalCamera.h"
#include "support/Hands.h"
#include "support/Picture.h"
#include "support/TownEditor.h"

namespace Isleforge {
namespace {

TEST(HoverMark, RingsTheFaceUnderThePointer) {
  TestGame game(Graphics::Gl, {640, 480});
  TownEditor editor(game);
  editor.AddColumn(editor.origin, 3);
  game.Settle();
  game.world.uiMaster->orbitalCamera->zoomTarget = 0.3f;
  game.world.uiMaster->orbitalCamera->rotationX = 0.3f;
  game.Wait(2);
  // The clock nearly stops here, so that the pictures differ by the mark and hardly by animation.
  game.machine.clock.frameStep = 1e-6;

  const float3 foot = editor.graph.FindCorner(editor.origin)->object().position();
  const Image plain = TakePicture(game);
  for (const float3& offset : {float3(0, 2.4f, -0.4f), float3(0, 3.8f, 0), float3(-2, 0, 0)}) {
    const float2 pointer = OnScreen(foot + offset);
    Hands(game).MoveTo(pointer);
    const Image marked = TakePicture(game);
    // Inverted bounds: the first lit pixel sets both corners, and with none the negative width
    // fails below.
    Rect lit{float2(1e4f), float2(0)};
    for (int y = 0; y < marked.height; ++y) {
      for (int x = 0; x < marked.width; ++x) {
        if (marked.at(x, y)[2] > plain.at(x, y)[2] + 40) lit = {glm::min(lit.min, {x, y}), glm::max(lit.max, {x, y})};
      }
    }
    EXPECT_LT(glm::distance(lit.center(), pointer), 40) << "height " << offset.y;
    EXPECT_GT(lit.width(), 25);
    EXPECT_LT(lit.width(), 130) << "one block";
  }
}

}  // namespace
}  // namespace Isleforge
