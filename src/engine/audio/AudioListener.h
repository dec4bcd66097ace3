#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The ears for spatial sounds. The one that was enabled last hears; with none, every sound is heard as if flat.
class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  /// A sound this many degrees to one side is heard on that side only. Small, to suit a camera's narrow view.
  float fullPanAngle = 32;
};

}  // namespace Engine
