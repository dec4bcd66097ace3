/*
 * Turns a container's file operations into requests on the SDK's shared queue, aimed either at the
 * cloud or at files on the device. Each operation that takes a name first checks that it stays in
 * the container, then picks the target, then schedules one request. The target is picked at the
 * time of the call, so one container can move from cloud to device when its user is signed out.
 * Device paths depend on the root, the layout and the container's id.
 */
#include "platform/android/AndroidStorageContainer.h"

#include "platform/android/AndroidCloudRequests.h"
#include "platform/requests/SimpleRequests.h"
#include "platform/storage/LocalFileRequests.h"
#include "platform/storage/StoragePaths.h"

namespace VantorStudios::VantorSDK::Android {
namespace {

using Layout = StandaloneStorageContainerBehaviour;

// The refusal is returned directly and never enters the queue. R only has to suit the caller's
// return type; saving and deleting use bool and return it as a plain Request.
template <class R>
RequestOf<R> RefuseName(const std::string& filename) {
  return std::make_shared<NoopAsyncRequestOf<R>>("The name '" + filename + "' leads out of the container");
}

}  // namespace

// Root, layout and cloud switch are copied here, so later changes to those settings do not reach
// an existing container.
AndroidStorageContainer::AndroidStorageContainer(AsyncRequestScheduler& requestScheduler, ContainerID id,
                                                 const PlatformSettings& settings, std::shared_ptr<AndroidUser> user)
    : BaseStorageContainer(std::move(id), settings),
      rootPath(FilePathRootExtensions::Path(settings.android.storageRoot)),
      useCloudSaves(settings.android.useCloudSaves),
      storageContainerBehaviour(settings.android.storageContainerBehaviour),
      user(std::move(user)),
      requestScheduler(requestScheduler) {}

// With root "/data", id "slot" and a name "a.txt" that NormalName leaves alone, PrefixFilename
// gives "/data/slot_a.txt", CreateSubdirectory gives "/data/slot/a.txt", and any other layout
// gives "/data/a.txt".
std::string AndroidStorageContainer::GetFilePath(const std::string& fileName, Layout behaviour,
                                                 const std::string& rootPath, const std::string& id) {
  const std::string prefix = behaviour == Layout::PrefixFilename ? id + "_" : "";
  return FileSystem::Path(GetDirPath(behaviour, rootPath, id)) / (prefix + NormalName(fileName));
}

std::string AndroidStorageContainer::GetDirPath(Layout behaviour, const std::string& rootPath, const std::string& id) {
  return behaviour == Layout::CreateSubdirectory ? (FileSystem::Path(rootPath) / id).string() : rootPath;
}

std::string AndroidStorageContainer::PathOf(const std::string& filename) const {
  return GetFilePath(filename, storageContainerBehaviour, rootPath, ID().id);
}

RequestOf<Bytes> AndroidStorageContainer::LoadBytes(const std::string& filename) {
  // This check must come before PathOf, which joins the name to the root without checking it.
  if (!StaysInContainer(filename)) return RefuseName<Bytes>(filename);
  if (ShouldUseCloudSave()) return requestScheduler.Add<AndroidLoadStorageRequest>(filename, settings);
  return requestScheduler.Add<LocalFileLoadStorageRequest>(PathOf(filename));
}

Request AndroidStorageContainer::SaveBytes(const std::string& filename, Bytes data) {
  if (!StaysInContainer(filename)) return RefuseName<bool>(filename);
  // The data is moved into one request only: this return keeps the local branch from using it
  // again.
  if (ShouldUseCloudSave()) return requestScheduler.Add<AndroidSaveStorageRequest>(filename, settings, std::move(data));
  return requestScheduler.Add<LocalFileSaveStorageRequest>(PathOf(filename), std::move(data));
}

Request AndroidStorageContainer::Delete(const std::string& filename) {
  if (!StaysInContainer(filename)) return RefuseName<bool>(filename);
  if (ShouldUseCloudSave()) return requestScheduler.Add<AndroidDeleteStorageRequest>(filename, settings);
  return requestScheduler.Add<LocalFileDeleteStorageRequest>(PathOf(filename));
}

RequestOf<bool> AndroidStorageContainer::FileExists(const std::string& filename) {
  if (!StaysInContainer(filename)) return RefuseName<bool>(filename);
  if (ShouldUseCloudSave()) return requestScheduler.Add<AndroidCheckIfFileExists>(filename);
  return requestScheduler.Add<LocalFileCheckIfFileExists>(PathOf(filename));
}

RequestOf<FileNames> AndroidStorageContainer::ListFiles() {
  if (ShouldUseCloudSave()) return requestScheduler.Add<AndroidListFiles>();
  return requestScheduler.Add<LocalFileListFiles>(GetDirPath(storageContainerBehaviour, rootPath, ID().id));
}

}  // namespace VantorStudios::VantorSDK::Android
