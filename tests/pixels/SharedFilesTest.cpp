/*
 * Lets the game write a screenshot and a 3D model, then checks them with two programs from outside
 * it, pngcheck and assimp. The game's files live in memory, so RunOnFiles copies them to a scratch
 * folder before it starts a command there. The tools must be installed, since an exit status other
 * than zero fails the test. The pictures are also decoded here, to look at their colours.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "engine/files/DiskFileSystem.h"
#include "persistence/export/ObjExporter.h"
#include "persistence/screenshots/ScreenshotButtons.h"
#include "persistence/screenshots/ScreenshotFrame.h"
#include "support/Menus.h"
#include "support/Picture.h"
#include "support/ScratchFolder.h"
#include "support/TestGame.h"

namespace Isleforge {
namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::HasSubstr;

/// What the game writes for other programs, read by two of them.
struct SharedFiles : testing::Test {
  SharedFiles() { game.LoadSample("village"); }

  /// Copies the files of the game's data folder to the real disk, and runs a command beside them.
  std::string RunOnFiles(const std::string& command) {
    for (const auto& [path, content] : game.machine.files.contents) {
      // Files in subfolders are left out, as the copy is flat and goes by file name.
      if (path.parent_path() == game.host.persistentDataFolder)
        DiskFileSystem().Write(scratch.path / path.filename(), content);
    }
    // The redirection is opened after the cd, so `output` lands in the scratch folder, and the
    // parentheses make it cover a compound command as a whole.
    const std::string line = fmt::format("cd '{}' && ({}) >output 2>&1", scratch.path.string(), command);
    const int status = std::system(line.c_str());
    const std::string output(AsText(DiskFileSystem().Read(scratch.path / "output")));
    EXPECT_EQ(status, 0) << output;
    return output;
  }

  // Takes the first .png it finds, so a test must have written just one.
  Image OnlyPicture() const {
    for (const auto& [path, content] : game.machine.files.contents) {
      if (path.extension() == ".png") return DecodePng(content).value();
    }
    throw std::runtime_error("No picture was written");
  }

  TestGame game{Graphics::Gl, {960, 540}};
  ScratchFolder scratch;
};

/// The mean colour of one of 8 × 8 tiles of a part of a picture.
float3 TileColor(const Image& picture, const Rect& part, int2 tile) {
  // Edges are cut down to whole pixels and shared by neighbours: tile 1 of a part 601 wide runs
  // from 75 to 150. The part must be at least 8 pixels each way, or a tile has no pixels to divide
  // by.
  const int2 from(part.min + part.size() * float2(tile) / 8.f), to(part.min + part.size() * float2(tile + 1) / 8.f);
  float3 sum(0);
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) sum += float3(picture.at(x, y)[0], picture.at(x, y)[1], picture.at(x, y)[2]);
  }
  return sum / float((to.x - from.x) * (to.y - from.y));
}

TEST_F(SharedFiles, AScreenshotIsASoundPngOfWhatTheFrameShows) {
  ScreenshotButtons& panel = *FindUi({"Screenshot Panel"}).Get<ScreenshotButtons>();
  panel.widthInput->SetText("601");
  panel.heightInput->SetText("400");
  panel.Button_InputUpdated();
  ClickButton(game, {"Side Menu", "Menu"});
  game.Wait(3);
  TakePicture(game);
  const Image screen = TakePicture(game);
  ClickSideEntry(game, "Screenshot");
  EXPECT_THAT(RunOnFiles("pngcheck Quaysmith*.png"), ContainsRegex("OK: .*601x400"));

  const Image picture = OnlyPicture();
  // These are the 6 × 6 inner tiles: 0 is (1, 1) and 35 is (6, 6).
  for (int tile = 0; tile < 36; ++tile) {
    // The outermost tiles are under the vignette.
    const int2 at(1 + tile % 6, 1 + tile / 6);
    // Both pictures are cut into eighths, so their different sizes do not matter.
    const float3 shown = TileColor(screen, panel.frame->center->worldRect(), at);
    EXPECT_LT(glm::distance(TileColor(picture, {{0, 0}, {601, 400}}, at), shown), 22) << at.x << ", " << at.y;
  }
}

TEST_F(SharedFiles, AnotherProgramReadsTheModelWithItsMaterialAndTexture) {
  game.world.objExporter->Action(game.host.persistentDataFolder / "Village.obj");
  const std::string info = RunOnFiles("pngcheck TownColor.png && assimp info Village.obj");
  for (const char* part : {"'Town'", "TownColor.png", "Houses", "Fences", "Windows", "Props", "Sand", "Water", "Birds"})
    EXPECT_THAT(info, HasSubstr(part));
  // Five digits or more, so at least 10000 faces.
  EXPECT_THAT(info, ContainsRegex("Faces: +[1-9][0-9]{4}"));

  const Image atlas = OnlyPicture();
  EXPECT_GT(std::set(atlas.pixels.begin(), atlas.pixels.end()).size(), 100u);
}

}  // namespace
}  // namespace Isleforge
