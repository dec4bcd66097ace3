#include <gtest/gtest.h>

#include "engine/core/Shapes.h"
#include "engine/render/Camera.h"
#include "input/OrbitalCamera.h"
#include "play/Desktop.h"
#include "support/Hands.h"
#include "support/TownEditor.h"

namespace Isleforge {
namespace {

constexpr int left = 1, right = 3, wheelUp = 4;
constexpr int towerTop = 2;
constexpr VoxelType violet = VoxelType::Color10;

/// Takes the violet patch that holds that pixel out of the picture, and gives the box round it.
Rect CutPatch(Image& picture, int2 seed) {
  Rect box{seed, seed};
  for (std::vector<int2> open{seed}; !open.empty();) {
    const int2 at = open.back();
    open.pop_back();
    if (!Rect{{0, 0}, {picture.width, picture.height}}.Contains(at)) continue;
    Image::Pixel& pixel = picture.at(at.x, at.y);
    if (std::min(pixel[0], pixel[2]) < pixel[1] + 12) continue;
    pixel = {};
    box = {glm::min(box.min, float2(at)), glm::max(box.max, float2(at))};
    open.insert(open.end(), {at + int2(2, 0), at - int2(2, 0), at + int2(0, 2), at - int2(0, 2)});
  }
  return box;
}

/// The box round the largest violet patch in the middle of the picture. Flowers and the like make only small ones.
Rect FindTower(Image picture) {
  Rect largest;
  for (int y = picture.height / 4; y < picture.height * 3 / 4; y += 2) {
    for (int x = picture.width / 4; x < picture.width * 3 / 4; x += 2) {
      const Rect patch = CutPatch(picture, {x, y});
      if (patch.width() * patch.height() > largest.width() * largest.height()) largest = patch;
    }
  }
  return largest;
}

/// A twin of the game inside the test says where things are on screen; the real one is then worked from outside. The
/// town is a violet tower on a quay so wide that no edit here changes its bounds, which would move the camera.
struct RealWindow : testing::Test {
  RealWindow() {
    quay = editor.VerticesNear(tower, 37);
    for (const int2& hexPos : quay) editor.AddColumn(hexPos, hexPos == tower ? towerTop : 0, violet);
    pond = quay[12];
    editor.maker.RemoveAt(pond, 0);
    // A high block at the edge keeps the height.
    editor.maker.AddAt(quay[30], towerTop + 1, VoxelType::Color14);
    town = editor.Records();
    town.cam = {170, 0, 100};
    twin.Load(town);
    twin.Frames(60);
  }

  float3 At(int2 hexPos, float height) const {
    return editor.graph.FindCorner(hexPos)->object().position() + Axis::up * height;
  }
  float2 Top() const { return OnScreen(At(tower, towerTop + 0.8f)); }

  /// Ends the real game, and gives the twin the town that it saved.
  void QuitAndLoad(Desktop& desktop) {
    saved = desktop.Quit();
    twin.Load(saved);
  }

  int Gained() const { return static_cast<int>(std::ssize(saved.voxels) - std::ssize(town.voxels)); }

  TestGame twin{Graphics::Null, Desktop::firstSize};
  TownEditor editor{twin};
  int2 tower = editor.origin;
  int2 pond;
  std::vector<int2> quay;
  SaveData town, saved;
};

TEST_F(RealWindow, ALeftClickAddsOnWaterOnASideAndOnTop) {
  const auto nearness = [&](int2 hexPos) { return -At(hexPos, 0).z; };
  const int2 front = std::ranges::max(editor.Neighbours(tower), {}, nearness);
  Desktop desktop(town);
  desktop.Click(OnScreen(At(pond, 0.1f) + Axis::forward * 0.25f));
  desktop.Click(Top());
  desktop.Click(OnScreen((At(tower, towerTop + 0.3f) + At(front, towerTop + 0.3f)) / 2.f));
  QuitAndLoad(desktop);

  EXPECT_TRUE(editor.graph.CheckVoxel(pond, 0));
  EXPECT_TRUE(editor.graph.CheckVoxel(tower, towerTop + 1));
  EXPECT_TRUE(editor.graph.CheckVoxel(front, towerTop));
  EXPECT_EQ(Gained(), 3);
}

TEST_F(RealWindow, ARightClickAndALongPressRemove) {
  Desktop desktop(town);
  const float2 lowerTop = OnScreen(At(tower, towerTop - 0.2f));
  const float tall = FindTower(desktop.Screenshot()).height();
  desktop.Click(Top(), right);
  desktop.WaitFrames(30, 2);
  // The long presses below would take the top block as well, were the click to miss it.
  EXPECT_LT(FindTower(desktop.Screenshot()).height(), tall * 0.75f) << "the right click took the top block";
  // On a stalling machine the press may last into a colour pick, which changes nothing: press again.
  for (int attempt = 0; attempt < 20 && FindTower(desktop.Screenshot()).width() >= 20; ++attempt) {
    desktop.LongPress(lowerTop);
    desktop.WaitFrames(30, 2);
  }
  QuitAndLoad(desktop);
  EXPECT_FALSE(editor.graph.CheckVoxel(tower, towerTop - 1));
  EXPECT_EQ(Gained(), -2);
}

TEST_F(RealWindow, DragsOrbitAndPanAndTheWheelZooms) {
  Desktop desktop(town);
  const float startX = FindTower(desktop.Screenshot()).center().x;
  desktop.Drag({300, 100}, {380, 100}, right);
  desktop.WaitFrames(3);
  EXPECT_NEAR(FindTower(desktop.Screenshot()).center().x - startX, 80, 12);

  // The view is saved along with an edit.
  desktop.Click(Top() + float2(80, 0));
  desktop.Drag({200, 100}, {440, 100}, left);
  desktop.Do(fmt::format("click {}", wheelUp));
  const float distance = twin.world.uiMaster->orbitalCamera->nonDollyDist;
  QuitAndLoad(desktop);
  twin.Frames(1);
  EXPECT_NEAR(saved.cam.y * 360.f / 255, 65, 2);
  EXPECT_NEAR(twin.world.uiMaster->orbitalCamera->nonDollyDist / distance, 0.76f, 0.03f) << "a quarter closer";
}

TEST_F(RealWindow, ResizingKeepsThePictureUndistortedAndThePicksTrue) {
  Desktop desktop(town);
  const Rect before = FindTower(desktop.Screenshot());
  ASSERT_GT(before.width(), 20);
  const int2 larger(1200, 600);
  desktop.Resize(larger);
  const Rect after = FindTower(desktop.Screenshot());
  EXPECT_NEAR(after.width(), before.width() * 600 / 480, before.width() * 0.15f);
  EXPECT_NEAR(after.height(), before.height() * 600 / 480, before.height() * 0.15f);

  twin.host.Resize(larger);
  twin.Frames(2);
  const int2 aside = std::ranges::max(quay, {}, [&](int2 hexPos) { return At(hexPos, 0).x - At(hexPos, 0).z / 4; });
  desktop.Click(OnScreen(At(aside, 0.8f)));
  QuitAndLoad(desktop);
  EXPECT_TRUE(editor.graph.CheckVoxel(aside, 1));
}

TEST_F(RealWindow, KeysChooseColoursAndUndo) {
  Desktop desktop(town);
  desktop.Do("key 3");
  desktop.Click(Top());
  desktop.Click(OnScreen(At(pond, 0.1f) + Axis::forward * 0.25f));
  desktop.DoAtOnce("keydown ctrl keydown z keyup z keyup ctrl");
  QuitAndLoad(desktop);
  ASSERT_EQ(Gained(), 1);
  EXPECT_EQ(editor.graph.FindVoxel(tower, towerTop + 1)->type, VoxelType::Blue);
}

}  // namespace
}  // namespace Isleforge
