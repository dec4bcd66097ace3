#include "platform/android/AndroidPlatformSDK.h"

#include "platform/Platform.h"
#include "platform/android/AndroidAchievements.h"
#include "platform/android/AndroidCacheFiles.h"
#include "platform/android/AndroidLeaderboards.h"
#include "platform/android/AndroidStorageContainer.h"
#include "platform/requests/AsyncRequestChain.h"
#include "platform/services/GameServices.h"

namespace VantorStudios::VantorSDK::Android {

void AndroidPlatformSDK::RegisterSelf() {
  Platform::RegisterPlatformSDK(
      {"AndroidPlatformSDK", [](SceneObject& holder) -> IPlatformSDK& { return holder.Add<AndroidPlatformSDK>(); }});
}

PlatformFeature AndroidPlatformSDK::supportedFeatures() const {
  using F = PlatformFeature;
  return F::UserManagment | F::Achievements | F::AchievementsWithProgress | F::Leaderboards | F::SafeArea |
         F::ChangeUsers | F::ShowAchievementsUI | F::OpenURL;
}

void AndroidPlatformSDK::Init(const PlatformSettings& platformSettings) {
  BasePlatformSDK::Init(platformSettings);
  GameServices::current().Activate({.savedGames = true});
}

void AndroidPlatformSDK::Update() {
  BasePlatformSDK::Update();
  GameServices::current().Update();
  requestQueue.Update();
}

Request AndroidPlatformSDK::SignIn(SignInOptions options) {
  using Prompting = GameServicesClient::Prompting;
  signingIn = true;
  const auto signIn = std::make_shared<AndroidUser::SignInRequest>(
      HasAll(options, SignInOptions::TrySilent) ? Prompting::AtMostOnce : Prompting::WheneverNeeded);
  const auto chain = signIn->ContinueWithResult([this](auto& request) { FinishSignIn(request.result); });
  if (settings->android.syncCloudAndLocalData) chain->Continue(std::make_shared<AndroidCacheFilesCloud>(*settings));
  requestQueue.Schedule(chain);
  return chain;
}

void AndroidPlatformSDK::FinishSignIn(std::shared_ptr<AndroidUser> user) {
  signingIn = false;
  signedInUser = std::move(user);
  GameServices::current().LoadAchievements([this](const std::vector<AndroidAchievement>& achievements) {
    achievementStorage = std::make_shared<AndroidAchievementStorage>(achievements);
  });
}

Request AndroidPlatformSDK::SignOut() {
  Request chain = std::make_shared<AndroidUser::SignOutRequest>(signedInUser)->ContinueWith([this](AsyncRequest&) {
    storageContainers.clear();
    achievementStorage = nullptr;
    signedInUser = nullptr;
  });
  if (settings->android.syncCloudAndLocalData) {
    chain = std::make_shared<AndroidCacheFilesLocal>(*settings)->Continue(chain);
  }
  requestQueue.Schedule(chain);
  return chain;
}

std::unique_ptr<BaseStorageContainer> AndroidPlatformSDK::CreateContainer(const ContainerID& id) {
  return std::make_unique<AndroidStorageContainer>(requestQueue, id, *settings, signedInUser);
}

Request AndroidPlatformSDK::SetAchievementProgress(const AchievementID& achievement, float progress) {
  return requestQueue.Add<AndroidSetAchievementProgress>(achievementStorage, settings->shared.achievements, achievement,
                                                         progress);
}

RequestOf<bool> AndroidPlatformSDK::AreAchievementsUnlocked(std::span<const AchievementID> achievements) {
  return requestQueue.Add<AndroidAchievementUnlockedCheck>(achievementStorage, settings->shared.achievements,
                                                           achievements);
}

Request AndroidPlatformSDK::ShowAchievementsUI() { return requestQueue.Add<AndroidShowAchievementUIRequest>(); }

Request AndroidPlatformSDK::SetStat(const StatID& stat, float value, std::span<const int32_t>) {
  return requestQueue.Add<SetStatRequest>(user(), stat, *settings, std::llrint(value));
}

RequestOf<Leaderboard> AndroidPlatformSDK::GetLeaderboard(const StatID& stat) {
  return requestQueue.Add<GetLeaderboardRequest>(stat, user(), *settings);
}

}  // namespace VantorStudios::VantorSDK::Android
