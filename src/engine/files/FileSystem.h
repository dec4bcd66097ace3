#pragma once

namespace Engine {

/// The player's files. Assets do not come through here.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
};

}  // namespace Engine
