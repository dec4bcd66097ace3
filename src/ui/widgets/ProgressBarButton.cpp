/*
 * Fills a bar while the button is held and raises `onFull` once per hold. Mouse presses arrive as
 * button states, while a gamepad hold needs GamepadPress in each frame. The component enables
 * itself for a hold and disables itself once neither source holds.
 */
#include "ui/widgets/ProgressBarButton.h"

#include "engine/core/Time.h"
#include "ui/shapes/CornerImage.h"
#include "ui/widgets/BaseButton.h"

namespace Isleforge::Ui {

void ProgressBarButton::GamepadPress() {
  // A skipped frame starts the hold anew: after a press in frame 10, frame 11 continues and frame
  // 12 restarts.
  if (std::exchange(gamepadPressFrame, Time::frameCount()) < Time::frameCount() - 1) BeginHold();
  pressedByGamepad = true;
  KeepHolding();
}

void ProgressBarButton::OnStart(UiMaster&) {
  SetEnabled(false);
  baseButton = object().Get<BaseButton>();
}

void ProgressBarButton::OnSetup(UiMaster&) {
  pressed.Subscribe(*bar);
  baseButton->Subscribe([this](BaseButton::State state) {
    pressedByMouse = state == BaseButton::State::Pressed;
    if (!pressedByMouse) return;
    BeginHold();
    KeepHolding();
  });
  UiMaster::AddState(pressed);
}

void ProgressBarButton::OnFrame() {
  constexpr float firstProgress = 0.2f;
  if (!pressedByMouse && !pressedByGamepad) {
    hasBeenInvoked = false;
    pressed.SetTarget(0);
    SetEnabled(false);
    return;
  }
  // Cleared in each update, so it lasts only if GamepadPress sets it again.
  pressedByGamepad = false;
  const float share = static_cast<float>(Time::unscaledTime() - gamepadPressTime) / holdTime;
  bar->SetProgress(Lerp(firstProgress, 1.f, share));
  if (share >= 1 && !std::exchange(hasBeenInvoked, true)) onFull();
}

void ProgressBarButton::BeginHold() {
  hasBeenInvoked = false;
  gamepadPressTime = Time::unscaledTime();
}

void ProgressBarButton::KeepHolding() {
  pressed.SetTarget(1);
  SetEnabled(true);
}

}  // namespace Isleforge::Ui
