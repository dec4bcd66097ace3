/*
 * Takes the frame rate from the length of a single frame about every 0.15 seconds, while the text
 * is set in every frame.
 */
#include "ui/aids/TextFps.h"

#include <fmt/core.h>

#include "engine/core/Time.h"

namespace Isleforge::Ui {

void TextFps::OnFrame() { textComponent->SetText(fmt::format("{} FPS", currentFps)); }

Routine TextFps::Sample() {
  constexpr Seconds wait{0.15f};
  while (true) {
    // A frame of zero length keeps the last reading instead of dividing by zero.
    if (Time::unscaledDeltaTime() > 0)
      currentFps = std::nearbyint(std::nearbyint(100 / Time::unscaledDeltaTime()) / 100);
    co_yield wait;
  }
}

}  // namespace Isleforge::Ui
