/*
 * Drives the game's platform layer, offline or with a game service held in memory, and reads the
 * results and error texts of its requests. Settings and GoOnline's service must be in place before
 * the first frame, since the platform starts with it and then signs in. Start runs long enough for
 * that, and Await runs the engine until one request is over.
 */
#include "platform/PlatformFixture.h"
#include "platform/messenger/LocalizationService.h"
#include "platform/messenger/PlatformSystemMessengerBase.h"
#include "platform/noop/NoopPlatformSDK.h"

namespace VantorStudios::VantorSDK {
namespace {

using BackEnd = PlatformTest;

TEST_F(BackEnd, StartsOfflineWithAllItsServices) {
  engine.host.systemLanguage = "hu";
  // One frame starts the platform, but the sign-in is still running.
  engine.Frames(1);
  EXPECT_TRUE(Platform::SDK->IsUserSigningIn());
  IPlatformSDK& sdk = Start();
  EXPECT_FALSE(sdk.IsUserSigningIn());
  EXPECT_EQ(sdk.User(), nullptr);
  ASSERT_TRUE(Platform::Messenger && Platform::Localisation && Platform::PlayerPrefs);
  // The game shows and translates none of the platform's texts.
  Platform::Messenger->ShowConfirm("Signed in", "OK", [] { ADD_FAILURE(); });
  engine.Frames(2);
  EXPECT_EQ(Platform::Localisation->Translate(TextID("Signed in"), Language::German), "");
  EXPECT_EQ(Platform::Localisation->DefaultLanguage(), Language::Afrikaans);
  EXPECT_EQ(static_cast<int>(sdk.GetSystemLanguage()), 43);
  EXPECT_TRUE(sdk.AreFeaturesSupported(PlatformFeature(10839)));
  // The error can be read without running a frame, so an unsupported request fails at once.
  EXPECT_EQ(sdk.ShowWishlistUI()->errorMessage(), "Feature Wishlist is not supported");
  sdk.OpenURL("https://example.org");
  EXPECT_THAT(engine.host.openedUrls, ElementsAre("https://example.org"));

  Platform::Init(settings);
  EXPECT_THAT(engine.log.errors, ElementsAre("Platform is already initialized!"));
}

// Uses no fixture, as that would bring the platform along. A failed Init leaves the platform
// uninitialized, so the second call, after the registration, is not refused.
TEST(Fallback, IsChosenWhenNothingElseIsRegistered) {
  const PlatformSettings settings;
  TestEngine engine;
  Platform::Init(settings);
  EXPECT_THAT(engine.log.errors, ElementsAre("No PlatformSDK was provided!"));

  NoopPlatformSDK::RegisterSelf();
  Platform::Init(settings);
  EXPECT_EQ(Platform::SDK->SignIn({})->errorMessage(), "Feature ChangeUsers is not supported");
  EXPECT_EQ(Platform::SDK->OpenURL("x")->errorMessage(), "Feature OpenURL is not supported");
  EXPECT_EQ(Platform::SDK->Storage("a").LoadText("b")->errorMessage(), "Noop storage is not available");
}

TEST_F(BackEnd, SignsInSilentlyAndTellsWhyItCouldNot) {
  MemoryGameServices& service = GoOnline();
  IPlatformSDK& sdk = Start();
  // The automatic sign-in asks with AtMostOnce, the explicit calls below with WheneverNeeded.
  EXPECT_EQ(service.prompting, GameServicesClient::Prompting::AtMostOnce);
  EXPECT_EQ(sdk.User()->DisplayName(), "Ada");

  // A failed sign-in also drops the user who was signed in before: Ada is gone after the first
  // pass.
  for (const auto& [status, error] : {std::pair(ServiceStatus::Canceled, "Authentication canceled."),
                                      {ServiceStatus::DeveloperError, "Authentication failed - developer error."},
                                      {ServiceStatus::NetworkError, "Authentication failed."}}) {
    service.signInStatus = status;
    EXPECT_EQ(ErrorOf(sdk.SignIn(SignInOptions::None)), error);
    EXPECT_EQ(sdk.User(), nullptr);
  }
  EXPECT_EQ(service.prompting, GameServicesClient::Prompting::WheneverNeeded);
}

TEST_F(BackEnd, ReportsAchievementsAndRemembersThem) {
  // Key "a" comes twice and the later entry wins, as progress goes to "id-a". The blank key is
  // refused when it is used.
  settings.shared.achievements = AchievementDatabase(
      {{.key = "a", .androidAPI = "old"}, {.key = "a", .androidAPI = "id-a"}, {.key = " ", .androidAPI = "blank"}});
  MemoryGameServices& service = GoOnline();
  // 99.5 percent does not yet count as unlocked.
  service.achievements["id-a"] = 99.5;
  engine.Frames(1);
  IPlatformSDK& sdk = *Platform::SDK;
  EXPECT_EQ(sdk.SetAchievementProgress("a", 1)->errorMessage(), "Achievement iOS storage missing.");
  Start();
  EXPECT_EQ(sdk.SetAchievementProgress(" ", 1)->errorMessage(), "Achievement key invalid (AchievementID( )).");
  EXPECT_FALSE(Await(sdk.IsAchievementUnlocked("a")).Result);

  // Progress is clamped to the range 0 to 1 and rounded to a whole percent: 0.125 is 12.5 and
  // becomes 12, 0.999 is 99.9 and becomes 100. The last value must reach 100, since the check
  // after the loop expects the achievement to be unlocked.
  for (const auto& [progress, percent] : {std::pair(-0.2f, 0), {0.125f, 12}, {1.7f, 100}, {0.999f, 100}}) {
    Await(sdk.SetAchievementProgress("a", progress));
    EXPECT_EQ(service.achievements["id-a"], percent);
  }
  // An unknown key beside a known one is passed over, while alone it is an error.
  EXPECT_TRUE(Await(sdk.AreAchievementsUnlocked(std::vector<AchievementID>{"a", "unknown"})).Result);
  EXPECT_EQ(ErrorOf(sdk.IsAchievementUnlocked("unknown")), "Requested achievements not found in achievement database.");

  service.silent = true;
  EXPECT_EQ(ErrorOf(sdk.SetAchievementProgress("a", 1)), "Request timed out");
  Await(sdk.ShowAchievementsUI());
  EXPECT_TRUE(service.achievementsShown);
}

TEST_F(BackEnd, PostsAndReadsScores) {
  settings.shared.leaderboards =
      LeaderboardsDatabase({{.key = "tall", .androidAPI = "id"}, {.key = "gone", .androidAPI = "x"}});
  // The operator[] creates an empty board; there is none for "x", so reading that one fails.
  GoOnline().boards["id"];
  IPlatformSDK& sdk = Start();
  // The posts are not awaited, yet the read requested after them must find both rows. 2.5 arrives
  // as 2 and 3.5 as 4, so halves go to the even number.
  sdk.SetStat("tall", 2.5f, {});
  sdk.SetStat("tall", 3.5f, {});
  const ILeaderboard& board = *Await(sdk.GetLeaderboard("tall")).Result;
  ASSERT_EQ(board.Rows().size(), 2u);
  EXPECT_EQ(board.id(), StatID("id"));
  EXPECT_EQ(board.Rows()[0]->Columns()[0], "2");
  EXPECT_EQ(board.Rows()[1]->Columns()[0], "4");

  EXPECT_EQ(ErrorOf(sdk.GetLeaderboard("gone")), "Could not get leaderboard with ID: x");
  EXPECT_EQ(ErrorOf(sdk.SetStat("wide", 1, {})), "Leaderboard wide not found in leaderboards database");
  // The missing user is reported before the unknown key.
  Await(sdk.SignOut());
  EXPECT_EQ(ErrorOf(sdk.GetLeaderboard("wide")), "User not logged in.");
}

}  // namespace
}  // namespace VantorStudios::VantorSDK
