#pragma once

#include "engine/files/FileSystem.h"
#include "platform/storage/StorageContainer.h"

namespace VantorStudios::VantorSDK::Internal {

/// Starts a file task and looks in on it each step, so no frame waits for the disk.
class LocalFileStorageRequest : public BaseStorageRequest {
 public:
  using BaseStorageRequest::BaseStorageRequest;

 protected:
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
};

/// The old file stays whole until the new one is.
class LocalFileSaveStorageRequest : public LocalFileStorageRequest {
 public:
  LocalFileSaveStorageRequest(std::string filePath, Bytes bytes)
      : LocalFileStorageRequest(std::move(filePath), StorageAccessMode::Write), bytes(std::move(bytes)) {}

 private:
  void OnStarted() override;

  Bytes bytes;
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
