/*
 * Carries out sign-in and sign-out and keeps a copy of the service's player. A successful sign-in
 * creates a user, whose constructor copies the local player.
 */
#include "platform/android/AndroidUser.h"

#include "platform/services/GameServices.h"

namespace VantorStudios::VantorSDK::Android {

void AndroidUser::LoadData() { player = GameServices::current().localPlayer(); }

// The hash wraps at 32 bits and is then read as signed, so it can be negative. "ab" gives 97 * 31
// + 98 = 3105.
int64_t AndroidUser::UserID() const {
  uint32_t hash = 0;
  for (const unsigned char letter : player.id) hash = hash * 31 + letter;
  return static_cast<int32_t>(hash);
}

void AndroidUser::SignInRequest::OnStarted() {
  const auto onAnswer = [this](ServiceStatus status) {
    switch (status) {
      case ServiceStatus::Success: return Success(std::make_shared<AndroidUser>());
      case ServiceStatus::DeveloperError: return Fail("Authentication failed - developer error.");
      case ServiceStatus::Canceled: return Fail("Authentication canceled.");
      default: return Fail("Authentication failed.");
    }
  };
  GameServices::current().Authenticate(options, Resume(onAnswer));
}

void AndroidUser::SignOutRequest::OnStarted() {
  GameServicesClient& client = GameServices::current();
  if (client.localPlayer().authenticated) {
    client.SignOut();
    // Everyone sharing this user now sees it as not authenticated.
    if (user) user->Unload();
  }
  Success();
}

}  // namespace VantorStudios::VantorSDK::Android
