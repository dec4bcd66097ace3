#pragma once

#include "engine/files/FileSystem.h"
#include "platform/storage/StorageContainer.h"

namespace VantorStudios::VantorSDK::Internal {

/// Starts a file task and looks in on it each step, so no frame waits for the disk.
class LocalFileStorageRequest : public BaseStorageRequest {
 public:
  using BaseStorageRequest::BaseStorageRequest;

 protected:
  /// The task has succeeded and its file is closed. `data` is what it read, if anything.
  virtual void OnTaskFinish(Bytes data) = 0;

  FileTask task;

 private:
  void OnUpdate() override;

  bool justStarted = true;
};

class LocalFileLoadStorageRequest : public LocalFileStorageRequest {
 public:
  explicit LocalFileLoadStorageRequest(std::string filePath)
      : LocalFileStorageRequest(std::move(filePath), StorageAccessMode::Read) {}

 private:
  void OnStarted() override;
  void OnTaskFinish(Bytes data) override { Success(std::move(data)); }
};

/// The old file stays whole until the new one is.
class LocalFileSaveStorageRequest : public LocalFileStorageRequest {
 public:
  LocalFileSaveStorageRequest(std::string filePath, Bytes data)
      : LocalFileStorageRequest(std::move(filePath), StorageAccessMode::Write) {
    SetBytes(std::move(data));
  }

 private:
  void OnStarted() override;
  void OnTaskFinish(Bytes) override { Success(); }
};

class LocalFileDeleteStorageRequest : public BaseStorageRequest {
 public:
  explicit LocalFileDeleteStorageRequest(std::string filePath)
      : BaseStorageRequest(std::move(filePath), StorageAccessMode::Write) {}

 private:
  void OnStarted() override;
};

class LocalFileCheckIfFileExists : public AsyncRequestOf<bool> {
 public:
  explicit LocalFileCheckIfFileExists(std::string filePath) : filePath(std::move(filePath)) {}

 private:
  void OnStarted() override;

  std::string filePath;
};

class LocalFileListFiles : public AsyncRequestOf<FileNames> {
 public:
  explicit LocalFileListFiles(std::string rootPath) : rootPath(std::move(rootPath)) {}

 private:
  void OnStarted() override;

  std::string rootPath;
};

}  // namespace VantorStudios::VantorSDK::Internal
