/*
 * Keeps two factors of game speed and hands their product to the engine whenever either is set.
 */
#include "world/TimeManager.h"

#include "engine/core/AtShutdown.h"
#include "engine/core/Time.h"

namespace Isleforge {
namespace {

struct {
  float _dimScale = 1;
  bool _slowmo = false;
} state;

const Engine::AtShutdown resetStatics([] { state = {}; });

}  // namespace

float TimeManager::dimScale() { return state._dimScale; }

void TimeManager::SetDimScale(float scale) {
  state._dimScale = scale;
  UpdateTime();
}

bool TimeManager::slowmo() { return state._slowmo; }

void TimeManager::SetSlowmo(bool slowmo) {
  state._slowmo = slowmo;
  UpdateTime();
}

// A dim scale of 0.5 in slow motion gives 0.5 * 0.25 = 0.125.
void TimeManager::UpdateTime() { Engine::Time::SetTimeScale(dimScale() * slowmoScale()); }

}  // namespace Isleforge
