/*
 * Fades a spinning icon in and out with the count of save requests, and sleeps between writes
 * until that count rises again.
 */
#include "persistence/menu/SavingIndicator.h"

#include "engine/core/Time.h"
#include "persistence/SaveSystem.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {
namespace {

// From -2, the icon takes 2/3 of a second to appear; from 3, it stays full for 2/3 of a second
// after the last write.
constexpr float alphaWhileOn = 3, alphaWhileOff = -2;
constexpr float alphaPerSecond = 3;
constexpr double degreesPerSecond = -180;

}  // namespace

void SavingIndicator::OnSetup(UiMaster& master) {
  graphic->object().SetActive(false);
  master.worldMaster->saveSystem->onSaveRequestCountChange.Add([this](int, int count) {
    on = count > 0;
    if (on) SetEnabled(true);
  });
}

void SavingIndicator::OnFrame() {
  alpha = MoveTowards(alpha, on ? alphaWhileOn : alphaWhileOff, alphaPerSecond * Time::unscaledDeltaTime());
  graphic->object().SetActive(alpha > 0);
  graphic->SetAlpha(glm::smoothstep(0.f, 1.f, alpha));
  if (alpha == alphaWhileOff) SetEnabled(false);
  if (alpha <= 0) return;
  // Reduced in double precision, so the angle stays smooth at large times.
  object().SetRotation(Euler(0, 0, static_cast<float>(std::fmod(degreesPerSecond * Time::unscaledTime(), 360))));
  object().SetPosition(anchor->position());
}

}  // namespace Isleforge::Ui
