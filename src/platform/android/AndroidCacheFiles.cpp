/*
 * Copies saves in bulk between the local storage root and the cloud. Both directions start in
 * OnStarted, count down the cloud saves as callbacks arrive, and poll the file tasks in OnUpdate.
 * The upload reads all local files before it commits the first one, while the download starts each
 * write as its data arrives. A failed commit fails the upload, but the download passes over saves
 * that it cannot read.
 */
#include "platform/android/AndroidCacheFiles.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "platform/android/AndroidStorageContainer.h"
#include "platform/storage/StoragePaths.h"

namespace VantorStudios::VantorSDK::Android {
namespace {

constexpr auto cacheStrategy = StorageConflictResolution::UseLongestPlaytime;

}  // namespace

AndroidCacheFiles::AndroidCacheFiles(const PlatformSettings& settings)
    : settings(settings.android), rootPath(FilePathRootExtensions::Path(settings.standalone.storageRoot)) {}

// Also true when there are no tasks, so callers need a flag of their own to know that the work has
// begun.
bool AndroidCacheFiles::TasksAreDone() const {
  return std::ranges::all_of(tasks, [](const auto& task) { return task.second.done(); });
}

void AndroidCacheFilesCloud::OnStarted() {
  // Called for its exception: without a service, the request stops before it reads any file.
  CloudSaves();
  savedImage = GetScreenshot(settings.storageSnapshotImage);
  FileSystem& files = Runtime::current().files;
  for (const std::string& name : files.List(rootPath)) {
    tasks[FileNamePart(name)] = files.BeginRead(FileSystem::Path(rootPath) / name);
  }
  isLoading = true;
}

void AndroidCacheFilesCloud::OnUpdate() {
  if (!isLoading || !TasksAreDone()) return;
  isLoading = false;
  // Set before the first upload, so that an early answer cannot bring it to zero while other files
  // are waiting.
  counter = tasks.size();
  // Without files no callback would arrive to finish the request.
  if (counter == 0) return Success();
  for (auto& [name, task] : tasks) Upload(name, task.Finish());
}

void AndroidCacheFilesCloud::Upload(const std::string& name, Bytes data) {
  const auto onCommitted = [this](ServiceStatus status) {
    if (status != ServiceStatus::Success) return Fail(CloudFailure("save", status));
    if (--counter == 0) Success();
  };
  // The callback owns the bytes, since it may run after Upload has returned.
  const auto onOpened = [this, onCommitted, data = std::move(data)](ServiceStatus status, const SavedGame& game) {
    if (status != ServiceStatus::Success) return onCommitted(status);
    const int64_t playedTime = Time::LocalTicks() - game.lastModified;
    CloudSaves().Commit(game, CreateSaveGameMetadata(savedImage, playedTime), data, Resume(onCommitted));
  };
  CloudSaves().Open(name, cacheStrategy, Resume(onOpened));
}

void AndroidCacheFilesLocal::OnStarted() {
  CloudSaves().FetchAll(Resume([this](ServiceStatus status, const std::vector<SavedGame>& games) {
    // Set on failure too, or OnUpdate would wait forever. The counter is then still zero, and the
    // request succeeds with nothing copied.
    listed = true;
    if (status != ServiceStatus::Success) return;
    counter = games.size();
    for (const SavedGame& game : games) Download(game.name);
  }));
}

void AndroidCacheFilesLocal::Download(const std::string& name) {
  const auto onRead = [this, name](ServiceStatus status, const Bytes& data) {
    // The write task is stored before the counter drops, so OnUpdate cannot finish without waiting
    // for it.
    if (status == ServiceStatus::Success) Store(name, data);
    --counter;
  };
  const auto onOpened = [this, onRead](ServiceStatus status, const SavedGame& game) {
    // A failed open goes through onRead as well, because each listed save must lower the counter
    // once.
    status == ServiceStatus::Success ? CloudSaves().Read(game, Resume(onRead)) : onRead(status, {});
  };
  CloudSaves().Open(name, cacheStrategy, Resume(onOpened));
}

// An unusable name is logged and skipped without failing the download. If two saves share a
// normalized name, the first to arrive is written and the later one is dropped.
void AndroidCacheFilesLocal::Store(const std::string& name, const Bytes& data) {
  if (IsBlank(name) || !StaysInContainer(name)) return Log::Warning("The cloud save '{}' has no usable name", name);
  const std::string path = AndroidStorageContainer::GetFilePath(name, settings.storageContainerBehaviour, rootPath,
                                                                settings.storageNameExtension);
  // Two spellings of one name must not be written at once.
  if (!tasks.contains(NormalName(name))) tasks[NormalName(name)] = Runtime::current().files.BeginWrite(path, data);
}

void AndroidCacheFilesLocal::OnUpdate() {
  if (!listed || counter > 0 || !TasksAreDone()) return;
  for (auto& [name, task] : tasks) task.Finish();
  Success();
}

}  // namespace VantorStudios::VantorSDK::Android
