#pragma once

#include <map>
#include <set>

#include "engine/files/FileSystem.h"

namespace Engine {

/// Files for tests: repeatable, since a task does its work when it is finished, and able to fail on demand.
class MemoryFileSystem : public FileSystem {
 public:
  static constexpr int forever = 1 << 30;

  /// Lets `passing` more operations through and then fails `failing` in a row. A write that fails leaves half its
  /// content, so `forever` stands for a process that died there. Asking whether something exists never fails.
  void FailAfter(int passing, int failing = 1);
  void StopFailing() { FailAfter(0, 0); }
  /// How many operations have been made to fail.
  int failureCount() const { return failures; }

  Bytes Read(const Path& path) override;
  void Delete(const Path& path) override;
  void CreateFolder(const Path& path) override;
  bool FileExists(const Path& path) override { return contents.contains(path); }
  bool FolderExists(const Path& path) override;

  std::map<Path, Bytes> contents;

 private:
  void WriteAndFlush(const Path& path, ByteView content) override;
  void Rename(const Path& from, const Path& to) override;
  std::vector<std::string> ListAll(const Path& folder) override;
  std::launch launchPolicy() const override { return std::launch::deferred; }
  void Operate(const Path& path);

  std::set<Path> folders;
  int stillPassing = 0;
  int stillFailing = 0;
  int failures = 0;
};

}  // namespace Engine
