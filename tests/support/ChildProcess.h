#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FunctionRef.h"

namespace Isleforge {

/// Polls until `reached` holds. False if that takes longer than even a very busy machine should need.
bool Eventually(Engine::FunctionRef<bool()> reached, double seconds = 120);

/// A program that runs beside the test, and never outlives it.
class ChildProcess {
 public:
  /// `variables` are "NAME=value" on top of the test's own; all that it prints goes to the file `output`.
  ChildProcess(std::vector<std::string> command, std::vector<std::string> variables,
               const std::filesystem::path& output);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool running();
  /// Sends SIGTERM.
  void Terminate();
  /// Holds it still while `work` runs.
  void WhileStopped(Engine::FunctionRef<void()> work);
  /// The exit code, or -1 if it died of a signal or will not end.
  int Wait();

 private:
  pid_t process;
  std::optional<int> status;
};

}  // namespace Isleforge
