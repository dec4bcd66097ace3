#pragma once

#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Isleforge::Ui {

/// Scales the canvas on its object to suit the screen's dpi.
class UiScaler : public Component {
 public:
  static float GetScale();
  static int GetDefaultAntiAliasing() { return 1; }

  void SetScale();
  void OnEnable() override { SetScale(); }
};

}  // namespace Isleforge::Ui
