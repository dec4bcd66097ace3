#pragma once

#include <map>
#include <span>

#include "platform/requests/AsyncRequest.h"
#include "platform/services/GameServicesClient.h"
#include "platform/settings/IdentifierDatabases.h"

namespace VantorStudios::VantorSDK::Android {

using AndroidAchievement = GameServicesClient::Achievement;

/// The player's achievements as of the sign-in, with the progress reported since, by the service's ids.
class AndroidAchievementStorage {
 public:
  explicit AndroidAchievementStorage(std::span<const AndroidAchievement> achievements);

  void UpdateProgress(const std::string& id, double percent) { data[id] = {id, percent}; }
  bool IsAchievementCompleted(const std::string& id) const;

 private:
  std::map<std::string, AndroidAchievement> data;
};

class AndroidSetAchievementProgress : public AsyncRequestOf<bool> {
 public:
  AndroidSetAchievementProgress(std::shared_ptr<AndroidAchievementStorage> storage,
                                const std::optional<AchievementDatabase>& database, const AchievementID& key,
                                float fraction);

 private:
  void OnStarted() override;

  std::shared_ptr<AndroidAchievementStorage> achievementStorage;
  std::string achievementId;
  int progress;  ///< Percent.
};

/// Whether all the keys that the database knows are completed. It does not ask the service.
class AndroidAchievementUnlockedCheck : public AsyncRequestOf<bool> {
 public:
  AndroidAchievementUnlockedCheck(std::shared_ptr<AndroidAchievementStorage> storage,
                                  const std::optional<AchievementDatabase>& database,
                                  std::span<const AchievementID> achievements);

 private:
  void OnStarted() override;

  std::shared_ptr<AndroidAchievementStorage> achievementStorage;
  std::vector<std::string> keys;
};

class AndroidShowAchievementUIRequest : public AsyncRequest {
  void OnStarted() override;
};

}  // namespace VantorStudios::VantorSDK::Android
