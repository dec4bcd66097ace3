/*
 * Plays the game with a virtual SDL joystick and checks the blocks, menus, settings and files that
 * result. The fixture plugs the pad in once the base class has booted the game. Input goes from
 * the helpers into SDL and from there to the host, and the helpers step the frames in which the
 * game sees it; Select and Choose build on Press. What a button does depends on the menu that is
 * open, so the order of presses within a test matters.
 */
#include "graph/Graph.h"
#include "graph/Maker.h"
#include "input/GamepadScreenCursor.h"
#include "input/HoverData.h"
#include "input/MasterClicker.h"
#include "input/OrbitalCamera.h"
#include "input/controls/ControlBinding.h"
#include "modules/look/ShadowBaker.h"
#include "persistence/SaveSystem.h"
#include "persistence/menu/SaveMenu.h"
#include "play/SdlGame.h"
#include "support/Menus.h"
#include "support/TestGame.h"
#include "ui/hud/GridButtons.h"
#include "ui/hud/ShadingButtons.h"
#include "ui/widgets/BaseButton.h"

namespace Isleforge {
namespace {

constexpr auto south = SDL_CONTROLLER_BUTTON_A, east = SDL_CONTROLLER_BUTTON_B, west = SDL_CONTROLLER_BUTTON_X;
constexpr auto start = SDL_CONTROLLER_BUTTON_START, down = SDL_CONTROLLER_BUTTON_DPAD_DOWN;
constexpr auto left = SDL_CONTROLLER_BUTTON_DPAD_LEFT, right = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;

struct VirtualGamepad : SdlGame {
  VirtualGamepad() { PlugIn(); }

  void PlugIn() {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    pad = SDL_JoystickOpen(device);
    // As a joystick's axis, a trigger rests at its low end.
    for (const auto trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT}) {
      SDL_JoystickSetVirtualAxis(pad, trigger, SDL_JOYSTICK_AXIS_MIN);
    }
    Frames(3);
    ASSERT_EQ(host->input.gamepads.size(), 1u);
  }

  void Unplug() {
    // SDL detaches by device index, which can shift as joysticks come and go, so the index is
    // looked up through the instance id. That id is read from the open pad, which is why closing
    // comes last.
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
      if (SDL_JoystickGetDeviceInstanceID(device) == SDL_JoystickInstanceID(pad)) SDL_JoystickDetachVirtual(device);
    }
    SDL_JoystickClose(pad);
    Frames(3);
  }

  void Set(SDL_GameControllerButton button, bool held) {
    SDL_JoystickSetVirtualButton(pad, button, held);
    Frames(2);
  }

  // The button is down for the two frames of Set plus the given time. The wait after release keeps
  // successive presses apart.
  void Press(SDL_GameControllerButton button, double seconds = 0) {
    Set(button, true);
    Wait(seconds);
    Set(button, false);
    Wait(0.3);
  }

  /// In SDL's sense, where down is positive.
  void Push(SDL_GameControllerAxis axis, float value, double seconds) {
    // Sticks rest at 0 but triggers at the low end of the axis, so the value found here is put
    // back instead of 0.
    const Sint16 rest = SDL_JoystickGetAxis(pad, axis);
    SDL_JoystickSetVirtualAxis(pad, axis, static_cast<Sint16>(value * SDL_JOYSTICK_AXIS_MAX));
    Wait(seconds);
    SDL_JoystickSetVirtualAxis(pad, axis, rest);
    Wait(0.3);
  }

  /// Walks down the open menu to an entry.
  void Select(UiPath path) {
    const NavigableButton& entry = *FindUi(path).Get<NavigableButton>();
    // Asks before each press, so an entry that is already selected needs none. The limit of 40
    // ends the walk if the entry is never reached.
    for (int step = 0; step < 40 && !entry.selectedState.targetBool(); ++step) Press(down);
    ASSERT_TRUE(entry.selectedState.targetBool()) << "out of reach: " << entry.object().name;
  }

  void Choose(UiPath path) {
    Select(path);
    Press(south);
  }

  int FilesEndingIn(std::string_view extension) const {
    return static_cast<int>(
        std::ranges::count_if(machine.files.contents, [&](auto& file) { return file.first.extension() == extension; }));
  }

  // Masks out the Gamepad flag, so that the rest can be compared with a single menu state.
  MenuState menus() const { return ui->menuState & ~MenuState::Gamepad; }

  SDL_Joystick* pad = nullptr;
};

TEST_F(VirtualGamepad, BuildsRemovesPicksOrbitsAndUndoes) {
  world->Load(SampleText("13-palette"));
  Settle();
  const int blocks = VoxelCount();
  const HoverData& hover = *world->hoverData;
  OrbitalCamera& camera = *ui->orbitalCamera;

  const float yaw = camera.rotationY, zoom = camera.zoomTarget;
  Push(SDL_CONTROLLER_AXIS_RIGHTX, 1, 0.5);
  // The difference is wrapped into 0 to 1, so passing the end of the range does no harm: from 0.9
  // to 0.15 is -0.75, which becomes 0.25.
  EXPECT_NEAR(Mod(camera.rotationY - yaw, 1.f), 0.25f, 0.02f);
  Push(SDL_CONTROLLER_AXIS_RIGHTX, -1, 0.5);
  Push(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1, 0.1);
  EXPECT_LT(camera.zoomTarget, zoom - 0.05f);

  // The type must lie above Red because the last check expects the colour one below it. The null
  // test comes first, as the cursor may be over no block.
  const auto isOnAHouse = [&] { return hover.voxel && hover.voxel->type > VoxelType::Red && hover.voxel->height > 0; };
  // Negative is up in SDL's sense. Short pushes let the hover be checked after each, so the cursor
  // stops on the first house it meets.
  for (int step = 0; step < 30 && !isOnAHouse(); ++step) Push(SDL_CONTROLLER_AXIS_LEFTY, -0.6f, 0.1);
  ASSERT_TRUE(isOnAHouse());
  const VoxelType color = hover.voxel->type;
  // West takes the colour under the cursor and south builds with it. East then removes the block,
  // the left shoulder undoes that removal and the right shoulder redoes it, so the count goes up,
  // down, up and down by one.
  Press(west);
  Press(south);
  ASSERT_EQ(VoxelCount(), blocks + 1);
  EXPECT_EQ(world->maker->lastAddedVoxel->type, color);
  Press(east);
  EXPECT_EQ(VoxelCount(), blocks);
  Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  EXPECT_EQ(VoxelCount(), blocks + 1);
  Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_EQ(VoxelCount(), blocks);

  Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  Press(south);
  EXPECT_EQ(ToByte(world->maker->lastAddedVoxel->type), ToByte(color) - 1) << "the palette's colour before";
}

TEST_F(VirtualGamepad, WalksTheMenusWithoutTouchingTheTown) {
  const int blocks = VoxelCount();
  Press(SDL_CONTROLLER_BUTTON_BACK);
  EXPECT_EQ(menus(), MenuState::ControlLegend);
  Press(east);
  Press(start);
  Choose({"Side", "Load"});
  EXPECT_EQ(menus(), MenuState::SaveMenu);
  Press(start);
  EXPECT_EQ(menus(), MenuState::SideMenu);
  Choose({"Side", "Credits"});
  EXPECT_EQ(menus(), MenuState::Credits);
  Press(east);
  Choose({"Side", "Settings"});
  const SettingsData& settings = world->saveSystem->settingsData;
  // A copy, since the reference above follows the changes made below.
  const SettingsData before = settings;
  for (const char* row : {"Sound", "Language"}) {
    Select({"Settings Menu", row});
    Press(left, 0.3);
  }
  Choose({"Settings Menu", "InvertX"});
  EXPECT_LT(settings.audioVolume, before.audioVolume);
  EXPECT_NE(settings.language, before.language);
  EXPECT_TRUE(settings.axis.rotationXInverted);
  for (const char* screen : {"Keyboard", "Controls"}) {
    Choose({"Settings Menu", screen});
    EXPECT_EQ(menus(), MenuState::ControlBinding);
    Choose({screen[0] == 'K' ? "Keyboard Screen" : "Binding Screen", "Reset"});
    Press(east);
  }
  Press(east);
  EXPECT_EQ(menus(), MenuState::SideMenu);
  Press(east, 1);
  EXPECT_EQ(menus(), MenuState::Nothing);
  // South was pressed many times in the menus; an equal count shows that none of those presses
  // built anything.
  EXPECT_EQ(VoxelCount(), blocks);

  const float yaw = ui->orbitalCamera->rotationY;
  Push(SDL_CONTROLLER_AXIS_RIGHTX, 1, 0.5);
  // The same push gave 0.25 in the first test. With the X axis inverted the turn is -0.25, which
  // wraps to 0.75.
  EXPECT_NEAR(Mod(ui->orbitalCamera->rotationY - yaw, 1.f), 0.75f, 0.02f);
}

TEST_F(VirtualGamepad, WorksTheSunShadingGridAndHistoryPanels) {
  Press(SDL_CONTROLLER_BUTTON_LEFTSTICK);
  const int blocks = VoxelCount();
  const VoxelType color = ui->masterClicker->currentVoxelType;
  Press(south);
  ASSERT_EQ(VoxelCount(), blocks + 1);

  Press(start);
  Choose({"Side", "Sun"});
  Press(down, 1);
  EXPECT_EQ(world->shadowBaker->target.y, 0);
  Press(east);
  Select({"Side", "Shading"});
  Press(right);
  EXPECT_TRUE(FindUi({"Side", "Shading"}).Get<ShadingButtons>()->lightState.targetBool());
  Choose({"Side", "Grid"});
  Press(right);
  const GridButtons& grids = *FindUi({"Side", "Grid"}).Get<GridButtons>();
  EXPECT_TRUE(grids.gridState0.targetBool() && grids.gridState1.targetBool());
  Select({"Side", "Steps"});
  // On the steps row, left undoes the block added at the start, which brings the count back.
  Press(left);
  EXPECT_EQ(VoxelCount(), blocks);
  EXPECT_EQ(ui->masterClicker->currentVoxelType, color) << "the same buttons step the palette";
}

TEST_F(VirtualGamepad, SharesTheTownAndQuits) {
  const int blocks = VoxelCount();
  Press(start);
  Choose({"Side", "Copy"});
  EXPECT_EQ(host->ClipboardText(), world->GetSaveString());
  Choose({"Side", "Screenshot"});
  EXPECT_EQ(FilesEndingIn(".png"), 1);
  // Pressing it would bring up the desktop's own dialog.
  Select({"Side", "Export"});

  host->SetClipboardText(SampleText("13-palette"));
  Choose({"Side", "Paste"});
  Settle();
  EXPECT_NE(VoxelCount(), blocks);

  // Start is pressed only if the side menu is not already showing, so the walk to the entry begins
  // from the same menu either way.
  if (menus() != MenuState::SideMenu) Press(start);
  Choose({"Side", "Quit"});
  EXPECT_FALSE(runtime->quitRequested()) << "it must be held";
  // Choose let go of the button too soon to quit. Here it stays down while frames run, until the
  // request comes.
  Set(south, true);
  RunUntil([&] { return runtime->quitRequested(); });
}

TEST_F(VirtualGamepad, StartsLoadsAndDeletesTowns) {
  const SaveMenu& menu = *ui->saveMenu;
  const auto storedTowns = [&] { return FilesEndingIn(".binholm"); };
  const int firstTown = VoxelCount();
  Press(start);
  Choose({"Side", "New"});
  Settle();
  // With the menu open, south would press an entry instead of building the first block.
  if (menus() == MenuState::SideMenu) Press(east);
  Press(south);
  ASSERT_EQ(VoxelCount(), 1);

  // Tells the two stored towns apart by their number of blocks. If the selected card already
  // matches, neither direction is pressed; otherwise right is tried first, and left only if right
  // did not lead to the town.
  const auto pointAtTownOf = [&](int blocks) {
    if (menus() != MenuState::SideMenu) Press(start);
    Choose({"Side", "Load"});
    Wait(1);
    for (const auto way : {right, left}) {
      if (std::ssize(menu.gamepadCard->metaSave->saveData.voxels) != blocks) Press(way);
    }
  };
  pointAtTownOf(firstTown);
  Press(south);
  Settle();
  EXPECT_EQ(VoxelCount(), firstTown);
  ASSERT_EQ(storedTowns(), 2);

  pointAtTownOf(1);
  Press(west);
  for (int step = 0; step < 6 && menu.selectedFocusButton->object().name != "Delete"; ++step) Press(down);
  // A hold of 0.3 seconds must leave both files in place; the two seconds that follow delete one.
  Press(south, 0.3);
  EXPECT_EQ(storedTowns(), 2) << "it must be held";
  Press(south, 2);
  Wait(1);
  EXPECT_EQ(storedTowns(), 1);
  Press(east);
  Settle();
  EXPECT_EQ(menus(), MenuState::SideMenu);
  // The deleted town was the one with a single block, so the open town must keep its blocks.
  EXPECT_EQ(VoxelCount(), firstTown);
}

TEST_F(VirtualGamepad, UnpluggingInAPressLeavesNothingStuck) {
  Press(SDL_CONTROLLER_BUTTON_LEFTSTICK);
  Set(south, true);
  // Set directly, because Push would return the stick to rest. Both the button and the stick must
  // still be held when the pad goes.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 15000);
  Wait(0.5);
  ASSERT_TRUE(ui->gamepadScreenCursor->isAdding);
  Unplug();
  // Counted after unplugging, since the held press may already have built. From here on, neither
  // the count nor the cursor may change.
  const int blocks = VoxelCount();
  const float2 cursor = ui->gamepadScreenCursor->position();
  Wait(2);
  EXPECT_EQ(VoxelCount(), blocks);
  EXPECT_EQ(ui->gamepadScreenCursor->position(), cursor);

  PlugIn();
  // Undo takes one block away, which shows that the new pad works and that the interrupted press
  // can be undone.
  Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  EXPECT_EQ(VoxelCount(), blocks - 1);
}

TEST_F(VirtualGamepad, UnpluggingEndsListeningAndARebindingOutlastsIt) {
  const ControlBinding& screen = *FindUi({"Binding Screen"}).Get<ControlBinding>();
  Press(start);
  Choose({"Side", "Settings"});
  Choose({"Settings Menu", "Controls"});
  Choose({"Binding Screen", "Binding"});
  // Gives the left stick's button the action that south had, as the end of the test shows. South
  // then starts listening again, so that the pad is unplugged while the screen waits for a button.
  Press(SDL_CONTROLLER_BUTTON_LEFTSTICK);
  Press(south);
  ASSERT_TRUE(screen.buttonMapState);
  Unplug();
  EXPECT_FALSE(screen.buttonMapState);

  PlugIn();
  // East must go back to the settings here; were the screen still listening, it would be taken as
  // a binding.
  Press(east);
  EXPECT_EQ(menus(), MenuState::Settings);
  Press(start);
  const int blocks = VoxelCount();
  Press(south);
  EXPECT_EQ(VoxelCount(), blocks);
  Press(SDL_CONTROLLER_BUTTON_LEFTSTICK);
  EXPECT_EQ(VoxelCount(), blocks + 1);
}

}  // namespace
}  // namespace Isleforge
