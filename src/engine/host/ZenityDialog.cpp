/*
 * Runs the dialog as a child process whose standard output comes back through a pipe. `Open`
 * starts the child, `Poll` gathers what it has printed and notices its end, and the destructor
 * kills and reaps one that still runs. A `process` of 0 means that the child is already reaped.
 */
#include "engine/host/ZenityDialog.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Engine {
namespace {

// Every value is joined to its option, so that none can be taken for an option of its own.
std::vector<std::string> Arguments(const FileDialog& dialog) {
  std::vector<std::string> arguments{"zenity", "--file-selection", "--title=" + dialog.title,
                                     "--filename=" + (dialog.folder / dialog.defaultName).string()};
  if (dialog.kind == FileDialog::Kind::PickFolder) {
    arguments.push_back("--directory");
  } else {
    arguments.insert(arguments.end(), {"--save", "--confirm-overwrite"});
  }
  return arguments;
}

}  // namespace

std::unique_ptr<ZenityDialog> ZenityDialog::Open(const FileDialog& dialog) {
  std::vector<std::string> arguments = Arguments(dialog);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int pipeEnds[2];
  // `O_NONBLOCK` lets `Poll` read without waiting for a silent child. `O_CLOEXEC` keeps both ends
  // out of the child, which gets just the copy made as its standard output.
  if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  pid_t process = 0;
  const int failure = posix_spawnp(&process, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (failure) {
    close(pipeEnds[0]);
    return nullptr;
  }
  return std::unique_ptr<ZenityDialog>(new ZenityDialog(process, pipeEnds[0]));
}

ZenityDialog::~ZenityDialog() {
  close(output);
  // A reaped number must not be used again: `kill` with 0 would signal the game's own process
  // group.
  if (process == 0) return;
  kill(process, SIGKILL);
  waitpid(process, nullptr, 0);
}

bool ZenityDialog::Poll() {
  if (process == 0) return true;
  int status = -1;
  // Asked before reading: if the child has ended, all it printed is already in the pipe. The other
  // way round, text printed between the two calls would be lost.
  const bool ended = waitpid(process, &status, WNOHANG) != 0;
  char buffer[512];
  for (ssize_t count; (count = read(output, buffer, sizeof buffer)) > 0;) printed.append(buffer, count);
  if (!ended) return false;

  process = 0;
  if (printed.ends_with('\n')) printed.pop_back();
  // A cancelled dialog exits with another status and leaves `answer` empty. So does a failed
  // `waitpid`, since `status` then stays -1.
  if (status == 0 && !printed.empty()) answer = printed;
  return true;
}

}  // namespace Engine
