#pragma once

#include <sys/types.h>

#include <memory>

#include "engine/host/Host.h"

namespace Engine {

/// A file dialog shown by the `zenity` program, while the game goes on. Destroying it closes the dialog.
class ZenityDialog {
 public:
  /// Null if the program is not there.
  static std::unique_ptr<ZenityDialog> Open(const FileDialog& dialog);
  ~ZenityDialog();
  ZenityDialog(const ZenityDialog&) = delete;
  ZenityDialog& operator=(const ZenityDialog&) = delete;

  /// True once the player has answered. Never waits.
  bool Poll();

  std::optional<std::filesystem::path> answer;  ///< None if the dialog was cancelled.

 private:
  ZenityDialog(pid_t process, int output) : process(process), output(output) {}

  pid_t process;
  int output;
  std::string printed;
};

}  // namespace Engine
