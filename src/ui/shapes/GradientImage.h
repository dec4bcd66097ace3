#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Gradient.h"
#include "engine/render/Texture.h"
#include "world/Isleforge.h"

namespace Isleforge::Ui {

/// Shows a gradient from its bottom to its top.
class GradientImage : public UiImage {
 public:
  explicit GradientImage(const Gradient& gradient) {
    for (int row = 0; row < steps; ++row) ramp.SetPixel(0, row, ToColor32(gradient.Evaluate((row + 0.5f) / steps)));
    SetTexture(&ramp);
  }

 private:
  static constexpr int steps = 128;

  Texture ramp{{1, steps}};
};

}  // namespace Isleforge::Ui
