#include "dressing/audio/ManySoundsManager.h"

#include "world/Pending.h"

namespace Isleforge::Audio {

void ManySoundsManager::PlaySound(SoundType, float3, float, float) { PENDING(the main camera); }

void ManySoundsManager::OnUpdate() {}

void ManySoundsManager::OnEnable() {}

}  // namespace Isleforge::Audio
