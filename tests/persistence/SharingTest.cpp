/*
 * Follows a town out of the game and back in: as clipboard text, as a screenshot and as an OBJ
 * model. Tests with the fixture press the same menu entries and buttons as a player, then look at
 * the notices, the clipboard and the in-memory disk. The screenshot plan and the OBJ writer are
 * also tested alone, with numbers that can be worked out by hand. The last test parses an exported
 * model again and compares it with the town in the world.
 */
#include <gmock/gmock.h>

#include <regex>
#include <sstream>

#include "app/ui/common/Widgets.h"
#include "graph/Graph.h"
#include "persistence/SaveSystem.h"
#include "persistence/TextSaveButtons.h"
#include "persistence/export/ObjExporter.h"
#include "persistence/export/ObjWriter.h"
#include "persistence/screenshots/ScreenshotButtons.h"
#include "persistence/screenshots/ScreenshotCamera.h"
#include "persistence/screenshots/ScreenshotFrame.h"
#include "persistence/screenshots/ScreenshotSwitch.h"
#include "support/Menus.h"
#include "support/TownEditor.h"
#include "ui/hud/PaletteMenu.h"
#include "ui/hud/PalettePicker.h"
#include "ui/shapes/CornerImage.h"
#include "world/grid/GridLattice.h"

namespace Isleforge {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// The references below point into the running game, so game has to stay declared before them:
// members are initialized in the order of their declaration.
struct Sharing : testing::Test {
  /// The names of the files that lie directly in a folder.
  std::vector<std::string> FilesIn(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& file : disk) {
      if (file.first.parent_path() == folder) names.push_back(file.first.filename());
    }
    return names;
  }

  // Goes by the state the notice is heading for, so one that is fading out already counts as
  // closed, whatever its label still says.
  std::string Notice(std::string_view name = "Notice") const {
    const SimpleMessage& message = *FindUi({name}).Get<SimpleMessage>();
    return message.openState.targetBool() ? message.text->text() : "";
  }

  // Calls onEndEdit itself, as leaving the field would; the tests expect the checks on the typed
  // text to have run by then.
  void Type(InputField& field, std::string_view text) {
    field.SetText(text);
    field.onEndEdit();
  }

  TestGame game;
  std::map<fs::path, Bytes>& disk = game.machine.files.contents;
  const fs::path dataFolder = game.host.persistentDataFolder;
  SettingsData& settings = game.world.saveSystem->settingsData;
  ScreenshotButtons& panel = *FindUi({"Screenshot Panel"}).Get<ScreenshotButtons>();
};

TEST_F(Sharing, ATownGoesThroughTheClipboard) {
  const std::string first = game.world.GetSaveString();
  ClickSideEntry(game, "Copy");
  EXPECT_EQ(game.host.clipboard, first);
  // The notice quotes the first 20 characters of the town.
  EXPECT_EQ(Notice("Copy Notice"), first.substr(0, 20) + "...");

  // The line break stands for one picked up when copying from elsewhere; it must not end up in the
  // town.
  game.host.clipboard = SampleText("02-cottage") + "\r\n";
  ClickSideEntry(game, "Paste");
  AwaitWorldSwitch(game);
  EXPECT_EQ(game.world.GetSaveString(), SampleText("02-cottage"));
  // The paste opens an entry of its own, and the former town stays in the list unchanged.
  EXPECT_EQ(game.world.saveSystem->GetMetaSave(0).GetSaveString(), first);
}

TEST_F(Sharing, PastingRubbishShowsAMessageAndChangesNothing) {
  const std::string town = game.world.GetSaveString();
  const MetaSave* entry = game.world.saveSystem->currentMetaSave;
  // The message turns a line break into a space and cuts by characters, not bytes: of the 23
  // Cyrillic letters, two bytes each in UTF-8, the first 20 remain whole.
  const std::pair<std::string, std::string> cases[] = {
      {"", "There is no text on the clipboard."},
      {"one\ntwo", "\"one two\" is not a town."},
      {"абвгдежзиклмнопрстуфхцч", "\"абвгдежзиклмнопрстуф...\" is not a town."},
  };
  for (const auto& [text, message] : cases) {
    game.host.clipboard = text;
    ClickSideEntry(game, "Paste");
    EXPECT_EQ(Notice(), message);
    // Gives a switch that was wrongly begun the time to show itself.
    game.Wait(1);
    EXPECT_EQ(game.world.GetSaveString(), town);
    EXPECT_EQ(game.world.saveSystem->currentMetaSave, entry);
  }
}

TEST(Notices, KeepClearOfThePaletteTheUndoButtonsAndEachOther) {
  // Strict comparisons, so rectangles that merely touch do not overlap: with one ending at x = 100
  // and the next starting there, 100 < 100 fails.
  const auto overlap = [](const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  // Landscape and portrait, as the layout may differ. The size is set before the game is made.
  for (const int2& size : {int2(1280, 720), int2(720, 1280)}) {
    TestMachine machine;
    machine.host.Resize(size, 96);
    TestGame game(machine);
    std::vector<Rect> panels{RectTransform::Of(FindUi({"Undo and Redo"})).worldRect()};
    for (const PalettePicker* picker : game.world.uiMaster->paletteMenu->palettePickers)
      panels.push_back(RectTransform::Of(picker->object()).worldRect());

    // With the side menu open, as after a paste of rubbish, and then a copy straight after.
    const SimpleMessage& notice = *FindUi({"Notice"}).Get<SimpleMessage>();
    const SimpleMessage& copied = *FindUi({"Copy Notice"}).Get<SimpleMessage>();
    game.host.clipboard = "rubbish";
    ClickSideEntry(game, "Paste");
    FindUi({"Clipboard"}).Get<TextSaveButtons>()->Button_CopyToClipboard();
    game.Wait(0.3);
    EXPECT_TRUE(copied.openState.targetBool());
    EXPECT_FALSE(notice.openState.targetBool()) << "the newer notice takes the place";
    copied.object().ForEachInChildren<CornerImage>(Inactive::Skip, [&](const CornerImage& bubble) {
      for (const Rect& panel : panels) EXPECT_FALSE(overlap(bubble.rectTransform().worldRect(), panel)) << size.x;
    });
  }
}

TEST(ScreenshotPlan, SupersamplesSmallPicturesAndKeepsWithinTheDevice) {
  using Plan = ScreenshotCamera::Plan;
  const int2 screen(1200, 800);
  // The arguments are the frame on the screen, the wanted picture size, the screen size and the
  // largest side the device can draw. A centered frame needs no more than the picture itself, and
  // 3000 by 2000 rounds up to powers of two: 4096 by 2048.
  const Plan large({{300, 200}, {900, 600}}, {3000, 2000}, screen, 8192);
  EXPECT_EQ(large.targetSize, int2(4096, 2048));
  EXPECT_EQ(large.supersampling, 1);
  const Plan small({{200, 200}, {1000, 600}}, {2000, 1000}, screen, 8192);
  EXPECT_EQ(small.targetSize, int2(2048, 1024));
  // Drawn at twice the size, 4096 by 2048, which the device limit of 8192 allows.
  EXPECT_EQ(small.supersampling, 2);

  // The view stays centered on the screen and reaches out to the frame's far edge. That edge is
  // 600 from the center at x = 600, so the view covers 1200 screen units. At 500 / 400 = 1.25
  // pixels per unit this makes 1500; vertically the frame is centered and 400 * 1.25 = 500 is
  // enough.
  const Rect offCenter{{0, 200}, {400, 600}};
  const Plan aside(offCenter, {500, 500}, screen, 8192);
  EXPECT_EQ(aside.view.size, int2(1500, 500));
  EXPECT_EQ(aside.picture, (PixelRect{aside.view.min, {500, 500}}));
  // Uncapped, the view would be 12288 wide. Limited to 2048, the frame's third of it is 2048 * 400
  // / 1200 = 682.7, rounded to 683, and the picture shrinks with it instead of losing a part.
  const Plan capped(offCenter, {4096, 4096}, screen, 2048);
  EXPECT_EQ(capped.targetSize * capped.supersampling, int2(2048, 1024));
  EXPECT_EQ(capped.picture, (PixelRect{capped.view.min, {683, 683}}));
}

TEST_F(Sharing, ASizeFieldIsClampedAndKeepsItsValueWithoutANumber) {
  struct Case {
    const char* typed;
    int size;
    bool flashes;
  };
  // The order matters: the last two cases hold no valid number and must keep the 640 typed before
  // them. The limits are 16 and 4096.
  for (const Case& c : {Case{"10", 16, true}, Case{"5000", 4096, true}, Case{"640", 640, false}, Case{"", 640, true},
                        Case{"12x", 640, true}}) {
    // Lets the flash of the previous case die down, or it would be taken for one of this case.
    game.Wait(3);
    Type(*panel.widthInput, c.typed);
    EXPECT_EQ(settings.screenshot.x, c.size) << c.typed;
    EXPECT_EQ(panel.widthInput->text(), std::to_string(c.size));
    EXPECT_EQ(panel.errorWidth.current() == 1, c.flashes) << c.typed;
  }
  // The opening takes on the proportions of the picture: the width of 640 left by the loop against
  // the height of 2048, which this test does not touch.
  const float2 opening = panel.frame->center->size();
  EXPECT_NEAR(opening.x / opening.y, 640.f / 2048, 0.001f);
}

TEST_F(Sharing, OnlyAFolderThatExistsIsStored) {
  // The in-memory disk is a map of files, so a folder exists there through a file inside it.
  disk["/pictures/old.png"] = {};
  Type(*panel.pathInput, "/pictures");
  EXPECT_EQ(settings.screenshot.path, "/pictures");
  Type(*panel.pathInput, "/nowhere");
  EXPECT_EQ(settings.screenshot.path, "");
  EXPECT_EQ(panel.errorPath.current(), 1);
}

TEST_F(Sharing, AScreenshotHasItsSizeEvenOnASmallDeviceAndAnEmptyFrameGivesNone) {
  Type(*panel.widthInput, "500");
  Type(*panel.heightInput, "300");
  // Leaves no room for a supersampled width of 500, yet the stored picture must have the full
  // size.
  game.machine.device->maxTargetSide = 512;
  ClickSideEntry(game, "Screenshot");
  const std::vector<std::string> files = FilesIn(dataFolder);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_TRUE(std::regex_match(files[0], std::regex(R"(Quaysmith \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.png)"))) << files[0];
  const Image picture = DecodePng(disk.at(dataFolder / files[0])).value();
  EXPECT_EQ(int2(picture.width, picture.height), int2(500, 300));

  // File names are stamped to the second. After a wait, a picture taken by mistake would get a new
  // name and show up in the list, not replace the first one unseen.
  game.Wait(2);
  panel.frame->center->SetWidth(0);
  panel.Button_ScreenshotPNG();
  EXPECT_FALSE(game.world.screenshotCamera->SaveImageToPath(picture, dataFolder / "Picture.PNG"));
  EXPECT_EQ(FilesIn(dataFolder), files);
}

TEST_F(Sharing, AFileThatCannotBeWrittenIsLoggedAndNotAnnounced) {
  Type(*panel.widthInput, "16");
  Type(*panel.heightInput, "16");
  game.machine.files.FailAfter(0);
  panel.Button_ScreenshotPNG();
  // Armed a second time because the screenshot has used up the first failure.
  game.machine.files.FailAfter(0);
  game.world.objExporter->Export();
  game.Frames(5);
  EXPECT_TRUE(game.log.Contains("Could not save the screenshot"));
  EXPECT_TRUE(game.log.Contains("Could not export the town"));
  EXPECT_EQ(Notice(), "");
}

// Builds a switch by hand in the hud. Its frame, groups and buttons are plain pointers, which have
// to be set before OnStart and OnSetup run.
TEST_F(Sharing, TheFrameSwitchResizesTheFrameOnceItHasSettled) {
  RectTransform& root = RectTransform::Of(FindUi({"Hud"})).AddChild("Switch");
  ScreenshotSwitch& chooser = root.object().Add<ScreenshotSwitch>();
  chooser.frame = panel.frame;
  for (CanvasGroup** group : {&chooser.frameCanvasGroup, &chooser.frameCanvasGroup1, &chooser.cornersCanvasGroup})
    *group = &root.AddChild("Group").object().Add<CanvasGroup>();
  for (BaseButton** button :
       {&chooser.screenshotButton, &chooser.frameButtonOne, &chooser.frameButtonTwo, &chooser.frameButtonThree})
    *button = &MakeButton(root.AddChild("Button"), {});
  chooser.OnStart(*game.world.uiMaster);
  chooser.OnSetup(*game.world.uiMaster);
  game.Wait(1);

  chooser.Button_Three();
  // The states flip at once, while the frame keeps the second size until the change has settled, a
  // second later at the latest.
  EXPECT_FALSE(chooser.frameTwoState.targetBool());
  EXPECT_EQ(int2(panel.frame->width, panel.frame->height), chooser.frameSizes[1]);
  game.Wait(1);
  EXPECT_EQ(int2(panel.frame->width, panel.frame->height), chooser.frameSizes[2]);
}

TEST(ObjWriter, RoundsToSevenDigitsAndThenToSixDecimals) {
  // Two roundings in a row: 123.456789 first becomes 123.4568 and is then filled up with zeros,
  // and 0.0000005 is exactly half a unit of the last decimal and goes up. A result of zero carries
  // no minus sign, and large numbers are written out without an exponent.
  const std::pair<float, const char*> cases[] = {
      {-0.f, "0.000000"},        {-0.25f, "-0.250000"}, {123.456789f, "123.456800"}, {0.0000005f, "0.000001"},
      {0.99999994f, "1.000000"}, {-1e-20f, "0.000000"}, {2e7f, "20000000.000000"},   {0.01234567f, "0.012346"},
  };
  for (const auto& [value, expected] : cases) {
    std::string text;
    ObjWriter::AppendNumber(text, value);
    EXPECT_EQ(text, expected);
  }
}

TEST(ObjWriter, WeldsOnTheLatticeAndWrapsV) {
  ObjWriter writer;
  // Writing negates z, which mirrors the model, so the corners are written in the order first,
  // third, second to keep the face pointing the same way. Wrapping drops the whole part of v and
  // keeps the sign: 1.25 becomes 0.25, and -0.25 stays.
  const ObjWriter::Corner a{{0, 0, 0}, {0, 1.25f}, Axis::up}, b{{0, 0, 1}, {0, -0.25f}, Axis::up};
  writer.AddTriangle({a, b, {{1, 0, 0}, a.uv, a.normal}}, ObjWriter::Weld::Lattice);
  // On the lattice 1.001 falls on the same point as 1, so this triangle adds no vertex and its
  // face line repeats the first.
  writer.AddTriangle({a, b, {{1.001f, 0, 0}, a.uv, a.normal}}, ObjWriter::Weld::Lattice);
  std::string text;
  writer.EndGroup("g A\n", text);
  EXPECT_EQ(text,
            "g A\nv 0.000000 0.000000 0.000000\nv 1.000000 0.000000 0.000000\nv 0.000000 0.000000 -1.000000\n"
            "vt 0.000000 0.250000\nvt 0.000000 -0.250000\nvn 0.000000 1.000000 0.000000\n"
            "f 1/1/1 2/1/1 3/2/1\nf 1/1/1 2/1/1 3/2/1\n");
}

TEST_F(Sharing, AnExportGoesWhereTheDialogSaysOrElseToTheDataFolder) {
  ClickSideEntry(game, "Export");
  game.Frames(3);
  EXPECT_THAT(FilesIn(dataFolder), ElementsAre("Town.mtl", "Town.obj", "TownColor.png"));
  EXPECT_EQ(Notice(), "Saved as Town.obj");

  std::optional<fs::path> answer;
  fs::path startFolder;
  // The comma operator notes the folder in which the dialog opens and then returns the prepared
  // answer; an empty optional stands for a cancelled dialog.
  game.host.answerDialog = [&](const FileDialog& dialog) { return startFolder = dialog.folder, answer; };
  const auto exportTo = [&](std::optional<fs::path> path) {
    answer = std::move(path);
    game.world.objExporter->Export();
    game.Frames(2);
  };
  exportTo("/models/Port");
  // The chosen name goes to the model alone and gains its extension; the material and the texture
  // keep their fixed names.
  EXPECT_THAT(FilesIn("/models"), ElementsAre("Port.obj", "Town.mtl", "TownColor.png"));
  const auto before = disk;
  exportTo(std::nullopt);
  // The dialog opens where the last export went, and cancelling it leaves the disk as it was.
  EXPECT_EQ(startFolder, "/models");
  EXPECT_TRUE(disk == before);
}

TEST_F(Sharing, TheModelFacesOutwardIsNotMirroredAndHasNoFreedTriangles) {
  TownEditor editor(game);
  editor.AddColumn(editor.origin, 2);
  const auto north = [](int2 hexPos) { return GridLattice::HexToPlane(hexPos).y; };
  // Takes the northernmost vertex nearby, so the tall tower stands well off the center and a
  // mirrored export would put it on the wrong side.
  const int2 tower = std::ranges::max(editor.VerticesNear(editor.origin, 60), {}, north);
  editor.AddColumn(tower, 9);
  game.Settle();
  // Takes the floors from 9 down to 6 off again, which frees triangles in the middle of a mesh
  // that is in use.
  for (int height = 9; height > 5; --height) editor.maker.RemoveAt(tower, height);
  game.Settle();
  game.Wait(3);
  game.world.objExporter->Do("Town.mtl");

  std::vector<float3> positions, normals;
  std::vector<std::string> groups;
  int faces = 0, inward = 0, points = 0;
  std::istringstream lines(game.world.objExporter->outputString);
  for (std::string line; std::getline(lines, line);) {
    float3 v;
    int3 p, n;
    if (line.starts_with("g ")) groups.push_back(line.substr(2));
    if (std::sscanf(line.c_str(), "v %f %f %f", &v.x, &v.y, &v.z) == 3) positions.push_back(v);
    if (std::sscanf(line.c_str(), "vn %f %f %f", &v.x, &v.y, &v.z) == 3) normals.push_back(v);
    // Skips the texture index of each corner. Fewer than six numbers means the line is no face.
    if (std::sscanf(line.c_str(), "f %d/%*d/%d %d/%*d/%d %d/%*d/%d", &p.x, &n.x, &p.y, &n.y, &p.z, &n.z) < 6) continue;
    // OBJ counts from 1. An index out of range throws here and fails the test.
    const float3 a = positions.at(p.x - 1), b = positions.at(p.y - 1), c = positions.at(p.z - 1);
    ++faces;
    // The cross product gives the side the corners wind around; a negative dot product with the
    // stored normal means the face looks inward.
    inward += glm::dot(glm::cross(b - a, c - a), normals.at(n.x - 1)) < 0;
    // A triangle with one vertex for all three corners has no area and would be a freed one that
    // was exported.
    points += groups.back() == "Houses" && p.x == p.y && p.y == p.z;
  }
  EXPECT_THAT(groups, testing::IsSupersetOf({"Houses", "Windows", "Sand", "Water"}));
  EXPECT_LT(inward, faces / 100);
  EXPECT_EQ(points, 0);

  // Seen from above with x to the right, the game's z points up the page and a right-handed z down it.
  const float2 center = GridLattice::HexToPlane(ExtraMath::Center(game.world.graph->bounds));
  const float2 expected = game.world.graph->FindCorner(tower)->planePos() - center;
  // Makes the last check meaningful: a mirrored tip would lie more than 1.4 away from the expected
  // one, so it could not pass within 0.7.
  ASSERT_GT(std::abs(expected.y), 0.7f);
  const float3 tip = std::ranges::max(positions, {}, [](float3 position) { return position.y; });
  // Negating z again undoes the flip made when writing.
  EXPECT_LT(glm::distance(float2(tip.x, -tip.z), expected), 0.7f);
}

}  // namespace
}  // namespace Isleforge
