/*
 * Draws tiny meshes and blits through the OpenGL device and compares the pixels read back with
 * exact colours. An Easel clears its 4 × 4 target, draws one call and returns the pixels row by
 * row from the bottom, so index 0 is the lower left corner and 15 the upper right. A mesh belongs
 * to no engine and can be drawn by one after another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "support/TestEngine.h"

namespace Isleforge {
namespace {

constexpr Color32 nothing(0), red(255, 0, 0, 255), green(0, 255, 0, 255), white(255);

/// A 4 × 4 target on which the unit quad covers the upper right quarter.
struct Easel {
  explicit Easel(int samples = 1) : target({.size = {4, 4}, .samples = samples}) {}

  std::vector<Color32> Paint(const DrawCall& call) {
    RenderPass pass = renderer.PassInto(&target);
    pass.clearColor = Color(0);
    pass.clearDepth = true;
    renderer.device.BeginPass(pass);
    renderer.device.Draw(call);
    return renderer.ReadPixels(&target);
  }

  // The order matters: the renderer refers to the engine, and as members go in reverse order,
  // target and material are destroyed before it.
  TestEngine engine{Graphics::Gl, {4, 4}};
  Renderer& renderer = engine.runtime.Service<Renderer>();
  RenderTarget target;
  Material flat{"Flat"};
};

Mesh UnitQuad() {
  Mesh quad;
  MakeUnitQuad(quad);
  return quad;
}

TEST(GlDevice, DrawsTheSameWithAndWithoutSamplesAndAMeshOutlivesItsDevice) {
  const Mesh quad = UnitQuad();
  for (const int samples : {1, 64}) {
    Easel easel(samples);
    // The rectangle leaves just the top row, of which the quad covers columns 2 and 3, hence the
    // pixels 3 * 4 + 2 = 14 and 15.
    const std::vector<Color32> pixels =
        easel.Paint({&quad, &easel.flat, float4x4(1), nullptr, PixelRect{{0, 3}, {4, 1}}});
    EXPECT_EQ(std::ranges::count(pixels, white), 2);
    EXPECT_EQ(pixels[14], white);
    EXPECT_EQ(pixels[15], white);
  }
}

TEST(GlDevice, UploadsTheChangedRangeOfAMeshAndWhatItGrewBy) {
  Easel easel;
  Mesh mesh = UnitQuad();
  mesh.dynamic = true;
  std::vector<Color32> colors(4, red);
  mesh.SetColors(colors);
  EXPECT_EQ(easel.Paint({&mesh, &easel.flat})[15], red);

  std::vector<float3> corners = mesh.vertices();
  for (int i = 0; i < 4; ++i) corners.push_back(corners[i] - float3(1, 1, 0));
  colors.resize(8, green);
  // The empty ranges report no change, yet the four added vertices must be uploaded. Shifted by
  // (-1, -1), they cover the lower left quarter and so pixel 0.
  mesh.SetVertices(corners, {});
  mesh.SetColors(colors, {});
  mesh.SetTriangles(std::array{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}, {});
  EXPECT_EQ(easel.Paint({&mesh, &easel.flat})[0], green);

  std::ranges::fill(colors, white);
  // The whole array is white now, but the range names the colours from vertex 4 on, so the first
  // quad must stay red.
  mesh.SetColors(colors, {4, 8});
  const std::vector<Color32> pixels = easel.Paint({&mesh, &easel.flat});
  EXPECT_EQ(pixels[0], white);
  EXPECT_EQ(pixels[15], red);
}

TEST(GlDevice, RefusesAMeshWithAnIndexBeyondItsVertices) {
  Easel easel;
  Mesh mesh = UnitQuad();
  // One bad index refuses the whole draw, the good first triangle included.
  mesh.SetTriangles(std::array{0, 1, 2, 2, 3, 400000});
  EXPECT_THAT(easel.Paint({&mesh, &easel.flat}), testing::Each(nothing));
  EXPECT_TRUE(easel.engine.log.Contains("beyond its vertices"));
}

TEST(GlDevice, KeepsRowZeroAtTheBottomThroughBlitsAndFollowsChangedPixels) {
  Easel easel(4);
  Texture source({1, 2}, TextureFormat::Rgba8, Filter::Point);
  for (const Color32& bottom : {red, white}) {
    source.SetPixels(std::array{bottom, green});
    easel.renderer.Blit(&source, &easel.target);
    easel.renderer.Blit(&easel.target, nullptr);
    const std::vector<Color32> screen = easel.renderer.ReadPixels(nullptr);
    EXPECT_EQ(screen.front(), bottom);
    EXPECT_EQ(screen.back(), green);
  }
}

}  // namespace
}  // namespace Isleforge
