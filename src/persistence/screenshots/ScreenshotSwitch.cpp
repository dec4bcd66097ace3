/*
 * Lets the player pick one of three frame sizes, with one state per button. Setting a state's
 * target to 1 clears the other two and starts an easing that runs on the interface's update event.
 * The frame changes its size only when that easing has settled.
 */
#include "persistence/screenshots/ScreenshotSwitch.h"

#include "engine/canvas/Graphic.h"
#include "persistence/screenshots/ScreenshotFrame.h"
#include "ui/menus/SideMenu.h"
#include "ui/widgets/BaseButton.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {

void ScreenshotSwitch::SetFrameTarget(float buttonOne, float buttonTwo, float buttonThree) {
  buttonsTarget = {buttonOne, buttonTwo, buttonThree, 0};
  // A press during the easing only moves the target, because a second subscription would run
  // `OnUpdate` twice a frame.
  if (!std::exchange(isUpdating, true)) UiMaster::onUpdate.Add(this, [this] { OnUpdate(); });
}

void ScreenshotSwitch::OnUpdate() {
  constexpr float settledSquared = 0.001f;
  // The target comes first, so the factor is the share of the distance that remains: 0 would
  // arrive at once, and 1 would never move.
  buttonsCurrent = LerpUnclamped(buttonsTarget, buttonsCurrent, WorldMaster::expTFaster);
  if (SqrLength(buttonsCurrent - buttonsTarget) >= settledSquared) return;
  buttonsCurrent = buttonsTarget;
  UiMaster::onUpdate.Remove(this);
  // Must be cleared along with the subscription, or the next press would not start the easing
  // again.
  isUpdating = false;
  frame->SetSize(frameTarget.x, frameTarget.y);
}

void ScreenshotSwitch::OnStart(UiMaster&) {
  frameTarget = frameSizes.front();
  frame->SetSize(frameTarget.x, frameTarget.y);
}

void ScreenshotSwitch::OnSetup(UiMaster& master) {
  frameState.Subscribe(*frameCanvasGroup).Subscribe(*frameCanvasGroup1);
  master.sideMenu->openState.Subscribe(*cornersCanvasGroup);
  // The shade shows only while the button is held down.
  screenshotButton->Subscribe(
      [this](BaseButton::State state) { frameState.SetTargetBool(state == BaseButton::State::Pressed); });
  UiMaster::AddState(frameState);

  BindFrameButton(*frameButtonOne, frameOneState, {1, 0, 0}, frameSizes[0]);
  BindFrameButton(*frameButtonTwo, frameTwoState, {1, 1, 0}, frameSizes[1]);
  BindFrameButton(*frameButtonThree, frameThreeState, {0, 1, 0}, frameSizes[2]);
}

void ScreenshotSwitch::BindFrameButton(BaseButton& button, UpdateState& state, float3 shape, int2 size) {
  state.Subscribe([&mark = button.object().child(0)](float chosen) {
    mark.SetLocalScale(Lerp(float3(0.8f, 0.8f, 0.7f), float3(1.1f), chosen));
    mark.Get<Graphic>()->SetAlpha(chosen);
  });
  state.onTargetChange.Add([this, &state, shape, size](float target) {
    // Clearing the other states calls their handlers with 0, and these must stop here, or they
    // would select themselves in turn.
    if (target != 1) return;
    for (UpdateState* other : {&frameOneState, &frameTwoState, &frameThreeState}) other->SetTargetBool(other == &state);
    SetFrameTarget(shape.x, shape.y, shape.z);
    // Read when the easing ends, so of two quick presses only the later size reaches the frame.
    frameTarget = size;
  });
  UiMaster::AddState(state);
}

}  // namespace Isleforge::Ui
