/*
 * Turns the display's dpi into a canvas scale factor, which is applied whenever the component is
 * enabled.
 */
#include "ui/UiScaler.h"

#include "engine/canvas/Canvas.h"
#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"

namespace Isleforge::Ui {

float UiScaler::GetScale() {
  constexpr float baseDpi = 120;
  constexpr float maxScale = 3;
  const float dpi = Runtime::current().host.display.dpi;
  // Both branches meet at 1 for 120 dpi; 240 dpi gives 1.8, and the cap is reached at 420.
  return dpi < baseDpi ? 1 : std::min(maxScale, 0.2f + 0.8f * dpi / baseDpi);
}

void UiScaler::SetScale() { object().Get<Canvas>()->SetScaleFactor(GetScale()); }

}  // namespace Isleforge::Ui
