/*
 * Reports achievement progress to the game service, answers unlock checks from local storage, and
 * opens the achievements screen. The storage is shared between requests: a report that the service
 * accepts is written back to it, so a later check sees the progress without asking the service.
 * The progress and check constructors translate the game's keys to the service's ids, and can fail
 * the request before it starts.
 */
#include "platform/android/AndroidAchievements.h"

#include "engine/core/Math.h"
#include "platform/services/GameServices.h"

namespace VantorStudios::VantorSDK::Android {
namespace {

constexpr float achievementTimeout = 10;

}  // namespace

AndroidAchievementStorage::AndroidAchievementStorage(std::span<const AndroidAchievement> achievements) {
  for (const AndroidAchievement& achievement : achievements) data[achievement.id] = achievement;
}

// An id that is not stored counts as not completed.
bool AndroidAchievementStorage::IsAchievementCompleted(const std::string& id) const {
  const auto found = data.find(id);
  return found != data.end() && found->second.percentCompleted >= 100;
}

// The fraction is clamped and rounded to a whole percent: 1.5 gives 100, and so does 0.996, which
// then counts as completed.
AndroidSetAchievementProgress::AndroidSetAchievementProgress(std::shared_ptr<AndroidAchievementStorage> storage,
                                                             const std::optional<AchievementDatabase>& database,
                                                             const AchievementID& key, float fraction)
    : achievementStorage(std::move(storage)), progress(RoundToInt(Clamp01(fraction) * 100)) {
  Timeout = achievementTimeout;
  // A key that the database does not know leaves the id empty, which fails the request below.
  if (database) achievementId = database->GetAndroidAchivementID(key).value_or("");
  if (!achievementStorage) Fail("Achievement iOS storage missing.");
  if (!database) Fail("Achievement Database missing.");
  if (achievementId.empty()) Fail("Achievement key invalid (" + key.ToString() + ").");
}

void AndroidSetAchievementProgress::OnStarted() {
  const auto onAnswer = [this](bool reported) {
    if (!reported) return Fail("Failed to report achievement (" + achievementId + ").");
    // Updated only once the service has accepted the report, so a failed report leaves the storage
    // as it was.
    achievementStorage->UpdateProgress(achievementId, progress);
    Success(true);
  };
  GameServices::current().ReportProgress(achievementId, progress, Resume(onAnswer));
}

AndroidAchievementUnlockedCheck::AndroidAchievementUnlockedCheck(std::shared_ptr<AndroidAchievementStorage> storage,
                                                                 const std::optional<AchievementDatabase>& database,
                                                                 std::span<const AchievementID> achievements)
    : achievementStorage(std::move(storage)) {
  Timeout = achievementTimeout;
  if (!achievementStorage) Fail("Achievement storage missing.");
  if (!database) Fail("Achievement database missing.");
  // The loop below dereferences the database, so a request that has already failed must leave
  // here.
  if (IsCompleted()) return;
  for (const AchievementID& achievement : achievements) {
    std::string id = database->GetAndroidAchivementID(achievement).value_or("");
    if (!id.empty()) keys.push_back(std::move(id));
  }
  // A test over an empty list is true, so without this failure a set of unknown keys would be
  // reported as unlocked.
  if (keys.empty()) Fail("Requested achievements not found in achievement database.");
}

void AndroidAchievementUnlockedCheck::OnStarted() {
  Success(std::ranges::all_of(keys, [&](const auto& id) { return achievementStorage->IsAchievementCompleted(id); }));
}

void AndroidShowAchievementUIRequest::OnStarted() {
  GameServices::current().ShowAchievements();
  Success();
}

}  // namespace VantorStudios::VantorSDK::Android
