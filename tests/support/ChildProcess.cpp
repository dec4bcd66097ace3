/*
 * Starts a program with fork and exec, sends its output to a file and sees that it is ended and
 * reaped. The exit status is collected once, in running, and kept; the other methods go through it
 * before they signal or report.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace Isleforge {
namespace {

// The pointers lead into the strings, which must outlive them unchanged. The closing null marks
// the end of the list for execvp.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

bool Eventually(Engine::FunctionRef<bool()> reached, double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  for (auto asked = Clock::now(); !reached(); asked = Clock::now()) {
    if (Clock::now() > deadline) return false;
    // A costly question is asked less often, or it would starve the program that it waits for.
    std::this_thread::sleep_for(std::chrono::milliseconds(5) + (Clock::now() - asked));
  }
  return true;
}

ChildProcess::ChildProcess(std::vector<std::string> command, std::vector<std::string> variables,
                           const std::filesystem::path& output) {
  variables.insert(variables.begin(), "env");
  command.insert(command.begin(), variables.begin(), variables.end());
  // Built before the fork, so that the child need not allocate memory.
  const std::vector<char*> arguments = Pointers(command);
  process = fork();
  if (process < 0) throw std::runtime_error("No process can be started");
  if (process > 0) return;

  // Has the kernel kill the child if the thread that started it dies, even when no destructor
  // runs.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(file, STDOUT_FILENO);
  dup2(file, STDERR_FILENO);
  execvp(arguments[0], arguments.data());
  // Reached only if exec fails. Unlike exit, it skips the exit handlers copied from the test.
  _exit(127);
}

ChildProcess::~ChildProcess() {
  Terminate();
  if (Eventually([this] { return !running(); }, 20)) return;
  kill(process, SIGKILL);
  waitpid(process, nullptr, 0);
}

// Once reaped, the process id may be reused, so a known status prevents another wait.
bool ChildProcess::running() {
  if (int result = 0; !status && waitpid(process, &result, WNOHANG) == process) status = result;
  return !status;
}

void ChildProcess::Terminate() {
  if (running()) kill(process, SIGTERM);
}

void ChildProcess::WhileStopped(Engine::FunctionRef<void()> work) {
  if (!running()) return work();
  kill(process, SIGSTOP);
  siginfo_t ignored;
  // Waits until the stop has taken effect, or the program has ended. WNOWAIT leaves an exit status
  // for running to collect.
  waitid(P_PID, process, &ignored, WSTOPPED | WEXITED | WNOWAIT);
  work();
  kill(process, SIGCONT);
}

int ChildProcess::Wait() {
  return Eventually([this] { return !running(); }) && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
}

}  // namespace Isleforge
