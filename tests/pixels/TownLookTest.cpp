/*
 * Photographs sample towns and measures the pixels: shadows, sky light, back faces, night colours
 * and smoothed edges. A test loads a sample, lets the photographer place the camera and the sun,
 * and then compares brightness or counts between pictures or spots instead of matching a stored
 * image. PixelAt links a world position to a pixel through the main camera, so it must be called
 * while the camera still stands as it did for the picture.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "graph/Graph.h"
#include "modules/look/ShadowBaker.h"
#include "persistence/SaveSystem.h"
#include "support/Photographer.h"
#include "ui/UiMaster.h"
#include "world/ShaderIds.h"

namespace Isleforge {
namespace {

float Brightness(const Image::Pixel& pixel) { return (pixel[0] + pixel[1] + pixel[2]) / 3.f; }

/// The sum of the differences between neighbours in a row.
float Detail(const Image& picture) {
  float sum = 0;
  for (size_t i = 1; i < picture.pixels.size(); ++i) {
    sum += std::abs(Brightness(picture.pixels[i]) - Brightness(picture.pixels[i - 1]));
  }
  return sum;
}

void ExpectOnlyFronts(const Image& picture, const std::string& view) {
  // White marks the fronts and red the backs. Without this lower bound an empty picture would
  // pass.
  EXPECT_GT(std::ranges::count(picture.pixels, Image::Pixel{255, 255, 255, 255}), 10000) << view;
  // Where two faces meet in a silhouette, the back may win a stray pixel.
  EXPECT_LE(std::ranges::count(picture.pixels, Image::Pixel{255, 0, 0, 255}), 1) << view;
}

class TownLook : public testing::Test {
 protected:
  explicit TownLook(int2 screenSize = {480, 270}) : game(Graphics::Gl, screenSize) {}

  /// Every surface is the same grey then, so that only light tells them apart.
  static void ShowLightOnly() { ShaderGlobals().SetVector(ShaderIds::shadingTexLightStack, {0, 1, 0, 0}); }

  // Gives a reference into `picture`, so a temporary picture serves just within the same
  // expression. The point must be in view: a place outside the picture leads to another pixel or
  // makes at() throw.
  const Image::Pixel& PixelAt(const Image& picture, float3 point) const {
    const float3 place = renderer.mainCamera()->WorldToScreenPoint(point);
    return picture.pixels.at(FloorToInt(place.y) * picture.width + FloorToInt(place.x));
  }

  // Relies on the last voxel of a column being its top. Columns without voxels are skipped, and a
  // town with nothing above height 0 gives the origin.
  float3 HighestBlock() const {
    float3 highest(0);
    for (const Corner& corner : game.world.graph->corners()) {
      if (corner.voxels().empty()) continue;
      const float3 top = corner.voxels().back().object().position();
      if (top.y > highest.y) highest = top;
    }
    return highest;
  }

  TestGame game;
  Photographer photographer{game};
  Renderer& renderer = game.runtime.Service<Renderer>();
};

TEST_F(TownLook, AHouseCastsItsShadowAwayFromTheSunOnTheQuayAndOnTheSea) {
  game.LoadSample("02-cottage");
  ShowLightOnly();
  photographer.FrameTown(0, 85);
  const float3 house = ExtraMath::SetY(HighestBlock(), 0);

  // The first point is on the quay's floor, the second further out at height 0. Both lie on the
  // same side of the house, and the same point is compared under two opposite suns, so its own
  // colour cancels out; in the shadow it must be more than 5% darker.
  for (const float3& offset : {float3(0.8f, 0.82f, 0), float3(2.7f, 0, 0)}) {
    photographer.SetSun(90, 0.25f);
    const float shaded = Brightness(PixelAt(photographer.Shoot(), house + offset));
    photographer.SetSun(270, 0.25f);
    EXPECT_LT(shaded, Brightness(PixelAt(photographer.Shoot(), house + offset)) * 0.95f) << offset.x;
  }
}

TEST_F(TownLook, ALaneGetsLessOfTheSkyThanTheOpenQuay) {
  game.LoadSample("12-lane");
  ShowLightOnly();
  photographer.FrameTown(0, 88);
  photographer.Shoot();
  ShaderGlobals().SetColor("_SunColor", Color(0.7f, 0, 0, 1));
  const Image picture = TakePicture(game);

  // With a red sun, blue is the sky's light alone. A ground block with houses on both sides lies in the lane.
  std::vector<int> lane, quay;
  for (const Corner& corner : game.world.graph->corners()) {
    if (corner.voxels().size() != 1) continue;
    const float3 floor = corner.object().position() + Axis::up * 0.82f;
    int houses = 0;
    for (const Corner& other : game.world.graph->corners()) {
      // A floor block has one voxel, so it is not counted as its own neighbour.
      houses += other.voxels().size() > 1 && glm::distance(other.planePos(), corner.planePos()) < 1.7f;
    }
    // Blocks with two to four houses around them are neither lane nor quay and are left out.
    if (houses >= 5) lane.push_back(PixelAt(picture, floor)[2]);
    if (houses <= 1) quay.push_back(PixelAt(picture, floor)[2]);
  }
  // The maxima below need at least one value in both lists.
  ASSERT_FALSE(lane.empty() || quay.empty());
  EXPECT_LT(std::ranges::max(lane), std::ranges::max(quay) * 0.9f);
}

/// Fine enough to show a crack of one raw unit.
struct TownInDetail : TownLook {
  TownInDetail() : TownLook({1280, 720}) {}
};

TEST_F(TownInDetail, NoInsideOfTheTownShowsFromAnySide) {
  const Material backFaces("aids/BackFaces");
  Camera& camera = *renderer.mainCamera();
  // ExpectOnlyFronts counts exact white and red, which a later change of colour would spoil.
  camera.pipeline.reset();
  camera.clearMode = ClearMode::ColorAndDepth;
  camera.SetReplacementShader(&backFaces.shader(), "Reflected");

  for (const char* town : {"village", "noise"}) {
    game.LoadSample(town);
    for (int yaw = 10; yaw < 360; yaw += 45) {
      // The yaws are 10, 55, 100 and so on up to 325, even and odd in turn, so steep and shallow
      // views alternate: 50 at yaw 10, 15 at yaw 55.
      photographer.FrameTown(yaw, yaw % 2 ? 15 : 50);
      ExpectOnlyFronts(photographer.Shoot(), fmt::format("{} from {}", town, yaw));
      photographer.FrameFront(yaw, yaw % 2 ? 5 : 30);
      ExpectOnlyFronts(photographer.Shoot(), fmt::format("{} close up from {}", town, yaw));
    }
  }
}

TEST_F(TownLook, NightIsDarkBlueWithWarmLightsAndTheDimBlurs) {
  game.LoadSample("village");
  photographer.FrameTown(0, 30);
  const Image day = photographer.Shoot();
  {
    // The block ends the dimming before the night picture is taken.
    const ScopedGlobalVector dimmed(ShaderIds::dim, {1, 0, 0, 0});
    EXPECT_LT(Detail(TakePicture(game)), Detail(day) * 0.6f);
  }
  photographer.SetSun(0, 0);
  const Image night = photographer.Shoot();
  const auto isLit = [](const Image::Pixel& pixel) { return pixel[0] > 200 && pixel[2] < 180; };
  EXPECT_GT(std::ranges::count_if(night.pixels, isLit), 50);
  // This pixel has to show open sea in both pictures, or the comparison means nothing.
  const Image::Pixel sea = night.at(5, 100);
  EXPECT_LT(Brightness(sea), Brightness(day.at(5, 100)) / 2);
  EXPECT_GT(sea[2], sea[0] * 2);
  EXPECT_TRUE(game.log.errors.empty());
}

/// Neighbours in a row that differ by more than a smoothed edge would let them.
long HardSteps(const Image& picture) {
  long steps = 0;
  for (size_t i = 1; i < picture.pixels.size(); ++i) {
    steps += std::abs(Brightness(picture.pixels[i]) - Brightness(picture.pixels[i - 1])) > 60;
  }
  return steps;
}

TEST_F(TownLook, EdgesAreSmoothedWhenTheSettingSaysSo) {
  game.LoadSample("02-cottage");
  photographer.FrameTown(30, 30);
  const auto drawnWith = [&](bool smooth) {
    game.world.saveSystem->settingsData.antiAliasing = smooth;
    game.world.uiMaster->UpdateAntialiasing();
    EXPECT_EQ(renderer.quality.antiAliasing, 1) << "the engine's own level stays as it is";
    return HardSteps(photographer.Shoot());
  };
  // The declarators run from left to right, so smoothing is switched on, then off. The third call
  // below turns it on again and must come within 5%: for 200 steps, 190 to 210 pass.
  const long smoothed = drawnWith(true), jagged = drawnWith(false);
  EXPECT_LT(smoothed, jagged * 0.7f) << smoothed << " against " << jagged;
  EXPECT_NEAR(drawnWith(true), smoothed, smoothed * 0.05f);
}

}  // namespace
}  // namespace Isleforge
