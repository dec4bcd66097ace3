#pragma once

#include "engine/files/FileSystem.h"

namespace Engine {

/// The machine's own files. Each task runs on a thread of its own.
class DiskFileSystem : public FileSystem {
 public:
  Bytes Read(const Path& path) override;
  void Delete(const Path& path) override;
  void CreateFolder(const Path& path) override;
  bool FileExists(const Path& path) override;
  bool FolderExists(const Path& path) override;

 private:
  void WriteAndFlush(const Path& path, ByteView content) override;
  void Rename(const Path& from, const Path& to) override;
  std::vector<std::string> ListAll(const Path& folder) override;
  std::launch launchPolicy() const override { return std::launch::async; }
};

}  // namespace Engine
