/*
 * Answers the platform layer's sign-in, achievement, score and cloud save calls from maps in
 * memory. Tests fill the public fields to set up data and failures, and read them to see what
 * arrived. Results go back through AnswerLater together with the status fields, so set a status
 * before making the request. One object serves as both client and cloud storage, and hands itself
 * out as the latter once Activate has asked for saved games.
 */
#pragma once

#include <map>

#include "platform/services/GameServicesClient.h"
#include "platform/settings/PlatformSettings.h"

namespace VantorStudios::VantorSDK {

/// A game service that lives in memory: it signs in, and holds cloud saves, conflicts, achievements and leaderboards.
class MemoryGameServices : public GameServicesClient, public SavedGamesService {
 public:
  // While `conflicting` holds a second version of the data, the save counts as being in conflict.
  struct Save {
    Bytes data;
    SavedGameUpdate metadata;
    std::optional<Bytes> conflicting;
  };

  void Activate(const Configuration& configuration) override { hasSavedGames = configuration.savedGames; }
  // The player is set at once, before the answer is given; a failing status leaves the previous
  // player in place.
  void Authenticate(Prompting asked, std::function<void(ServiceStatus)> answer) override {
    prompting = asked;
    if (signInStatus == ServiceStatus::Success) player = {"p-17", "Ada", true};
    AnswerLater(answer, signInStatus);
  }
  void SignOut() override { player = {}; }
  Player localPlayer() const override { return player; }

  void LoadAchievements(std::function<void(const std::vector<Achievement>&)> answer) override {
    std::vector<Achievement> all;
    for (const auto& [id, percent] : achievements) all.push_back({id, percent});
    AnswerLater(answer, all);
  }
  void ReportProgress(const std::string& id, double percent, std::function<void(bool)> answer) override {
    // Leaves before storing, so neither the progress nor an answer comes through.
    if (silent) return;
    achievements[id] = percent;
    AnswerLater(answer, true);
  }
  void ShowAchievements() override { achievementsShown = true; }
  void LoadScores(const std::string& id, std::function<void(bool, const std::vector<Score>&)> answer) override {
    // contains() is asked first because operator[] would create the board and make an unknown id
    // valid from then on.
    AnswerLater(answer, boards.contains(id), boards.contains(id) ? boards[id] : std::vector<Score>());
  }
  void ReportScore(const std::string& id, int64_t score, std::function<void(bool)> answer) override {
    // The last number is the place by arrival, not by score: the first entry gets 0 + 1 = 1, the
    // next one 2. For an unknown board nothing is stored and the answer is false.
    if (boards.contains(id)) boards[id].push_back({score, 0, player.id, static_cast<int>(boards[id].size()) + 1});
    AnswerLater(answer, boards.contains(id));
  }

  SavedGamesService* savedGames() override { return hasSavedGames ? this : nullptr; }
  void ShowPicker(const Picker&, Answer answer) override { AnswerLater(answer, pickerStatus); }
  void FetchAll(std::function<void(ServiceStatus, const std::vector<SavedGame>&)> answer) override {
    std::vector<SavedGame> all;
    for (const auto& save : saves) all.push_back({save.first});
    AnswerLater(answer, cloudStatus, all);
  }
  // Taking the conflict settles it whatever the strategy: UseUnmerged puts the other version in
  // place, the rest keep the current data. A name without a save is answered too, and none is
  // created.
  void Open(const std::string& name, StorageConflictResolution strategy, Opened answer) override {
    const std::optional<Bytes> other = TakeConflict(name);
    if (other && strategy == StorageConflictResolution::UseUnmerged) saves[name].data = *other;
    AnswerLater(answer, cloudStatus, SavedGame{name});
  }
  // With a conflict, `answer` waits until the callback calls the resolver, which stores the chosen
  // data. Without one it is answered directly.
  void OpenResolvingManually(const std::string& name, ConflictCallback onConflict, Opened answer) override {
    const std::optional<Bytes> other = TakeConflict(name);
    if (!other) return AnswerLater(answer, cloudStatus, SavedGame{name});
    // The name and the answer are captured as copies, since the resolver may be called after this
    // method has returned. This object must still be alive then.
    const ConflictResolver resolver = [=, this](const SavedGame& game, const SavedGameUpdate& update,
                                                const Bytes& data) {
      saves[name] = {data, update};
      AnswerLater(answer, cloudStatus, game);
    };
    AnswerLater(onConflict, resolver, SavedGameVersion{{name}, saves[name].data}, SavedGameVersion{{name}, *other});
  }
  // An unknown name reads as empty data, with the same status as a known one.
  void Read(const SavedGame& game, std::function<void(ServiceStatus, const Bytes&)> answer) override {
    AnswerLater(answer, cloudStatus, saves.contains(game.name) ? saves[game.name].data : Bytes());
  }
  void Commit(const SavedGame& game, const SavedGameUpdate& update, const Bytes& data, Answer answer) override {
    // Stores the data even when `cloudStatus` reports a failure, and drops a pending conflict by
    // replacing the whole Save.
    saves[game.name] = {data, update};
    AnswerLater(answer, cloudStatus);
  }
  void Delete(const SavedGame& game) override { saves.erase(game.name); }

  ServiceStatus signInStatus = ServiceStatus::Success;
  ServiceStatus pickerStatus = ServiceStatus::Success;
  ServiceStatus cloudStatus = ServiceStatus::Success;
  bool silent = false;  ///< Progress is never answered.

  Prompting prompting = Prompting::WheneverNeeded;
  bool achievementsShown = false;
  std::map<std::string, Save> saves;
  std::map<std::string, double> achievements;
  std::map<std::string, std::vector<Score>> boards;

 private:
  // Hands out the conflicting version once and clears it. Asking contains() first keeps operator[]
  // from creating an empty save, which FetchAll would then list.
  std::optional<Bytes> TakeConflict(const std::string& name) {
    return saves.contains(name) ? std::exchange(saves[name].conflicting, std::nullopt) : std::nullopt;
  }

  Player player;
  bool hasSavedGames = false;
};

}  // namespace VantorStudios::VantorSDK
