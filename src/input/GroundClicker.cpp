/*
 * Turns mouse and touch events into edits and camera moves. A press picks once and starts the bob;
 * OnFrame deepens it and, at the colour-pick threshold, picks the colour without waiting for the
 * release. Otherwise the click that follows chooses between adding, removing and colour picking by
 * its button, keys and length. A drag cancels the bob and the hover, and steers the camera in the
 * mode set when it began.
 */
#include "input/GroundClicker.h"

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/InputPlayer.h"
#include "engine/scene/Runtime.h"
#include "input/HoverData.h"
#include "input/HoverHightlight.h"
#include "input/OrbitalCamera.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {
namespace {

constexpr float bobEaseStart = 0.29f;
constexpr float degreesAcrossScreen = 180;
constexpr float zoomPerNotch = 0.025f;

}  // namespace

// Marks the press as spent before the edit runs, whether or not that succeeds, so the click at its
// release does nothing more.
GroundClicker& GroundClicker::UsePress() {
  pressUsed = true;
  return *this;
}

void GroundClicker::OnFrame() {
  const float wheel = runtime().host.input.wheel.y;
  if (hovered && wheel != 0) master->orbitalCamera->ScrollZoom(wheel * zoomPerNotch);
  if (!bobbing) return;
  const auto held = static_cast<float>(Time::unscaledTime() - pressTime);
  if (held >= colorPickClickThreshold) {
    bobbing = false;
    if (!ColorPick()) ReleaseBob();
  } else if (held > removeClickThreshold) {
    // Held for 1.145 s, the progress is 0.5.
    DeepenBob(InverseLerp(bobEaseStart, colorPickClickThreshold, held));
  }
}

void GroundClicker::OnLateFrame() {
  const RawInput& input = runtime().host.input;
  if (!hovered || dragMode != DragMode::NotDragging) return;
  // No new pick while pressed: the click then acts on what was under the pointer when the press
  // began.
  if (clickFrame != Time::frameCount() && !pressed) MaybeUpdateHover(input.mousePosition);
  if (input.touches.empty()) master->worldMaster->hoverHightlight->Draw();
}

void GroundClicker::OnPointerDown(PointerEvent& event) {
  if (event.pointerId > 0) return;
  MaybeUpdateHover(event.position);
  pressed = true;
  pressUsed = false;
  pressTime = Time::unscaledTime();
  StartBob();
}

void GroundClicker::OnPointerUp(PointerEvent&) {
  pressed = false;
  StopPressSound();
  ReleaseBob();
}

void GroundClicker::OnPointerClick(PointerEvent& event) {
  if (dragMode != DragMode::NotDragging || !TakeClick() || pressUsed) return;
  const bool isMouse = event.pointerId < 0;
  const bool wasLong = Time::unscaledTime() > event.clickTime + removeClickThreshold;
  const bool erases = currentVoxelType == VoxelType::Empty || master->player->Held("Ctrl Hold");
  // Tested before removal, so Alt together with Ctrl picks the colour.
  if (event.pointerId == PointerEvent::middleButton || (isMouse && master->player->Held("Alt Hold"))) {
    ColorPick();
  } else if (event.pointerId == PointerEvent::rightButton || wasLong || (isMouse && erases)) {
    RemoveClick();
  } else {
    AddClick();
  }
  event.Use();
}

void GroundClicker::OnBeginDrag(PointerEvent& event) {
  master->orbitalCamera->StopRotation();
  ReleaseBob();
  hover().ClearHover();
  dragMode = event.pointerId < PointerEvent::leftButton ? DragMode::Panning : DragMode::Spinning;
  // Undecided neither spins nor pans, so a finger left down after a pinch does not move the
  // camera, and the end gives no flick.
  if (runtime().host.input.touches.size() == 2) dragMode = DragMode::Undecided;
}

void GroundClicker::OnDrag(PointerEvent& event) {
  if (runtime().host.input.touches.size() == 2) {
    Pinch();
  } else if (dragMode == DragMode::Spinning) {
    Spin(event.delta, degreesAcrossScreen, Time::unscaledTime());
  } else if (dragMode == DragMode::Panning) {
    master->orbitalCamera->PanCamera(event.position, event.delta);
  }
}

void GroundClicker::Pinch() {
  const Touch &a = runtime().host.input.touches[0], &b = runtime().host.input.touches[1];
  OrbitalCamera& camera = *master->orbitalCamera;
  const float now = glm::distance(a.position, b.position);
  const float before = glm::distance(a.position - a.delta, b.position - b.delta);
  // Fingers going from 200 to 250 pixels apart take a zoom of 0.5 to 0.4. Target and current are
  // set together, which leaves no gap to ease across.
  if (now > 0) camera.zoomTarget = camera.zoomCurrent = Clamp01(camera.zoomCurrent * before / now);
  camera.PanCamera((a.position + b.position) / 2.f, (a.delta + b.delta) / 2.f);
}

void GroundClicker::OnEndDrag(PointerEvent&) {
  if (std::exchange(dragMode, DragMode::NotDragging) == DragMode::Spinning) Flick(Time::unscaledTime());
}

}  // namespace Isleforge::Ui
