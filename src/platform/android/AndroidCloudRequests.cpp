/*
 * Implements the requests that load, save, delete, find and list cloud saves. Load, save and
 * delete share one path: OnStarted shows the picker, OpenSavedGame opens the save named by
 * FilePath, and the derived class does its work in OnSaveGameOpened. The existence check and the
 * listing show no picker and work from the full list of saves. Each step continues in a callback
 * wrapped by Resume, and the first failed status on the shared path ends the request.
 */
#include "platform/android/AndroidCloudRequests.h"

#include <fmt/core.h>

#include "engine/core/AtShutdown.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/RenderDevice.h"
#include "platform/services/DateText.h"
#include "platform/services/GameServices.h"

namespace VantorStudios::VantorSDK::Android {
namespace {

constexpr int2 coverSize{1024, 700};

// The pointer refers to an object of the game, so it is cleared rather than kept for a later run.
const AtShutdown resetStatics([] { AndroidConflictResolution::Instance() = {}; });

// A failed status gives an empty list, which callers cannot tell from a cloud without saves.
FileNames NamesOf(ServiceStatus status, const std::vector<SavedGame>& games) {
  FileNames names;
  if (status != ServiceStatus::Success) return names;
  for (const SavedGame& game : games) names.push_back(game.name);
  return names;
}

void ShowSaveGameUI(SavedGamesService::Answer answer) {
  CloudSaves().ShowPicker({.title = "Select saved game", .maxShown = 5, .allowCreate = true, .allowDelete = true},
                          std::move(answer));
}

}  // namespace

AndroidConflictResolution& AndroidConflictResolution::Instance() {
  static AndroidConflictResolution only;
  return only;
}

// Requests call this at each step instead of keeping the reference, so a service that has gone
// missing shows up as the exception.
SavedGamesService& CloudSaves() {
  SavedGamesService* service = GameServices::current().savedGames();
  if (!service) throw std::runtime_error("PlayGamesPlatform not available - No internet connection.");
  return *service;
}

// Without a given image, the cover starts as opaque black at 1024 by 700. A larger screen is
// cropped, not scaled. A screen of 800 by 600 fills only that much of the cover, and the rest
// stays black.
Image GetScreenshot(const std::optional<Image>& image) {
  if (image) return *image;
  Image cover(coverSize.x, coverSize.y, {0, 0, 0, 255});
  Runtime& runtime = Runtime::current();
  const int2 size = glm::min(coverSize, runtime.host.display.size);
  const std::vector<Color32> screen = runtime.device.ReadPixels(nullptr, {{0, 0}, size});
  // The pixels come row by row: at a width of 800, pixel 1700 belongs at x 100, y 2. Alpha is set
  // to 255 so that the cover is opaque whatever the screen holds.
  for (int i = 0; i < size.x * size.y; ++i)
    cover.at(i % size.x, i / size.x) = {screen[i].r, screen[i].g, screen[i].b, 255};
  return cover;
}

// An empty cover is sent as no bytes instead of being encoded.
SavedGameUpdate CreateSaveGameMetadata(const Image& cover, int64_t playedTime) {
  return {playedTime, "Saved game at " + DateText(Time::LocalTicks()), cover.empty() ? Bytes() : EncodePng(cover)};
}

std::string CloudFailure(std::string_view action, ServiceStatus status) {
  return fmt::format("Android {} file failed with error - {}", action, NameOf(status));
}

// The conflict callback is read once, here, so setting another one later does not affect this
// request. The settings and the action text are only referred to and must outlive it.
AndroidStorageRequest::AndroidStorageRequest(std::string name, StorageAccessMode access,
                                             const PlatformSettings& settings, std::string_view action)
    : BaseStorageRequest(std::move(name), access),
      settings(settings.android),
      action(action),
      conflictCallback(AndroidConflictResolution::Instance().ConflictCallbackResolution) {}

// The picker hands over just a status. Any status but success ends the request before a save is
// opened.
void AndroidStorageRequest::OnStarted() {
  const auto onPicked = [this](ServiceStatus status) {
    if (status == ServiceStatus::Success) return OpenSavedGame();
    Fail(fmt::format("Android save game selection failed with error - {}", NameOf(status)));
  };
  ShowSaveGameUI(Resume(onPicked));
}

void AndroidStorageRequest::OpenSavedGame() {
  const auto onOpened = Resume([this](ServiceStatus status, const SavedGame& game) {
    if (Check(status)) OnSaveGameOpened(game);
  });
  // Only the manual strategy needs a second callback for conflicts; onOpened receives the outcome
  // either way.
  if (settings.storageConflictResolution == StorageConflictResolution::UseManual) {
    const auto onConflict = [this](const auto&... conflict) { OnConflictCallback(conflict...); };
    CloudSaves().OpenResolvingManually(FilePath, Resume(onConflict), onOpened);
  } else {
    CloudSaves().Open(FilePath, settings.storageConflictResolution, onOpened);
  }
}

// A registered callback takes over the whole decision and has to use the resolver itself.
// Otherwise the original's data and played time are kept under a new cover, and the unmerged
// version is not used.
void AndroidStorageRequest::OnConflictCallback(const SavedGamesService::ConflictResolver& resolver,
                                               const SavedGameVersion& original, const SavedGameVersion& unmerged) {
  if (conflictCallback) return conflictCallback->OnConflictCallback(resolver, original, unmerged);
  const Image cover = GetScreenshot(settings.storageSnapshotImage);
  resolver(original.game, CreateSaveGameMetadata(cover, original.game.playedTime), original.data);
}

// Also false when the status is a success but the request is already completed, so that callers do
// not carry on with it.
bool AndroidStorageRequest::Check(ServiceStatus status) {
  if (status != ServiceStatus::Success) Fail(CloudFailure(action, status));
  return !IsCompleted();
}

void AndroidLoadStorageRequest::OnSaveGameOpened(const SavedGame& game) {
  const auto onRead = [this](ServiceStatus status, const Bytes& data) {
    if (Check(status)) Success(data);
  };
  CloudSaves().Read(game, Resume(onRead));
}

// The cover is taken before the base class shows the picker, so that the picker is not in the
// picture.
void AndroidSaveStorageRequest::OnStarted() {
  savedImage = GetScreenshot(settings.storageSnapshotImage);
  AndroidStorageRequest::OnStarted();
}

void AndroidSaveStorageRequest::OnSaveGameOpened(const SavedGame& game) {
  const auto onCommitted = [this](ServiceStatus status) {
    if (Check(status)) Success();
  };
  const int64_t playedTime = Time::LocalTicks() - game.lastModified;
  CloudSaves().Commit(game, CreateSaveGameMetadata(savedImage, playedTime), bytes, Resume(onCommitted));
}

// No callback is passed to Delete, so success follows as soon as the call returns.
void AndroidDeleteStorageRequest::OnSaveGameOpened(const SavedGame& game) {
  CloudSaves().Delete(game);
  Success();
}

// Names are compared exactly, so "Save" does not match "save".
void AndroidCheckIfFileExists::OnStarted() {
  CloudSaves().FetchAll(Resume([this](ServiceStatus status, const std::vector<SavedGame>& games) {
    Success(std::ranges::count(NamesOf(status, games), filePath) > 0);
  }));
}

void AndroidListFiles::OnStarted() {
  CloudSaves().FetchAll(
      Resume([this](ServiceStatus status, const std::vector<SavedGame>& games) { Success(NamesOf(status, games)); }));
}

}  // namespace VantorStudios::VantorSDK::Android
