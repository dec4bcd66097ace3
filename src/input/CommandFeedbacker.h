#pragma once

#include "engine/canvas/CanvasElement.h"
#include "ui/UiMaster.h"

namespace Isleforge::Ui {

/// A badge that pops up and fades, to acknowledge an undo or a redo made by key or gamepad.
class CommandFeedbacker : public Component, public UiMaster::IUiSetup {
 public:
  void Feedback();

  void OnStart(UiMaster&) override { canvasGroup = object().Get<CanvasGroup>(); }
  void OnFrame() override;

  SceneObject* scaler = nullptr;

 private:
  void Show();

  CanvasGroup* canvasGroup = nullptr;
  double lastFeedbackTime = 0;
  float scaleAmount = 0;
};

}  // namespace Isleforge::Ui
