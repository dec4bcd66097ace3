#pragma once

#include <span>

#include "engine/core/Shapes.h"
#include "platform/Leaderboard.h"
#include "platform/PlatformFeature.h"
#include "platform/requests/AsyncRequest.h"
#include "platform/settings/Language.h"

namespace VantorStudios::VantorSDK {

class IUser {
 public:
  virtual ~IUser() = default;

  virtual int64_t UserID() const = 0;
  virtual const std::string& DisplayName() const = 0;
  virtual bool Authenticated() const = 0;
};

/// A platform back end. What it does not support answers with a request that has already failed.
class IPlatformSDK {
 public:
  virtual ~IPlatformSDK() = default;

  virtual SystemIdentifier systemId() const = 0;
  virtual PlatformIdentifier platformId() const = 0;
  /// The settings must outlive the back end.
  virtual void Init(const PlatformSettings& settings) = 0;
  /// Advances the requests. It happens once a frame by itself; call it only where no frames run any more.
  virtual void Update() = 0;
  virtual Language GetSystemLanguage() const = 0;
  /// Whether all of them are.
  virtual bool AreFeaturesSupported(PlatformFeature features) const = 0;
  virtual Rect SafeArea() const = 0;

  /// Null while nobody is signed in.
  virtual IUser* User() const = 0;
  virtual bool IsUserSigningIn() const = 0;
  virtual Request SignIn(SignInOptions options) = 0;
  virtual Request SignOut() = 0;

  /// Signing out ends the container, so ask each time.
  virtual IStorageContainer& Storage(const ContainerID& container) = 0;

  /// `progress` runs from 0 to 1.
  virtual Request SetAchievementProgress(const AchievementID& achievement, float progress) = 0;
  virtual Request LockAchievement(const AchievementID& achievement) = 0;
  virtual RequestOf<bool> IsAchievementUnlocked(const AchievementID& achievement) = 0;
  virtual RequestOf<bool> AreAchievementsUnlocked(std::span<const AchievementID> achievements) = 0;
  virtual Request ShowAchievementsUI() = 0;
  virtual Request ShowWishlistUI() = 0;
  virtual Request SetRichPresence(const RichPresenceID& richPresence, std::span<const std::string> tokens) = 0;
  virtual Request SetStat(const StatID& stat, float value, std::span<const int32_t> metadata) = 0;
  virtual RequestOf<LeaderboardPtr> GetLeaderboard(const StatID& stat) = 0;
  virtual Request OpenURL(const std::string& url) = 0;

  virtual bool IsSuspended() const = 0;
  virtual bool IsConstrained() const = 0;

  bool IsInitialized = false;
  Event<> OnSuspended, OnResumed;
  Event<> OnConstrained, OnUnconstrained;
};

}  // namespace VantorStudios::VantorSDK
