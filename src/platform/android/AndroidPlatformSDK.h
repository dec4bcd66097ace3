/*
 * Declares the Android back end and the state its requests share: the current user, the
 * achievements loaded for them and the request queue. SignIn and SignOut change that state when
 * their requests finish, not when they are called.
 */
#pragma once

#include "platform/BasePlatformSDK.h"
#include "platform/android/AndroidUser.h"
#include "platform/requests/AsyncRequestScheduler.h"

namespace VantorStudios::VantorSDK::Android {

// A shared_ptr member can do with this declaration; the full type is needed only where the storage
// is made.
class AndroidAchievementStorage;

/// The game's back end, over the game-services client. All its requests and those of its containers share one queue.
class AndroidPlatformSDK : public BasePlatformSDK {
 public:
  static void RegisterSelf();

  SystemIdentifier systemId() const override { return SystemIdentifier::Mobile | SystemIdentifier::Android; }
  PlatformIdentifier platformId() const override { return PlatformIdentifier::Android; }
  void Init(const PlatformSettings& settings) override;
  void Update() override;
  void OnDestroy() override { requestQueue.AbortAll(); }

  // The pointer is not owning, and is null before the first sign-in and after a sign-out.
  IUser* User() const override { return user.get(); }
  bool IsUserSigningIn() const override { return isUserSigningIn; }
  Request SignIn(SignInOptions options) override;
  Request SignOut() override;

  Request SetAchievementProgress(const AchievementID& achievement, float progress) override;
  RequestOf<bool> AreAchievementsUnlocked(std::span<const AchievementID> achievements) override;
  Request ShowAchievementsUI() override;
  Request SetStat(const StatID& stat, float value, std::span<const int32_t> metadata) override;
  RequestOf<LeaderboardPtr> GetLeaderboard(const StatID& stat) override;

 private:
  PlatformFeature supportedFeatures() const override;
  std::unique_ptr<BaseStorageContainer> CreateContainer(const ContainerID& id) override;
  void FinishSignIn(std::shared_ptr<AndroidUser> signedIn);

  std::shared_ptr<AndroidUser> user;
  bool isUserSigningIn = false;
  // Containers keep a reference to this queue, so it must stay in place while they are in use.
  AsyncRequestScheduler requestQueue;
  std::shared_ptr<AndroidAchievementStorage> achievementStorage;
};

}  // namespace VantorStudios::VantorSDK::Android
