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
  void OnFrame() final { Update(); }

  void Init(const PlatformSettings& platformSettings) override { settings = &platformSettings; }
  void Update() override;
  Language GetSystemLanguage() const override;
  bool AreFeaturesSupported(PlatformFeature features) const override { return HasAll(supportedFeatures(), features); }
  Rect safeArea() const override;
  IStorageContainer& Storage(const ContainerID& container) override;

  Request SetAchievementProgress(const AchievementID& achievement, float progress) override;
  Request LockAchievement(const AchievementID& achievement) override;
  RequestOf<bool> IsAchievementUnlocked(const AchievementID& achievement) override;
  RequestOf<bool> AreAchievementsUnlocked(std::span<const AchievementID> achievements) override;
  Request ShowAchievementsUI() override;
  Request ShowWishlistUI() override;
  Request SetRichPresence(const RichPresenceID& richPresence, std::span<const std::string> tokens) override;
  Request SetStat(const StatID& stat, float value, std::span<const int32_t> metadata) override;
  RequestOf<Leaderboard> GetLeaderboard(const StatID& stat) override;
  Request OpenURL(const std::string& url) override;

  bool isSuspended() const override { return suspended; }
  void SetSuspended(bool value);
  bool isConstrained() const override { return constrained; }
  void SetConstrained(bool value);

 protected:
  virtual PlatformFeature supportedFeatures() const = 0;
  virtual std::unique_ptr<BaseStorageContainer> CreateContainer(const ContainerID& id) = 0;

  const PlatformSettings* settings = nullptr;
  std::map<ContainerID, std::unique_ptr<BaseStorageContainer>> storageContainers;

 private:
  bool suspended = false;
  bool constrained = false;
};

}  // namespace VantorStudios::VantorSDK::Internal
