/*
 * Walks the real program and an in-process twin through the same clicks, from the first start to a
 * second launch, and then checks the files that were left. Positions come from the twin's
 * interface, the click goes to both, and the twin's picture at rest becomes what the real window
 * is awaited to show. Because the two must stay in step, every action has to reach both before the
 * next position is asked for. Files, clipboard and exit are checked on the real program alone.
 */
#include <gmock/gmock.h>

#include "engine/files/DiskFileSystem.h"
#include "graph/Graph.h"
#include "persistence/files/SaveFiles.h"
#include "persistence/menu/SaveMenu.h"
#include "play/Desktop.h"
#include "support/Menus.h"
#include "support/Picture.h"
#include "support/TestGame.h"
#include "ui/Theme.h"
#include "ui/hud/PaletteMenu.h"
#include "ui/hud/PalettePicker.h"

namespace Isleforge {
namespace {

/// What two runs of the game have in common when they show the same thing, however their waves and birds differ: where
/// the interface's paper is, and the overall colour, which tells night from day and a menu's haze from a clear view.
class Look {
 public:
  // The paper colour is rounded to whole bytes, so that a pixel can be compared exactly. Blended
  // edges do not count as paper.
  explicit Look(const Image& picture) {
    const int3 paperColor(glm::round(Theme::paper * 255.f));
    glm::dvec3 sum(0);
    for (const Image::Pixel& pixel : picture.pixels) {
      const int3 color(pixel[0], pixel[1], pixel[2]);
      paper.push_back(color == paperColor);
      sum += color;
    }
    meanColor = sum / static_cast<double>(paper.size());
  }

  // Both pictures must have the same size, as pixels are compared by index. At 1280 by 720, fewer
  // than 200 of 921,600 may differ.
  bool Matches(const Look& other) const {
    constexpr int strayPixels = 200;
    constexpr float colorTolerance = 40;  // The sea differs from place to place, and a new town starts anywhere.
    int differing = 0;
    for (size_t i = 0; i < paper.size(); ++i) differing += paper[i] != other.paper[i];
    return differing < strayPixels && glm::distance(meanColor, other.meanColor) < colorTolerance;
  }

 private:
  std::vector<uint8_t> paper;
  float3 meanColor;
};

/// The real program is worked from outside, in step with a twin inside the test. The twin says where things are, and
/// what the screen comes to look like after each click; the walk goes on when the real window looks the same.
struct NewUser : testing::Test {
  // By now the members are made, so the real game already has its window. The twin starts only
  // here.
  NewUser() {
    twin.emplace(machine);
    AwaitSameLook("the first town");
  }

  void TearDown() override {
    if (!HasFailure()) return;
    SavePicture(twinPicture, BuildPath("new-user-expected.png"));
    SavePicture(desktop.Screenshot(), BuildPath("new-user-seen.png"));
  }

  // The first wait lets a click's effect begin, and the last lets the new view settle. The picture
  // is kept for TearDown to store if the test fails.
  Look TwinAtRest() {
    twin->Wait(1);
    AwaitWorldSwitch(*twin);
    twin->Wait(3);
    twinPicture = TakePicture(*twin);
    return Look(twinPicture);
  }

  bool Shows(const Look& look) const { return Look(desktop.Screenshot()).Matches(look); }

  void AwaitSameLook(const std::string& what) {
    const Look expected = TwinAtRest();
    desktop.Await(what, [&] { return Shows(expected); });
  }

  // The point must be worked out before the call, since the click may move or close what was
  // there.
  void Click(const std::string& what, float2 point, MouseButton button = MouseButton::Left) {
    desktop.Click(point, button == MouseButton::Left ? 1 : 3);
    Hands(*twin).Click(point, button);
    AwaitSameLook(what);
  }
  void Click(UiPath path) { Click(std::string(*std::rbegin(path)), OnScreen(FindUi(path))); }

  // Does not wait for a look, because what follows happens while the button is down. The caller
  // awaits it, then calls LetGo.
  void PressDown(UiPath path) {
    const float2 point = OnScreen(FindUi(path));
    desktop.MoveTo(point);
    desktop.Do("mousedown 1");
    Hands(*twin).MoveTo(point);
    Hands(*twin).Set(MouseButton::Left, true);
  }

  void LetGo() {
    desktop.Do("mouseup 1");
    Hands(*twin).Set(MouseButton::Left, false);
  }

  // Picks the corner with the most voxels and clicks its last one. Bare corners never win, as 0 is
  // not greater than 0; if all are bare, the middle of the screen is used.
  void Build() {
    const auto height = [](const Corner& corner) { return corner.voxels().size(); };
    const Corner* tallest = nullptr;
    for (const Corner& corner : twin->world.graph->corners()) {
      if (height(corner) > (tallest ? height(*tallest) : 0)) tallest = &corner;
    }
    const float2 openWater = float2(Desktop::screenSize) / 2.f;
    Click("a block", tallest ? OnScreen(tallest->voxels().back().object().position()) : openWater);
  }

  float2 Card(int cell) const { return OnScreen(twin->world.uiMaster->saveMenu->VisibleCards().at(cell)->object()); }

  /// Where frames take a second, any click is a long one and brings up the card's menu.
  void OpenByCard(int cell) {
    // The twin goes the long way, through the card's menu, and notes both looks. The real game may
    // then show either one after its click, and needs the second click only if the menu came up.
    Hands hands(*twin);
    const float2 card = Card(cell);
    hands.Click(card, MouseButton::Right);
    const Look cardMenu = TwinAtRest();
    const float2 open = OnScreen(FindUi({"Focus View", "Open"}));
    hands.Click(open);
    const Look town = TwinAtRest();

    desktop.Click(card);
    desktop.Await("an answer from the card", [&] { return Shows(town) || Shows(cardMenu); });
    if (Shows(cardMenu)) desktop.Click(open);
    AwaitSameLook("the card's town");
  }

  std::vector<std::string> TownFiles() const {
    // An empty name gives the folder itself. The filter leaves out the settings, which are stored
    // beside the towns.
    std::vector<std::string> names = DiskFileSystem().List(desktop.StoredFile(""));
    std::erase_if(names, [](const std::string& name) { return !name.ends_with(".binholm"); });
    return names;
  }

  void AwaitTownFiles(size_t count) {
    desktop.Await(fmt::format("{} town files", count), [&] { return TownFiles().size() == count; });
  }

  Bytes Stored(const std::string& name) const { return DiskFileSystem().Read(desktop.StoredFile(name.c_str())); }

  // The twin has the size of the real screen, so one point serves both.
  TestMachine machine{Graphics::Gl, Desktop::screenSize};
  std::optional<TestGame> twin;
  Image twinPicture;
  Desktop desktop;
};

int CountOfColor(const SaveData& town, int color) {
  return static_cast<int>(std::ranges::count(town.voxels, color, &SaveData::V::t));
}

TEST_F(NewUser, WalksThroughTheMenusAndFindsAllKept) {
  constexpr int color = 9;
  SaveData given;
  // Taken before the first click, as the measure for the block counts at the end.
  twin->world.graph->Save(given);

  Click("a colour", OnScreen(twin->world.uiMaster->paletteMenu->palettePickers[color]->object()));
  // Two blocks and one undo leave one block more than given, which the checks at the end rely on.
  Build();
  Build();
  Click({"History", "Undo"});
  Click({"Side Menu", "Menu"});
  // Three pixels above the strip's lower edge means night, checked later as a sun.h below 20.
  const Rect sky = RectTransform::Of(FindUi({"Sheet", "Sky"})).worldRect();
  Click("the night", {sky.center().x, sky.min.y + 3});

  Click({"Sheet", "New"});
  // Starting a new town is what stores the one before it, so the only file now is the first
  // town's.
  AwaitTownFiles(1);
  const std::string firstName = TownFiles().front();
  Build();
  Click({"Side Menu", "Menu"});
  Click({"Sheet", "Load"});
  // The older town is card 1 here. Having been opened, it is card 0 the next time the list is
  // shown.
  OpenByCard(1);
  AwaitTownFiles(2);
  const std::vector<std::string> twoTowns = TownFiles();

  Click({"Side Menu", "Menu"});
  Click({"Sheet", "Load"});
  Click("the first town's menu", Card(0), MouseButton::Right);
  Click({"Focus View", "Duplicate"});
  AwaitTownFiles(3);
  Click("the copy's menu", Card(1), MouseButton::Right);
  // Delete works by holding, so the button stays down until the file is gone.
  PressDown({"Focus View", "Delete"});
  AwaitTownFiles(2);
  AwaitSameLook("the copy to go");
  LetGo();
  EXPECT_THAT(TownFiles(), testing::UnorderedElementsAreArray(twoTowns));
  Click({"Save Menu", "Header", "Back"});

  const SaveData first = DecodeBinaryTown(Stored(firstName));
  Click({"Sheet", "Copy"});
  desktop.Await("the town's text", [&] { return desktop.Clipboard() == first.saveString; });
  // The added line break stands for text that went through another program, and pasting must put
  // up with it.
  desktop.SetClipboard(first.saveString + "\n");
  Click({"Sheet", "Paste"});
  // A pasted town is stored from its first change on.
  Build();

  Click({"Sheet", "Settings"});
  Click({"Settings Menu", "Next Language"});
  Click({"Settings Menu", "Volume"});
  Click({"Settings Menu", "Back"});
  PressDown({"Sheet", "Quit"});
  desktop.AwaitExit();
  // The real game has ended, but its X server has not. The button must come up there before the
  // next launch.
  LetGo();

  const SettingsData settings = DecodeSettings(Stored("Sett.ings"));
  EXPECT_EQ(settings.currentColor, color);
  EXPECT_EQ(settings.language, "Spanish");
  EXPECT_NEAR(settings.audioVolume, 128 + 64, 4);
  // The first town, the second and the pasted one; the copy was deleted.
  EXPECT_EQ(TownFiles().size(), 3u);
  EXPECT_EQ(first.voxels.size(), given.voxels.size() + 1);
  EXPECT_EQ(CountOfColor(first, color), CountOfColor(given, color) + 1);
  EXPECT_LT(first.sun.h, 20);
  EXPECT_EQ(DecodeBinaryTown(Stored(firstName)), first);
  // The last save is the pasted town, a copy of the first with one more block in the chosen
  // colour.
  EXPECT_EQ(CountOfColor(DecodeBinaryTown(Stored(settings.lastSave.value())), color), CountOfColor(first, color) + 1);

  // The new twin runs on the same machine object and the real game on the same home, so each
  // resumes from its own files.
  twin.emplace(machine);
  desktop.Launch();
  AwaitSameLook("the last town");
  Click({"Side Menu", "Menu"});
  Click({"Sheet", "Settings"});
  Click({"Settings Menu", "Back"});
  Click({"Sheet", "Load"});
  EXPECT_EQ(twin->world.uiMaster->saveMenu->VisibleCards().size(), 3u);
}

}  // namespace
}  // namespace Isleforge
