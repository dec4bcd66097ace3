#pragma once

#include <vector>

#include "ui/hud/SunButton.h"

namespace Engine {
class AudioClip;
}

namespace Isleforge::Ui {

/// A surface of the sun's pad. It passes clicks and drags on, and answers a press with a sound and a squash.
class SunSlider : public Component, public UiMaster::IUiSetup, public IPressHandler, public IDragHandler {
 public:
  void SetHover(bool value);

  void OnSetup(UiMaster& uiMaster) override;
  void OnPointerDown(PointerEvent&) override { Press(true); }
  void OnPointerUp(PointerEvent&) override { Press(false); }
  void OnPointerClick(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override { sunButton->OnBeginDrag(event, *this); }
  void OnDrag(PointerEvent& event) override { sunButton->OnDrag(event, *this); }
  void OnEndDrag(PointerEvent& event) override { sunButton->OnEndDrag(event, *this); }
  void OnDisable() override;

  SunButton* sunButton = nullptr;
  const AudioClip* buttonDownClip = nullptr;
  const AudioClip* buttonUpClip = nullptr;
  std::vector<SceneObject*> handlesToScale;

 private:
  void Press(bool down);
  void Squash();

  UiMaster* master = nullptr;
  UpdateState scaleZ{1, 24};
  UpdateState scaleXY{1};
  bool hover = false;
  bool pressed = false;
};

}  // namespace Isleforge::Ui
