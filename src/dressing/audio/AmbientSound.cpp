/*
 * Fades its sound in while the program has focus and out when it loses it, and sleeps once the
 * volume is reached.
 */
#include "dressing/audio/AmbientSound.h"

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"

namespace Isleforge::Audio {
namespace {

constexpr float fullVolume = 0.5f;
constexpr float fadePerSecond = 0.25f;

}  // namespace

void AmbientSound::OnCreate() {
  // The new state is ignored, as OnFrame reads the focus itself; waking up is enough.
  runtime().onFocusChanged.Add([this](bool) { SetEnabled(true); });
}

void AmbientSound::OnFrame() {
  const float target = runtime().host.input.focused ? fullVolume : 0;
  if (audioSource->volume == target) return SetEnabled(false);
  // MoveTowards stops exactly at the target, so the equality test above can succeed. A full fade
  // takes 0.5 / 0.25 = 2 seconds.
  audioSource->volume = MoveTowards(audioSource->volume, target, fadePerSecond * Time::unscaledDeltaTime());
}

}  // namespace Isleforge::Audio
