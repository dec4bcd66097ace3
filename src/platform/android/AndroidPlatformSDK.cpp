/*
 * Signs the player in and out and turns the game's calls for achievements, statistics and storage
 * into requests on one queue. Init activates the game-services client, and Update must run each
 * frame to drive both the client and the queue. A finished sign-in sets the user and starts
 * loading the achievements that later achievement requests work from; signing out clears both,
 * along with the containers.
 */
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
  // The SDK is a component: the factory adds it to the holder, which owns it, and hands back a
  // reference.
  Platform::RegisterPlatformSDK(
      {"AndroidPlatformSDK", [](SceneObject& holder) -> IPlatformSDK& { return holder.Add<AndroidPlatformSDK>(); }});
}

PlatformFeature AndroidPlatformSDK::supportedFeatures() const {
  using F = PlatformFeature;
  return F::UserManagment | F::Achievements | F::AchievementsWithProgress | F::Leaderboards | F::SafeArea |
         F::ChangeUsers | F::ShowAchievementsUI | F::OpenURL;
}

void AndroidPlatformSDK::Init(const PlatformSettings& settings) {
  BasePlatformSDK::Init(settings);
  GameServices::current().Activate({.savedGames = true});
}

void AndroidPlatformSDK::Update() {
  BasePlatformSDK::Update();
  GameServices::current().Update();
  requestQueue.Update();
}

Request AndroidPlatformSDK::SignIn(SignInOptions options) {
  using Prompting = GameServicesClient::Prompting;
  isUserSigningIn = true;
  const auto signIn = std::make_shared<AndroidUser::SignInRequest>(
      HasAll(options, SignInOptions::TrySilent) ? Prompting::AtMostOnce : Prompting::WheneverNeeded);
  const auto chain = signIn->ContinueWithResult([this](auto& request) { FinishSignIn(request.Result); });
  // The cloud step is appended behind the sign-in, because it needs a signed-in player.
  if (Settings->android.syncCloudAndLocalData) chain->Continue(std::make_shared<AndroidCacheFilesCloud>(*Settings));
  requestQueue.Schedule(chain);
  return chain;
}

// Containers made earlier keep the user they were given; only new ones receive this one.
void AndroidPlatformSDK::FinishSignIn(std::shared_ptr<AndroidUser> signedIn) {
  isUserSigningIn = false;
  user = std::move(signedIn);
  // The storage is replaced only when the answer arrives. After a first sign-in it is still null
  // until then.
  GameServices::current().LoadAchievements([this](const std::vector<AndroidAchievement>& achievements) {
    achievementStorage = std::make_shared<AndroidAchievementStorage>(achievements);
  });
}

Request AndroidPlatformSDK::SignOut() {
  // The request holds its own share of the user, so the player object outlives the reset of the
  // member below.
  Request chain = std::make_shared<AndroidUser::SignOutRequest>(user)->ContinueWith([this](AsyncRequest&) {
    storageContainers.clear();
    achievementStorage = nullptr;
    user = nullptr;
  });
  if (Settings->android.syncCloudAndLocalData) {
    // Here the cache step goes in front of the chain, so it comes before the sign-out and not
    // after it.
    chain = std::make_shared<AndroidCacheFilesLocal>(*Settings)->Continue(chain);
  }
  requestQueue.Schedule(chain);
  return chain;
}

std::unique_ptr<BaseStorageContainer> AndroidPlatformSDK::CreateContainer(const ContainerID& id) {
  return std::make_unique<AndroidStorageContainer>(requestQueue, id, *Settings, user);
}

Request AndroidPlatformSDK::SetAchievementProgress(const AchievementID& achievement, float progress) {
  return requestQueue.Add<AndroidSetAchievementProgress>(achievementStorage, Settings->shared.achievements, achievement,
                                                         progress);
}

RequestOf<bool> AndroidPlatformSDK::AreAchievementsUnlocked(std::span<const AchievementID> achievements) {
  return requestQueue.Add<AndroidAchievementUnlockedCheck>(achievementStorage, Settings->shared.achievements,
                                                           achievements);
}

Request AndroidPlatformSDK::ShowAchievementsUI() { return requestQueue.Add<AndroidShowAchievementUIRequest>(); }

Request AndroidPlatformSDK::SetStat(const StatID& stat, float value, std::span<const int32_t>) {
  // The score is rounded to a whole number; in the default rounding mode halves go to the even
  // neighbour, so 2.5 becomes 2 and 3.5 becomes 4. The metadata is ignored.
  return requestQueue.Add<SetStatRequest>(User(), stat, *Settings, std::llrint(value));
}

RequestOf<LeaderboardPtr> AndroidPlatformSDK::GetLeaderboard(const StatID& stat) {
  return requestQueue.Add<GetLeaderboardRequest>(stat, User(), *Settings);
}

}  // namespace VantorStudios::VantorSDK::Android
