/*
 * Ties a uniquely named temporary folder to the life of an object.
 */
#include "support/ScratchFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace Isleforge {

ScratchFolder::ScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "quaysmith-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder can be made");
  path = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // Errors are dropped here, since a destructor must not throw.
  std::filesystem::remove_all(path, ignored);
}

}  // namespace Isleforge
