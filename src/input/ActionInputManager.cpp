/*
 * Polls the input player each frame and passes held axes and buttons on to the camera, the maker
 * and the palette, then new presses to the menu, the legend or the colours. The menu state
 * switches the component on and off. A frame is skipped while nothing is held or text is being
 * typed, so the handlers can use the player without a null test.
 */
#include "input/ActionInputManager.h"

#include "engine/canvas/pointer/EventSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputPlayer.h"
#include "graph/Maker.h"
#include "input/CommandFeedbacker.h"
#include "input/GamepadScreenCursor.h"
#include "input/InputModeManager.h"
#include "input/MasterClicker.h"
#include "input/OrbitalCamera.h"
#include "input/controls/ControlLegend.h"
#include "persistence/SaveSystem.h"
#include "ui/hud/PaletteMenu.h"
#include "ui/menus/SideMenu.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {
namespace {

constexpr auto negative = InputPlayer::Direction::Negative;
constexpr float keyboardZoom = 0.4f;
constexpr float orbitDegreesPerSecond = 180;

}  // namespace

void ActionInputManager::OnSetup(UiMaster&) {
  // Ignores the two states it is given and asks the master anew whether keys may be taken.
  master->SubscribeToMenuState([this](MenuState, MenuState) { SetEnabled(master->CanTakeKeyInput()); });
}

void ActionInputManager::OnFrame() {
  if (!master->player || !master->player->anyHeld() || master->eventSystem->typing()) return;
  Zoom();
  Orbit();
  Move();
  UndoOrRedo();
  StepPalette();
  if (master->player->anyPressed()) TakePress();
}

void ActionInputManager::Zoom() {
  const float zoom = master->player->GetAxis("Zoom");
  if (zoom == 0) return;
  master->gamepadScreenCursor->OnCameraRotate();
  const bool byKey = master->player->lastActiveController() == ControllerType::Keyboard;
  // A full axis of 1 zooms by 0.4 from the keyboard and by 1 from another controller.
  master->orbitalCamera->GamepadZoom(byKey ? keyboardZoom * zoom : zoom);
}

void ActionInputManager::Orbit() {
  const float2 stick = master->GetSmoothAxis2D("Right Stick X", "Right Stick Y");
  // The stick is read before the mode is checked, so its smoothing is asked for in every mode.
  if (master->inputModeManager->mode != InputModeManager::Mode::Gamepad || stick == float2(0)) return;
  master->gamepadScreenCursor->OnCameraRotate();
  const SettingsData::Axis& axis = master->worldMaster->saveSystem->settingsData.axis;
  const float2 sense(axis.rotationXInverted ? -1 : 1, axis.rotationYInverted ? -1 : 1);
  // Half a stick for a sixtieth of a second turns the camera by 0.5 * 180 / 60 = 1.5 degrees, or
  // -1.5 on an inverted axis. Unscaled time keeps that speed when game time is slowed or stopped.
  master->orbitalCamera->RotateCamera(stick * sense * orbitDegreesPerSecond * Time::unscaledDeltaTime());
}

void ActionInputManager::Move() {
  const InputPlayer& player = *master->player;
  const float3 move(player.GetAxis("Horizontal"), player.GetAxis("Vertical"), player.GetAxis("Forward"));
  // The axes are passed on as they are, without the frame time that Orbit multiplies in.
  if (move != float3(0)) master->orbitalCamera->WASDCamera(move);
}

void ActionInputManager::UndoOrRedo() {
  if (master->player->Held("Change State")) {
    // Called on each frame of the hold; feedback plays just on those where the maker returns true.
    // The positive direction is tested first, so undo and redo never both run in one frame.
    if (master->maker()->HoldUndo() && master->undoFeedbacker) master->undoFeedbacker->Feedback();
  } else if (master->player->Held("Change State", negative)) {
    if (master->maker()->HoldRedo() && master->redoFeedbacker) master->redoFeedbacker->Feedback();
  }
}

void ActionInputManager::StepPalette() {
  // The side menu is walked with the same buttons.
  if (HasAll(master->menuState, MenuState::Gamepad | MenuState::SideMenu)) return;
  const float step = master->player->GetAxis("Color Selection");
  // Just the sign counts: 0.3 and 1 both ask for a step of 1.
  if (step != 0) master->paletteMenu->HoldSelectNextPicker(step > 0 ? 1 : -1);
}

void ActionInputManager::TakePress() {
  const InputPlayer& player = *master->player;
  // One press is taken a frame, in this order: the menu, the legend, then the lowest colour
  // number. Without a legend switch its button falls through to the colours.
  if (player.Pressed("Toggle Menu")) {
    master->sideMenu->Toggle();
  } else if (master->switchControlLegend && player.Pressed("Toggle Legend")) {
    master->switchControlLegend->Open();
  } else {
    for (int color = 0; color < voxelColorCount; ++color) {
      if (player.Pressed(fmt::format("Color {}", color))) return master->masterClicker->SelectColor(color);
    }
  }
}

}  // namespace Isleforge::Ui
