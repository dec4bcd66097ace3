/*
 * Chooses the back end of the platform layer and makes its services. Registration only stores a
 * name and a factory in variables of this file; Init calls the factories later, so registration
 * has to come first. Init publishes the results in the static members of Platform and makes only
 * those that are still null.
 */
#include "platform/Platform.h"

#include "engine/core/AtShutdown.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "platform/IPlatformSDK.h"
#include "platform/messenger/LocalizationService.h"
#include "platform/settings/PlatformSettings.h"

namespace VantorStudios::VantorSDK {
namespace {

Platform::SdkClass platformSDKType;
Platform::SdkClass fallbackPlatformSDKType;
Platform::PlayerPrefsClass platformPlayerPrefsType;

// The registrations are cleared along with the services, so after this Init needs new
// registrations.
const AtShutdown resetStatics([] {
  platformSDKType = fallbackPlatformSDKType = {};
  platformPlayerPrefsType = {};
  Platform::SDK = nullptr;
  Platform::Localisation = nullptr;
  Platform::Messenger = nullptr;
  Platform::PlayerPrefs = nullptr;
});

/// It has a scene of its own, so that it belongs to none of the game's.
SceneObject& PersistentObject() {
  constexpr const char* name = "PlatformSDK";
  Runtime& runtime = Runtime::current();
  // Later calls find the scene by name and return its first child instead of making a second
  // holder.
  if (!runtime.FindScene(name)) runtime.AddScene(name, [](SceneObject& top) { top.AddChild(name); }).Load();
  return runtime.FindScene(name)->top().child(0);
}

}  // namespace

void Platform::RegisterPlatformSDK(SdkClass type) {
  Log::Info("Registered PlatformSDK: {}", type.name);
  platformSDKType = std::move(type);
}

void Platform::RegisterFallbackPlatformSDK(SdkClass type) {
  Log::Info("Registered fallback PlatformSDK: {}", type.name);
  fallbackPlatformSDKType = std::move(type);
}

void Platform::RegisterPlayerPrefsType(PlayerPrefsClass type) {
  Log::Info("Registered PlatformPlayerPrefs: {}", type.name);
  platformPlayerPrefsType = std::move(type);
}

void Platform::Init(const PlatformSettings& settings, bool reload) {
  // With reload set, an existing SDK does not end the call, but the null checks below still keep
  // every service that exists.
  if (SDK && !reload) return Log::Error("Platform is already initialized!");
  if (!platformSDKType.create) {
    Log::Info("No PlatformSDK was registered before Platform.Init(), defaulting to fallback ({})!",
              fallbackPlatformSDKType.name);
    if (!fallbackPlatformSDKType.create) return Log::Error("No PlatformSDK was provided!");
    // This is a copy, so the fallback stays registered as well.
    platformSDKType = fallbackPlatformSDKType;
  }

  SceneObject& holder = PersistentObject();
  const SharedPlatformSettings& shared = settings.shared;
  if (!Messenger && shared.systemMessengerTemplate) Messenger = &shared.systemMessengerTemplate(holder);
  if (!Localisation) Localisation = shared.localisationServiceType.CreateInstance<ILocalisationService>();
  if (!PlayerPrefs && platformPlayerPrefsType.create) PlayerPrefs = platformPlayerPrefsType.create();
  if (!SDK) {
    IPlatformSDK& backEnd = platformSDKType.create(holder);
    backEnd.Init(settings);
    // SDK is set only after the back end's Init has returned. If that throws, SDK stays null and a
    // later call is not refused.
    SDK = &backEnd;
  }
  Log::Info("Platform '{}' is initialized", platformSDKType.name);
}

}  // namespace VantorStudios::VantorSDK
