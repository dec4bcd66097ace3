/*
 * Ties one state to the bubble's CanvasGroup and moves its target between 0 and 1. Entering opens
 * the bubble unless the menu state has the Gamepad flag, and leaving closes it. A menu state that
 * brings the flag closes it too, without waiting for the pointer to leave.
 */
#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/pointer/PointerEvent.h"
#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Isleforge::Ui {

/// Fades a bubble in while the pointer is over its object.
class Tooltip : public Component, public UiMaster::IUiSetup, public IHoverHandler {
 public:
  explicit Tooltip(CanvasGroup& bubble) : bubble(bubble) {}

  void OnSetup(UiMaster& master) override {
    UiMaster::AddState(shown.Subscribe(bubble));
    master.SubscribeToMenuState([this](MenuState, MenuState word) {
      if (HasAny(word, MenuState::Gamepad)) shown.SetTarget(0);
    });
  }
  void OnPointerEnter(PointerEvent&) override { shown.SetTargetBool(!HasAny(word(), MenuState::Gamepad)); }
  void OnPointerExit(PointerEvent&) override { shown.SetTarget(0); }

 private:
  static MenuState word() { return UiMaster::instance->menuState; }

  CanvasGroup& bubble;
  UpdateState shown;
};

}  // namespace Isleforge::Ui
