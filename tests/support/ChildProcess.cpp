/*
 * Starts a program with its output and errors joined in one pipe, and collects what it writes in
 * output_. readLine(), hasEnded() and finish() all take their input through readMore(), which also
 * enforces the time limit. A pid_ of 0 means that the program has been reaped, so no signal goes
 * to that process id later.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace kesra::test {

ChildProcess::ChildProcess(std::vector<std::string> command) {
  std::vector<char*> arguments;
  // These pointers lead into `command`, which must stay unchanged until the spawn.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  // Close-on-exec keeps both ends out of the program; the copies made by dup2 below don't carry
  // that flag.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  const int failure = posix_spawnp(&pid_, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a write end, reading would never come to the end of the output.
  close(ends[1]);
  pipe_ = ends[0];
  if (failure == 0) return;
  close(pipe_);
  throw std::runtime_error("cannot start " + command.front());
}

ChildProcess::~ChildProcess() {
  if (pid_ != 0) {
    kill(pid_, SIGTERM);
    finish();
  }
  close(pipe_);
}

std::optional<std::string> ChildProcess::readLine() {
  std::size_t end = 0;
  while ((end = output_.find('\n', lineStart_)) == std::string::npos) {
    if (!readMore()) return std::nullopt;
  }
  // A last line without a line break is never returned here, but it is in output_.
  const std::size_t start = std::exchange(lineStart_, end + 1);
  return output_.substr(start, end - start);
}

bool ChildProcess::awaitLine(std::string_view line) {
  while (const auto next = readLine()) {
    if (*next == line) return true;
  }
  return false;
}

void ChildProcess::terminate() const {
  if (pid_ != 0) kill(pid_, SIGTERM);
}

bool ChildProcess::hasEnded() {
  int status = 0;
  if (pid_ == 0) return true;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
  // The program has been reaped, but the pipe may still hold output that it left.
  while (readMore()) {
  }
  pid_ = 0;
  ended_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return true;
}

int ChildProcess::finish() {
  if (pid_ == 0) return ended_;
  // Reading comes before waiting, as a program blocked on a full pipe would never end.
  while (readMore()) {
  }
  if (timedOut_) kill(pid_, SIGKILL);
  int status = 0;
  waitpid(std::exchange(pid_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ChildProcess::readMore() {
  constexpr int kPatienceMs = 120'000;
  pollfd readable{pipe_, POLLIN, 0};
  // The limit holds for each read on its own, so a program that keeps writing may run longer.
  timedOut_ = poll(&readable, 1, kPatienceMs) == 0;
  char bytes[4096];
  const ssize_t count = timedOut_ ? 0 : read(pipe_, bytes, sizeof bytes);
  if (count > 0) output_.append(bytes, count);
  return count > 0;
}

}  // namespace kesra::test
