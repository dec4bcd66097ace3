#pragma once

#include <functional>
#include <string>

#include "platform/VantorSDK.h"

namespace Engine {
class SceneObject;
}

namespace VantorStudios::VantorSDK {

/// The one way in to the services of the device's platform. Each is null until `Init` has made it.
class Platform {
 public:
  /// A class that `Init` can make.
  template <class Signature>
  struct Class {
    std::string name;
    std::function<Signature> create;
  };
  using SdkClass = Class<IPlatformSDK&(SceneObject& holder)>;
  using PlayerPrefsClass = Class<std::shared_ptr<IPlatformPlayerPrefs>()>;

  // A later registration replaces an earlier one.
  static void RegisterPlatformSDK(SdkClass type);
  static void RegisterFallbackPlatformSDK(SdkClass type);
  static void RegisterPlayerPrefsType(PlayerPrefsClass type);

  /// Makes the services that are still missing. The settings must last as long as the game.
  static void Init(const PlatformSettings& settings, bool reload = false);

  static inline IPlatformSDK* SDK = nullptr;
  static inline std::shared_ptr<ILocalisationService> Localisation;
  static inline ISystemMessenger* Messenger = nullptr;
  static inline std::shared_ptr<IPlatformPlayerPrefs> PlayerPrefs;
};

}  // namespace VantorStudios::VantorSDK
