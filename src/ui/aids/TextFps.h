#pragma once

#include "engine/canvas/text/Text.h"
#include "engine/core/Routine.h"
#include "world/Isleforge.h"

namespace Isleforge::Ui {

/// Shows the frame rate, for developers.
class TextFps : public Component {
 public:
  void OnFirstFrame() override { StartRoutine(Sample()); }
  void OnFrame() override;

  Text* textComponent = nullptr;

 private:
  Routine Sample();

  float currentFps = 0;
};

}  // namespace Isleforge::Ui
