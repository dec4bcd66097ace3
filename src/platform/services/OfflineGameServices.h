/*
 * Answers each request that takes a callback with a failure or an empty list, and ignores the
 * rest. The answers go through the base class's queue, so callers meet the same order of events as
 * with an online client and need `Update` to be called.
 */
#pragma once

#include "platform/services/GameServicesClient.h"

namespace VantorStudios::VantorSDK {

/// The client of a game that is never online: nobody can sign in, so towns are local files.
class OfflineGameServices : public GameServicesClient {
 public:
  void Activate(const Configuration&) override {}
  void Authenticate(Prompting, std::function<void(ServiceStatus)> answer) override {
    AnswerLater(answer, ServiceStatus::NetworkError);
  }
  void SignOut() override {}
  // A default player has `authenticated` false and an empty id.
  Player localPlayer() const override { return {}; }

  void LoadAchievements(std::function<void(const std::vector<Achievement>&)> answer) override {
    // This callback has no status, so failure looks like an empty list.
    AnswerLater(answer, std::vector<Achievement>());
  }
  void ReportProgress(const std::string&, double, std::function<void(bool)> answer) override {
    AnswerLater(answer, false);
  }
  void ShowAchievements() override {}
  void LoadScores(const std::string&, std::function<void(bool, const std::vector<Score>&)> answer) override {
    AnswerLater(answer, false, std::vector<Score>());
  }
  void ReportScore(const std::string&, int64_t, std::function<void(bool)> answer) override {
    AnswerLater(answer, false);
  }

  // Callers must test for null before they use cloud saves.
  SavedGamesService* savedGames() override { return nullptr; }
};

}  // namespace VantorStudios::VantorSDK
