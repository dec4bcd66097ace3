#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Isleforge {

/// A new, empty folder on the real disk, removed with all in it at the end of the scope.
class ScratchFolder {
 public:
  ScratchFolder() = default;
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  const std::filesystem::path path = mkdtemp((std::filesystem::temp_directory_path() / "quaysmith-XXXXXX").string().data());
};

}  // namespace Isleforge
