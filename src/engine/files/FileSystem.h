#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "engine/codecs/Bytes.h"

namespace Engine {

/// The file system refused. The message names the file and the reason.
class FileError : public std::runtime_error {
 public:
  FileError(const std::filesystem::path& path, std::string_view reason);
};

/// A read or write that goes on beside the frames. Dropping it waits for its end.
class FileTask {
 public:
  FileTask() = default;
  explicit FileTask(std::future<Bytes> work) : work(std::move(work)) {}

  /// Never blocks.
  bool done() const { return work.wait_for(std::chrono::seconds(0)) != std::future_status::timeout; }
  /// Waits for the end, and gives what was read or throws what went wrong. Once only.
  Bytes Finish() { return work.get(); }

 private:
  std::future<Bytes> work;
};

/// The player's files. Assets do not come through here. Whatever cannot be done throws `FileError`.
class FileSystem {
 public:
  using Path = std::filesystem::path;

  /// No file of the game comes near this size, so a larger one is refused unread.
  static constexpr size_t maxReadSize = 64 << 20;

  virtual ~FileSystem() = default;

  /// The whole file.
  virtual Bytes Read(const Path& path) = 0;
  /// Replaces the file in one step, making its folders: whatever fails, and whenever the process dies, the old content
  /// or the new is there, whole.
  void Write(const Path& path, ByteView content);
  FileTask BeginRead(Path path);
  FileTask BeginWrite(Path path, Bytes content);

  /// A missing file is no error.
  virtual void Delete(const Path& path) = 0;
  /// Makes the folder and those above it.
  virtual void CreateFolder(const Path& path) = 0;
  virtual bool FileExists(const Path& path) = 0;
  virtual bool FolderExists(const Path& path) = 0;
  /// The files in and below a folder, relative to it and with '/' between folders; none for a missing folder. What an
  /// interrupted write left behind is not among them.
  std::vector<std::string> List(const Path& folder);

 protected:
  /// Returns once the content is on the medium.
  virtual void WriteAndFlush(const Path& path, ByteView content) = 0;
  virtual void Rename(const Path& from, const Path& to) = 0;
  virtual std::vector<std::string> ListAll(const Path& folder) = 0;
  virtual std::launch launchPolicy() const = 0;
};

}  // namespace Engine
