#pragma once

#include <filesystem>

namespace Isleforge {

/// A new, empty folder on the real disk, removed with all in it at the end of the scope.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path path;
};

}  // namespace Isleforge
