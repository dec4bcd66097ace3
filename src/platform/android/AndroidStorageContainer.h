#pragma once

#include "platform/android/AndroidUser.h"
#include "platform/requests/AsyncRequestScheduler.h"
#include "platform/settings/PlatformSettings.h"
#include "platform/storage/StorageContainer.h"

namespace VantorStudios::VantorSDK::Android {

/// Keeps its files in the cloud if that is switched on and the player who was signed in when it was made still is;
/// otherwise on the device.
class AndroidStorageContainer : public BaseStorageContainer {
 public:
  AndroidStorageContainer(AsyncRequestScheduler& requestScheduler, ContainerID id, const PlatformSettings& settings,
                          std::shared_ptr<AndroidUser> user);

  /// The name must be one that stays in its container.
  static std::string GetFilePath(const std::string& fileName, StandaloneStorageContainerBehaviour behaviour,
                                 const std::string& rootPath, const std::string& id);
  static std::string GetDirPath(StandaloneStorageContainerBehaviour behaviour, const std::string& rootPath,
                                const std::string& id);

  RequestOf<Bytes> LoadBytes(const std::string& filename) override;
  Request SaveBytes(const std::string& filename, Bytes data) override;
  Request Delete(const std::string& filename) override;
  RequestOf<bool> FileExists(const std::string& filename) override;
  RequestOf<FileNames> ListFiles() override;

  std::string rootPath;
  bool useCloudSaves;
  StandaloneStorageContainerBehaviour storageContainerBehaviour;

 private:
  bool ShouldUseCloudSave() const { return user && user->Authenticated() && useCloudSaves; }
  std::string PathOf(const std::string& filename) const;

  std::shared_ptr<AndroidUser> user;
  AsyncRequestScheduler& requestScheduler;
};

}  // namespace VantorStudios::VantorSDK::Android
