/*
 * Makes the platform back ends known, then adds the PlatformManager with its shared settings
 * filled in. Registration comes first, and the localisation service is chosen by a name that must
 * match the registered one.
 */
#include "app/Scenes.h"
#include "platform/PlatformManager.h"
#include "platform/android/AndroidPlatformSDK.h"
#include "platform/messenger/LocalizationService.h"
#include "platform/messenger/VantorSystemMessenger.h"
#include "platform/noop/NoopPlatformSDK.h"
#include "platform/prefs/PlatformPlayerPrefs.h"

namespace Isleforge {

PlatformManager& AddPlatform(SceneObject& top) {
  using namespace VantorStudios::VantorSDK;
  AndroidPlatformSDK::RegisterSelf();
  NoopPlatformSDK::RegisterSelf();
  PlatformPlayerPrefs::RegisterSelf();
  ClassTypeReference::Register<LocalizationService>("LocalizationService");

  PlatformManager& manager = top.AddChild("Platform").Add<PlatformManager>();
  SharedPlatformSettings& shared = manager.settings.shared;
  shared.achievements.emplace();
  shared.richPresence.emplace();
  shared.leaderboards.emplace();
  shared.localisationServiceType = ClassTypeReference("LocalizationService");
  // The messenger is not made here. Whoever calls this template supplies the parent object, so the
  // lambda captures nothing.
  shared.systemMessengerTemplate = [](SceneObject& parent) -> ISystemMessenger& {
    return parent.AddChild("Messenger").Add<VantorSystemMessenger>();
  };
  return manager;
}

}  // namespace Isleforge
