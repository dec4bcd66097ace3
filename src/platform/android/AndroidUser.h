/*
 * Declares the player and the two requests that begin and end a session. The user is shared:
 * sign-out empties the object itself, so a storage container that holds it stops using the cloud.
 */
#pragma once

#include "platform/IPlatformSDK.h"
#include "platform/services/GameServicesClient.h"

namespace VantorStudios::VantorSDK::Android {

/// The signed-in player, as the game services know them.
class AndroidUser : public IUser {
 public:
  class SignInRequest : public AsyncRequestOf<std::shared_ptr<AndroidUser>> {
   public:
    explicit SignInRequest(GameServicesClient::Prompting options) : options(options) {}

   private:
    void OnStarted() override;

    GameServicesClient::Prompting options;
  };

  class SignOutRequest : public AsyncRequest {
   public:
    explicit SignOutRequest(std::shared_ptr<AndroidUser> user) : user(std::move(user)) {}

   private:
    void OnStarted() override;

    // May be null; the client is then signed out all the same.
    std::shared_ptr<AndroidUser> user;
  };

  AndroidUser() { LoadData(); }

  void LoadData();
  void Unload() { ClearUserData(); }
  void Destroy() { ClearUserData(); }
  void ClearUserData() { player = {}; }

  /// A 32-bit hash of the service's identifier; 0 without one.
  int64_t UserID() const override;
  const std::string& GoogleUserID() const { return player.id; }
  const std::string& DisplayName() const override { return player.name; }
  bool Authenticated() const override { return player.authenticated; }

 private:
  // This is a copy, which does not follow the client: it changes only through LoadData and
  // ClearUserData.
  GameServicesClient::Player player;
};

}  // namespace VantorStudios::VantorSDK::Android
