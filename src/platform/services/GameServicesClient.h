#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/codecs/Bytes.h"
#include "platform/VantorSDK.h"

namespace VantorStudios::VantorSDK {

namespace Settings {
enum class StorageConflictResolution;
}

/// How a call to the game services ended.
enum class ServiceStatus { Success, Canceled, DeveloperError, NotSignedIn, NetworkError };

std::string_view NameOf(ServiceStatus status);

/// A cloud save, without its data. Times are in ticks of 100 ns.
struct SavedGame {
  std::string name;
  int64_t lastModified = 0;
  int64_t playedTime = 0;
};

struct SavedGameUpdate {
  int64_t playedTime = 0;
  std::string description;
  Bytes coverPng;
};

struct SavedGameVersion {
  SavedGame game;
  Bytes data;
};

/// The player's cloud saves. Lists and data may come from the client's cache.
class SavedGamesService {
 public:
  using Answer = std::function<void(ServiceStatus)>;
  using Opened = std::function<void(ServiceStatus, const SavedGame&)>;
  /// Settles a conflict; the open then goes on.
  using ConflictResolver = std::function<void(const SavedGame& chosen, const SavedGameUpdate&, const Bytes& data)>;
  using ConflictCallback =
      std::function<void(const ConflictResolver&, const SavedGameVersion& original, const SavedGameVersion& unmerged)>;

  struct Picker {
    std::string title;
    int maxShown = 0;
    bool allowCreate = false;
    bool allowDelete = false;
  };

  virtual ~SavedGamesService() = default;

  /// Succeeds when the player selects a save.
  virtual void ShowPicker(const Picker& picker, Answer answer) = 0;
  virtual void FetchAll(std::function<void(ServiceStatus, const std::vector<SavedGame>&)> answer) = 0;
  /// A name that does not exist yet opens as an empty save.
  virtual void Open(const std::string& name, StorageConflictResolution strategy, Opened answer) = 0;
  virtual void OpenResolvingManually(const std::string& name, ConflictCallback onConflict, Opened answer) = 0;
  virtual void Read(const SavedGame& game, std::function<void(ServiceStatus, const Bytes&)> answer) = 0;
  virtual void Commit(const SavedGame& game, const SavedGameUpdate& update, const Bytes& data, Answer answer) = 0;
  virtual void Delete(const SavedGame& game) = 0;
};

/// The online service that knows the player. No call answers before it returns: answers come out of a later `Update`.
class GameServicesClient {
 public:
  enum class Prompting { AtMostOnce, WheneverNeeded };

  struct Configuration {
    bool savedGames = false;
  };

  struct Player {
    std::string id;
    std::string name;
    bool authenticated = false;
  };

  struct Achievement {
    std::string id;
    double percentCompleted = 0;
  };

  struct Score {
    int64_t value = 0;
    int64_t date = 0;
    std::string userId;
    int rank = 0;
  };

  virtual ~GameServicesClient() = default;

  virtual void Activate(const Configuration& configuration) = 0;
  /// Hands out the answers that are ready.
  void Update();

  virtual void Authenticate(Prompting prompting, std::function<void(ServiceStatus)> answer) = 0;
  virtual void SignOut() = 0;
  virtual Player localPlayer() const = 0;

  virtual void LoadAchievements(std::function<void(const std::vector<Achievement>&)> answer) = 0;
  virtual void ReportProgress(const std::string& id, double percent, std::function<void(bool)> answer) = 0;
  virtual void ShowAchievements() = 0;
  virtual void LoadScores(const std::string& board, std::function<void(bool, const std::vector<Score>&)> answer) = 0;
  virtual void ReportScore(const std::string& board, int64_t score, std::function<void(bool)> answer) = 0;

  /// Null when there is none to be had.
  virtual SavedGamesService* savedGames() = 0;

 protected:
  template <class Callback, class... Args>
  void AnswerLater(Callback answer, Args... args) {
    answers.push_back([answer = std::move(answer), args...] { answer(args...); });
  }

 private:
  std::vector<std::function<void()>> answers;
};

}  // namespace VantorStudios::VantorSDK
