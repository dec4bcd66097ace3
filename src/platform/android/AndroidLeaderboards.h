/*
 * Declares the requests that fetch a leaderboard and report a score. The constructors settle the
 * service's id and OnStarted uses it, so the user is needed only during construction.
 */
#pragma once

#include "platform/IPlatformSDK.h"

namespace VantorStudios::VantorSDK::Android {

class GetLeaderboardRequest : public AsyncRequestOf<LeaderboardPtr> {
 public:
  GetLeaderboardRequest(const StatID& key, const IUser* user, const PlatformSettings& settings);

 private:
  void OnStarted() override;

  std::string leaderboardId;
};

class SetStatRequest : public AsyncRequest {
 public:
  SetStatRequest(const IUser* user, const StatID& key, const PlatformSettings& settings, int64_t score);

 private:
  void OnStarted() override;

  std::string leaderboardId;
  int64_t score;
};

}  // namespace VantorStudios::VantorSDK::Android
