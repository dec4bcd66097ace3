/*
 * Turns presses, drags and the wheel into edits and camera moves. A press picks its target once
 * and records its time; `OnFrame` then follows it until a long hold picks a colour, and the
 * release chooses between add and remove by how long the press was seen held. `pointerPressUsed`
 * and `dragging` keep a press that has already done something else from also editing. Between
 * presses, `OnLateFrame` keeps the pick and its mark up to date.
 */
#include "input/MasterClicker.h"

#include "dressing/effects/VoxelBobEffect.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"
#include "graph/Maker.h"
#include "input/HoverData.h"
#include "input/HoverHightlight.h"
#include "input/InputModeManager.h"
#include "input/OrbitalCamera.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {
namespace {

constexpr float bobEaseStart = 0.32f;
constexpr float degreesAcrossScreen = 130;
constexpr float zoomPerNotch = 0.1f;

bool IsMouse(const PointerEvent& event) { return event.pointerId < 0; }
bool IsDown(const Touch& touch) { return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled; }

}  // namespace

void MasterClicker::OnSetup(UiMaster&) {
  master->SubscribeToMenuState(
      [this](MenuState, MenuState state) { SetEnabled((state & ~MenuState::SideMenu) == MenuState::MouseAndTouch); });
}

void MasterClicker::OnDisable() {
  if (bobbing) ReleaseBob();
  StopPressSound();
  dragging = pointerPressed = false;
  // A release that arrives after the interruption finds its press used and edits nothing.
  pointerPressUsed = true;
}

void MasterClicker::OnFrame() {
  const RawInput& input = runtime().host.input;
  pointerPosition = input.mousePosition;
  if (pointerPressed || std::ranges::any_of(input.touches, IsDown)) lastHeldTime = Time::unscaledTime();
  if (bobbing) FollowLongPress();
  if (hovered && input.wheel.y != 0) master->orbitalCamera->ScrollZoom(input.wheel.y * zoomPerNotch);
}

void MasterClicker::FollowLongPress() {
  const auto held = static_cast<float>(Time::unscaledTime() - pointerPressTime);
  if (held >= colorPickThreshold) {
    // Cleared first so that the next frame does not pick again.
    bobbing = false;
    pointerPressUsed = true;
    if (!ColorPick()) ReleaseBob();
  } else if (held > bobbingStartThreshold) {
    // The ease starts before the threshold, so the first step is already slightly above 0. At 0.91
    // seconds it is (0.91 - 0.32) / 1.18 = 0.5.
    DeepenBob(InverseLerp(bobEaseStart, colorPickThreshold, held));
  }
}

void MasterClicker::OnLateFrame() {
  // A resting mouse must not pick over the press of a finger, which acts in the frame after it is lifted.
  if (!runtime().host.input.touches.empty()) touchFrame = Time::frameCount();
  // With a finger last seen in frame 10, frames 10 and 11 are skipped and picking resumes in frame
  // 12.
  if (!hovered || dragging || Time::frameCount() <= touchFrame + 1) return;
  // While a button is held the pick stays put, so the release acts on what was pressed.
  if (clickFrame != Time::frameCount() && !pointerPressed) MaybeUpdateHover(pointerPosition);
  const InputModeManager* modes = master->inputModeManager;
  if (!modes || modes->touchAndMouseState.targetBool()) master->worldMaster->hoverHightlight->Draw();
}

void MasterClicker::BeginPress() {
  pointerPressUsed = false;
  pointerPressTime = Time::unscaledTime();
  // Callers must pick first, since the bob depends on the voxel under the pointer.
  if (hover().voxel) StartBob();
}

// A release is seen late after a slow frame, which must not turn a click into a removal.
bool MasterClicker::PressWasShort() const { return lastHeldTime <= pointerPressTime + removeVoxelThreshold; }

void MasterClicker::TouchDown(float2 position) {
  hover().SetHover(position, maker().actionId);
  BeginPress();
}

void MasterClicker::TouchUp(bool couldAct) {
  if (couldAct && !pointerPressUsed) {
    // Pressed at 10.0 and last seen held at 10.2, a release noticed at 10.6 still counts as short.
    if (PressWasShort()) {
      AddClick();
    } else {
      RemoveClick();
    }
  }
  // This runs even when the press was called off or used, so neither bob nor sound outlives the
  // finger.
  master->voxelBobEffect()->StopPressingNoVelocity();
  bobbing = false;
  StopPressSound();
}

void MasterClicker::OnPointerEnter(PointerEvent& event) { hovered |= event.pointerId == PointerEvent::leftButton; }

void MasterClicker::OnPointerExit(PointerEvent& event) {
  if (event.pointerId == PointerEvent::leftButton) RemoveHover();
}

void MasterClicker::OnPointerDown(PointerEvent& event) {
  if (!IsMouse(event)) return;
  MaybeUpdateHover(event.position);
  pointerPressed = true;
  BeginPress();
}

void MasterClicker::OnPointerUp(PointerEvent& event) {
  if (!IsMouse(event)) return;
  pointerPressed = false;
  StopPressSound();
  ReleaseBob();
}

void MasterClicker::OnPointerClick(PointerEvent& event) {
  // `TakeClick` comes before the `pointerPressUsed` test, so a used press still goes through it.
  if (!IsMouse(event) || dragging || !TakeClick() || pointerPressUsed) return;
  if (event.pointerId == PointerEvent::middleButton) {
    ColorPick();
  } else if (event.pointerId == PointerEvent::leftButton && PressWasShort()) {
    AddClick();
  } else {
    // Reached by a long left press and by a right click of any length.
    RemoveClick();
  }
  event.Use();
}

void MasterClicker::OnBeginDrag(PointerEvent& event) {
  if (!IsMouse(event)) return;
  master->orbitalCamera->StopRotation();
  ReleaseBob();
  dragging = true;
  // Takes away the validity of the pick made at the press, so the drag cannot end in an edit
  // there.
  hover().ClearHover();
  event.Use();
}

void MasterClicker::OnDrag(PointerEvent& event) {
  if (!IsMouse(event)) return;
  if (event.pointerId == PointerEvent::leftButton) {
    Spin(event.delta, degreesAcrossScreen, Time::time());
  } else {
    master->orbitalCamera->PanCamera(event.position, event.delta);
  }
  event.Use();
}

void MasterClicker::OnEndDrag(PointerEvent& event) {
  if (!IsMouse(event)) return;
  // A second button may still be down, and letting that go is no click either.
  pointerPressUsed = true;
  // With two buttons dragging, the first end flicks and the second finds `dragging` already false.
  if (std::exchange(dragging, false)) Flick(Time::time());
}

}  // namespace Isleforge::Ui
