/*
 * Reads a leaderboard's scores and sends a new one, as two asynchronous requests over the
 * game-services client. Each request turns the stat's key into the service's id while it is being
 * constructed, so a missing user or an unknown key fails it there. OnStarted then makes the call,
 * and the answer ends the request in success or failure.
 */
#include "platform/android/AndroidLeaderboards.h"

#include "platform/services/DateText.h"
#include "platform/services/GameServices.h"
#include "platform/settings/PlatformSettings.h"

namespace VantorStudios::VantorSDK::Android {
namespace {

/// The service's id of the leaderboard. Without a user or an id, the request fails.
std::string FindLeaderboard(AsyncRequest& request, const IUser* user, const StatID& key,
                            const PlatformSettings& settings) {
  const auto& database = settings.shared.leaderboards;
  // Settings without a database take the same path as a key the database does not know.
  const auto id = database ? database->GetAndroidID(key) : std::nullopt;
  if (!user) request.Fail("User not logged in.");
  if (!id) request.Fail("Leaderboard " + key.id + " not found in leaderboards database");
  return id.value_or("");
}

}  // namespace

// The base part is complete before the members are initialised, so FindLeaderboard may already
// fail *this.
GetLeaderboardRequest::GetLeaderboardRequest(const StatID& key, const IUser* user, const PlatformSettings& settings)
    : leaderboardId(FindLeaderboard(*this, user, key, settings)) {}

void GetLeaderboardRequest::OnStarted() {
  const auto onAnswer = [this](bool loaded, const std::vector<GameServicesClient::Score>& scores) {
    if (!loaded) return Fail("Could not get leaderboard with ID: " + leaderboardId);
    using Type = LeaderboardColumn::ValueType;
    const auto board = std::make_shared<Leaderboard>(leaderboardId);
    // The columns' order must match the cells of each row below: score first, then date.
    board->Add({"Score", Type::Int64});
    board->Add({"Date", Type::DateTime});
    for (const auto& score : scores) {
      board->Add(
          {score.userId, static_cast<uint32_t>(score.rank), {std::to_string(score.value), DateText(score.date)}});
    }
    // A leaderboard without scores is still a success: a table with two columns and no rows.
    Success(board);
  };
  GameServices::current().LoadScores(leaderboardId, Resume(onAnswer));
}

SetStatRequest::SetStatRequest(const IUser* user, const StatID& key, const PlatformSettings& settings, int64_t score)
    : leaderboardId(FindLeaderboard(*this, user, key, settings)), score(score) {}

void SetStatRequest::OnStarted() {
  const auto onAnswer = [this](bool reported) {
    reported ? Success() : Fail("Failed to update leaderboard with id " + leaderboardId + ".");
  };
  GameServices::current().ReportScore(leaderboardId, score, Resume(onAnswer));
}

}  // namespace VantorStudios::VantorSDK::Android
