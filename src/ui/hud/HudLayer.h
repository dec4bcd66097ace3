#pragma once

#include "ui/overlays/Dim.h"

namespace Isleforge::Ui {

/// Keeps a full-screen object with a canvas group within the safe area, and fades it out under the dim.
class HudLayer : public CanvasElement, public UiMaster::IUiSetup {
 public:
  void OnSetup(UiMaster& master) override {
    master.dim->HideUnder(*object().Get<CanvasGroup>());
    UiMaster::SubscribeToSafeArea(rectTransform());
  }
};

}  // namespace Isleforge::Ui
