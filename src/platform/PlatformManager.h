#pragma once

#include "engine/scene/Component.h"
#include "platform/settings/PlatformSettings.h"

/// Starts the platform layer and signs the player in.
class PlatformManager : public Engine::Component {
 public:
  void SignIn();

  void OnEnable() override;
  void OnFirstFrame() override;

  VantorStudios::VantorSDK::PlatformSettings settings;
};
