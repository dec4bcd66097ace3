#pragma once

#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Isleforge::Audio {

/// Keeps its object, which carries the sound of lapping water, at the point of the shore that is nearest to the camera.
class WaterSound : public Component {
 public:
  void OnFrame() override;

  WorldMaster* master = nullptr;
};

}  // namespace Isleforge::Audio
