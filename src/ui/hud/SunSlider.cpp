/*
 * Reports clicks on one surface to the SunButton, and turns hover and press into two scale states
 * shared by its handles. Each change of either flag ends in Squash.
 */
#include "ui/hud/SunSlider.h"

#include "dressing/audio/UiAudio.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {

void SunSlider::SetHover(bool value) {
  hover = value;
  Squash();
}

void SunSlider::OnSetup(UiMaster& uiMaster) {
  master = &uiMaster;
  for (SceneObject* handle : handlesToScale) {
    scaleZ.SubscribeScale(*handle, UpdateState::Axis::Z, 0, 1);
    scaleXY.SubscribeScale(*handle, UpdateState::Axis::XY, 0, 1);
  }
  UiMaster::AddState(scaleZ);
  UiMaster::AddState(scaleXY);
}

void SunSlider::OnPointerClick(PointerEvent& event) {
  // A click that ends a drag would otherwise send the sun to the pointer.
  if (!event.dragging) sunButton->OnClick(event, *this);
}

void SunSlider::OnDisable() {
  // A surface disabled while held must not stay squashed.
  pressed = false;
  Squash();
}

void SunSlider::Press(bool down) {
  master->worldMaster->uiAudioSourcePool->Play(down ? buttonDownClip : buttonUpClip, true);
  pressed = down;
  Squash();
}

void SunSlider::Squash() {
  // A press wins over hover.
  scaleXY.SetTarget(pressed ? 0.98f : hover ? 1.02f : 1);
  scaleZ.SetTarget(pressed ? 0.95f : hover ? 1.2f : 1);
}

}  // namespace Isleforge::Ui
