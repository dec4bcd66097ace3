#pragma once

#include "platform/services/GameServicesClient.h"
#include "platform/settings/PlatformSettings.h"
#include "platform/storage/StorageContainer.h"

namespace VantorStudios::VantorSDK::Android {

/// For a game that settles conflicts between cloud saves itself.
class IAndroidConflictCallback {
 public:
  virtual ~IAndroidConflictCallback() = default;
  virtual void OnConflictCallback(const SavedGamesService::ConflictResolver& resolver, const SavedGameVersion& original,
                                  const SavedGameVersion& unmerged) = 0;
};

struct AndroidConflictResolution {
  static AndroidConflictResolution& Instance();

  IAndroidConflictCallback* ConflictCallbackResolution = nullptr;
};

/// The client's service; throws when it has none.
SavedGamesService& CloudSaves();
/// The given cover, or else the lower left of the screen.
Image GetScreenshot(const std::optional<Image>& image);
SavedGameUpdate CreateSaveGameMetadata(const Image& cover, int64_t playedTime);
/// `action` is "load", "save" or "delete".
std::string CloudFailure(std::string_view action, ServiceStatus status);

/// Shows the picker, opens the cloud save of its own name, and hands that to the derived request.
class AndroidStorageRequest : public BaseStorageRequest {
 protected:
  AndroidStorageRequest(std::string name, StorageAccessMode access, const PlatformSettings& settings,
                        std::string_view action);

  void OnStarted() override;
  virtual void OnSaveGameOpened(const SavedGame& game) = 0;
  /// Fails the request unless the status is a success.
  bool Check(ServiceStatus status);

  const AndroidPlatformSettings& settings;

 private:
  void OpenSavedGame();
  void OnConflictCallback(const SavedGamesService::ConflictResolver& resolver, const SavedGameVersion& original,
                          const SavedGameVersion& unmerged);

  std::string_view action;
  IAndroidConflictCallback* conflictCallback;
};

class AndroidLoadStorageRequest : public AndroidStorageRequest {
 public:
  AndroidLoadStorageRequest(std::string name, const PlatformSettings& settings)
      : AndroidStorageRequest(std::move(name), StorageAccessMode::Read, settings, "load") {}

 private:
  void OnSaveGameOpened(const SavedGame& game) override;
};

class AndroidSaveStorageRequest : public AndroidStorageRequest {
 public:
  AndroidSaveStorageRequest(std::string name, const PlatformSettings& settings, Bytes data)
      : AndroidStorageRequest(std::move(name), StorageAccessMode::Write, settings, "save") {
    SetBytes(std::move(data));
  }

 private:
  void OnStarted() override;
  void OnSaveGameOpened(const SavedGame& game) override;

  Image savedImage;
};

class AndroidDeleteStorageRequest : public AndroidStorageRequest {
 public:
  AndroidDeleteStorageRequest(std::string name, const PlatformSettings& settings)
      : AndroidStorageRequest(std::move(name), StorageAccessMode::Write, settings, "delete") {}

 private:
  void OnSaveGameOpened(const SavedGame& game) override;
};

/// False when the cloud cannot be listed.
class AndroidCheckIfFileExists : public AsyncRequestOf<bool> {
 public:
  explicit AndroidCheckIfFileExists(std::string name) : filePath(std::move(name)) {}

 private:
  void OnStarted() override;

  std::string filePath;
};

/// Empty when the cloud cannot be listed.
class AndroidListFiles : public AsyncRequestOf<FileNames> {
  void OnStarted() override;
};

}  // namespace VantorStudios::VantorSDK::Android
