#pragma once

#include <vector>

#include "engine/codecs/Bytes.h"
#include "platform/Identifiers.h"
#include "platform/requests/AsyncRequest.h"

namespace VantorStudios::VantorSDK {

using FileNames = std::vector<std::string>;

/// A named set of files that the back end keeps. A name may hold subfolders, after '/' or '\', but cannot lead out of
/// the container. Every request is already scheduled, and they run in the order of the calls.
class IStorageContainer {
 public:
  virtual ~IStorageContainer() = default;

  virtual const ContainerID& ID() const = 0;
  virtual RequestOf<Bytes> LoadBytes(const std::string& filename) = 0;
  virtual RequestOf<std::string> LoadText(const std::string& filename) = 0;
  virtual Request SaveBytes(const std::string& filename, Bytes data) = 0;
  virtual Request SaveText(const std::string& filename, std::string_view text) = 0;
  virtual Request Delete(const std::string& filename) = 0;
  virtual RequestOf<bool> FileExists(const std::string& filename) = 0;
  virtual RequestOf<FileNames> ListFiles() = 0;
};

namespace Internal {

/// Text is UTF-8 bytes to every container.
class BaseStorageContainer : public IStorageContainer {
 public:
  BaseStorageContainer(ContainerID id, const PlatformSettings& settings)
      : settings(settings), containerId(std::move(id)) {}

  const ContainerID& ID() const final { return containerId; }
  RequestOf<std::string> LoadText(const std::string& filename) final;
  Request SaveText(const std::string& filename, std::string_view text) final;

 protected:
  const PlatformSettings& settings;

 private:
  ContainerID containerId;
};

enum class StorageAccessMode { None, Read, Write, ReadWrite };

/// Loads, saves or deletes one file. A blank path fails it at once.
class BaseStorageRequest : public AsyncRequestOf<Bytes> {
 public:
  BaseStorageRequest(std::string filePath, StorageAccessMode access);

  static std::string ConvertBytesToText(ByteView data) { return std::string(AsText(data)); }
  static Bytes ConvertTextToBytes(std::string_view text) { return ToBytes(text); }

  void SetBytes(Bytes data) { bytes = std::move(data); }
  void SetText(std::string_view text) { SetBytes(ConvertTextToBytes(text)); }

  const std::string FilePath;  ///< A local path, or the name of a cloud save.
  const StorageAccessMode Access;

 protected:
  Bytes bytes;  ///< What is to be written. What was read is the `Result`.
};

}  // namespace Internal
}  // namespace VantorStudios::VantorSDK
