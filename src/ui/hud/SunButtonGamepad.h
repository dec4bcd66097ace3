#pragma once

#include "engine/canvas/Graphic.h"
#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Engine {
class AudioClip;
}

namespace Isleforge::Ui {

/// Lets the side menu's entry for the sun take the gamepad's focus, and the stick then steer the sun.
class SunButtonGamepad : public Component, public UiMaster::IUiSetup {
 public:
  /// How far the side menu steps out to the left while the pad holds the focus.
  static constexpr float stepOut = 40;

  void Toggle() { focusedState.SetTargetBool(!focusedState.targetBool()); }

  void OnSetup(UiMaster& uiMaster) override;
  void OnFrame() override;

  UpdateState focusedState;
  SceneObject* sideMenuTransform = nullptr;     ///< Sinks as the pad rises.
  RectTransform* translateTransform = nullptr;  ///< Steps out to the left.
  Graphic* selector = nullptr;
  const AudioClip* openClip = nullptr;
  const AudioClip* closeClip = nullptr;

 private:
  void Show(float focus);

  UiMaster* master = nullptr;
};

}  // namespace Isleforge::Ui
