/*
 * Supplies the answers a back end gives when it overrides nothing: optional services return an
 * unsupported request that names the missing feature. Storage containers are made on first use and
 * kept, and the suspended and constrained flags raise events only when they change.
 */
#include "platform/BasePlatformSDK.h"

#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"
#include "platform/Platform.h"
#include "platform/prefs/IPlatformPlayerPrefs.h"
#include "platform/requests/SimpleRequests.h"

namespace VantorStudios::VantorSDK::Internal {

void BasePlatformSDK::Update() {
  if (Platform::PlayerPrefs) Platform::PlayerPrefs->Update();
}

Language BasePlatformSDK::GetSystemLanguage() const {
  return LanguageExtensions::ToPlatformLanguage(runtime().host.systemLanguage);
}

Rect BasePlatformSDK::SafeArea() const { return runtime().host.display.safeArea; }

IStorageContainer& BasePlatformSDK::Storage(const ContainerID& container) {
  // References into a `std::map` survive later insertions, so this one stays good even if
  // `CreateContainer` asks for another container. If creation throws, the entry stays null and the
  // next call tries again.
  auto& cached = storageContainers[container];
  if (!cached) cached = CreateContainer(container);
  return *cached;
}

Request BasePlatformSDK::SetAchievementProgress(const AchievementID&, float) {
  return Unsupported(PlatformFeature::Achievements);
}

Request BasePlatformSDK::LockAchievement(const AchievementID&) {
  return Unsupported(PlatformFeature::LockAchievements);
}

RequestOf<bool> BasePlatformSDK::IsAchievementUnlocked(const AchievementID& achievement) {
  // Passes a span of one, so a back end that overrides only the plural form answers both. The span
  // points to the caller's id, so an override that answers later must copy it.
  return AreAchievementsUnlocked({&achievement, 1});
}

RequestOf<bool> BasePlatformSDK::AreAchievementsUnlocked(std::span<const AchievementID>) {
  return std::make_shared<NoopAsyncRequestOf<bool>>(PlatformFeature::Achievements);
}

Request BasePlatformSDK::ShowAchievementsUI() { return Unsupported(PlatformFeature::ShowAchievementsUI); }

Request BasePlatformSDK::ShowWishlistUI() { return Unsupported(PlatformFeature::Wishlist); }

Request BasePlatformSDK::SetRichPresence(const RichPresenceID&, std::span<const std::string>) {
  return Unsupported(PlatformFeature::RichPresence);
}

Request BasePlatformSDK::SetStat(const StatID&, float, std::span<const int32_t>) {
  return Unsupported(PlatformFeature::Leaderboards);
}

RequestOf<LeaderboardPtr> BasePlatformSDK::GetLeaderboard(const StatID&) {
  return std::make_shared<NoopAsyncRequestOf<LeaderboardPtr>>(PlatformFeature::Leaderboards);
}

Request BasePlatformSDK::OpenURL(const std::string& url) {
  if (!AreFeaturesSupported(PlatformFeature::OpenURL)) return Unsupported(PlatformFeature::OpenURL);
  runtime().host.OpenUrl(url);
  // Complete as soon as the host has been asked, so it does not tell whether a page opened.
  return std::make_shared<CompletedAsyncRequest>();
}

void BasePlatformSDK::SetSuspended(bool value) {
  // The flag changes before the event is raised, so a handler that asks `IsSuspended` gets the new
  // value. Setting the same value again raises nothing.
  if (std::exchange(isSuspended, value) != value) value ? OnSuspended() : OnResumed();
}

void BasePlatformSDK::SetConstrained(bool value) {
  if (std::exchange(isConstrained, value) != value) value ? OnConstrained() : OnUnconstrained();
}

}  // namespace VantorStudios::VantorSDK::Internal
