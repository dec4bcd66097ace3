/*
 * Gives platform back ends a common base that is stepped by the scene as a component. A concrete
 * back end has to name its features and create its containers, and it overrides the services it
 * really offers. `Init` has to come first, as it sets `Settings`.
 */
#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "platform/IPlatformSDK.h"
#include "platform/storage/StorageContainer.h"

namespace VantorStudios::VantorSDK::Internal {

/// What all back ends share. It keeps one storage container for each id, and refuses every optional service that a
/// back end does not take over.
class BasePlatformSDK : public Component, public IPlatformSDK {
 public:
  // Final, so a back end adds its own work by overriding `Update`. Such an override must call this
  // class's version, or the player preferences are no longer advanced.
  void OnFrame() final { Update(); }

  void Init(const PlatformSettings& settings) override {
    // Only the address is kept. Clearing the map destroys the containers, so references from an
    // earlier `Storage` call end here.
    Settings = &settings;
    storageContainers.clear();
  }
  void Update() override;
  Language GetSystemLanguage() const override;
  // Asking for two features of which one is supported gives false.
  bool AreFeaturesSupported(PlatformFeature features) const override { return HasAll(supportedFeatures(), features); }
  Rect SafeArea() const override;
  IStorageContainer& Storage(const ContainerID& container) override;

  Request SetAchievementProgress(const AchievementID& achievement, float progress) override;
  Request LockAchievement(const AchievementID& achievement) override;
  RequestOf<bool> IsAchievementUnlocked(const AchievementID& achievement) override;
  RequestOf<bool> AreAchievementsUnlocked(std::span<const AchievementID> achievements) override;
  Request ShowAchievementsUI() override;
  Request ShowWishlistUI() override;
  Request SetRichPresence(const RichPresenceID& richPresence, std::span<const std::string> tokens) override;
  Request SetStat(const StatID& stat, float value, std::span<const int32_t> metadata) override;
  RequestOf<LeaderboardPtr> GetLeaderboard(const StatID& stat) override;
  Request OpenURL(const std::string& url) override;

  bool IsSuspended() const override { return isSuspended; }
  void SetSuspended(bool value);
  bool IsConstrained() const override { return isConstrained; }
  void SetConstrained(bool value);

  const PlatformSettings* Settings = nullptr;

 protected:
  // Asked anew on each check and not cached, so the answer may change while the program runs.
  virtual PlatformFeature supportedFeatures() const = 0;
  // Must not return null, because `Storage` dereferences the result at once.
  virtual std::unique_ptr<BaseStorageContainer> CreateContainer(const ContainerID& id) = 0;

  std::map<ContainerID, std::unique_ptr<BaseStorageContainer>> storageContainers;

 private:
  bool isSuspended = false;
  bool isConstrained = false;
};

}  // namespace VantorStudios::VantorSDK::Internal
