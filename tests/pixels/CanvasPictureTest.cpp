/*
 * Draws a small canvas with OpenGL and reads single pixels back. The shapes are white or red on
 * black, so the red channel alone tells how much of them covers a pixel. The canvas belongs to the
 * engine, which must therefore be declared first.
 */
#include <gmock/gmock.h>

#include "app/ui/common/Widgets.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Texture.h"
#include "support/Picture.h"

namespace Isleforge {
namespace {

constexpr Color white{1};

struct CanvasPicture : testing::Test {
  int Red(int x, int y) const { return picture.at(x, y)[0]; }
  int CountRed(int from, int to) const {
    return static_cast<int>(
        std::ranges::count_if(picture.pixels, [&](auto pixel) { return pixel[0] >= from && pixel[0] <= to; }));
  }

  TestEngine engine{Graphics::Gl, {200, 200}};
  Canvas& canvas = engine.top.AddChild("Canvas").Add<Canvas>();
  RectTransform& screen = canvas.rectTransform();
  Image picture;
};

TEST_F(CanvasPicture, ShapesAreRoundFadedAndMasked) {
  RectTransform& window = screen.AddChild("Window").Fill(0, 0, 60, 0);
  window.object().Add<RectMask>();
  window.object().Add<CanvasGroup>().SetAlpha(0.5f);
  // The shape spans 20 to 180, but the window ends at 140 and cuts it there. Its corner circle has
  // its center at 60, 60 and a radius of 40: pixel 28, 28 is about 45 away and stays black, while
  // 35, 35 is about 35 away and is filled at half alpha.
  MakeRounded(window.AddChild("Shape").Pin(Anchor::bottomLeft, {160, 160}, {20, 20}), white, 40);
  picture = TakePicture(engine);
  EXPECT_NEAR(Red(20, 100), 128, 2);
  EXPECT_EQ(Red(19, 100), 0);
  EXPECT_EQ(Red(28, 28), 0);
  EXPECT_NEAR(Red(35, 35), 128, 2);
  EXPECT_NEAR(Red(139, 100), 128, 2);
  EXPECT_EQ(Red(140, 100), 0);
}

TEST_F(CanvasPicture, PicturesStandUprightBetweenIcons) {
  Texture texture({1, 2}, TextureFormat::Rgba8, Filter::Point);
  texture.SetPixel(0, 0, {50, 0, 0, 255});
  texture.SetPixel(0, 1, {200, 0, 0, 255});
  AddIcon(screen, "ring");
  screen.AddChild("Picture").object().Add<UiImage>().SetTexture(&texture);
  AddIcon(screen, "dot", 26, white);
  picture = TakePicture(engine);
  // The first row of the texture belongs at the bottom.
  EXPECT_EQ(Red(10, 10), 50);
  EXPECT_EQ(Red(10, 190), 200);
  EXPECT_EQ(Red(100, 100), 255);
}

TEST_F(CanvasPicture, EdgesStayOnePixelWideWhenScaledUp) {
  Text& text = AddText(screen, "Ho", Theme::centered, white);
  AddIcon(screen, "sun", 26, white);
  canvas.SetScaleFactor(6);
  picture = TakePicture(engine);
  // Blurred edges would grow with the scale and yield too many gray pixels.
  EXPECT_GT(CountRed(240, 255), 3 * CountRed(16, 239));

  // So many sizes fill the glyph atlas, which then starts afresh.
  const Fonts& fonts = engine.runtime.Service<Fonts>();
  for (float size = 20; fonts.generation() == 0; size += 0.1f) {
    text.SetStyle({.size = size});
    TakePicture(engine);
  }
  text.SetStyle(Theme::centered);
  // Glyphs drawn anew after the restart must look exactly as before.
  EXPECT_EQ(TakePicture(engine), picture);
}

}  // namespace
}  // namespace Isleforge
