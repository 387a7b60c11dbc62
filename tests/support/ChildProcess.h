#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kesra::test {

/// A program that runs beside a test, with its output and errors in one stream. It ends when this object does.
/// Every wait gives up after a generous time.
class ChildProcess {
 public:
  /// To set variables, start the command with `env`.
  explicit ChildProcess(std::vector<std::string> command);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// Nothing at the end of the output.
  std::optional<std::string> readLine();
  /// Reads on until this line has come.
  bool awaitLine(std::string_view line);
  /// Asks the program to end, as a desktop's logout does.
  void terminate() const;
  /// Whether it has ended, without waiting for it.
  bool hasEnded();
  pid_t pid() const { return pid_; }
  /// Reads to the end, and gives the exit status; -1 when the program had to be killed or died of a signal.
  int finish();
  /// All that has been read.
  const std::string& output() const { return output_; }

 private:
  bool readMore();

  pid_t pid_ = 0;
  int pipe_ = -1;
  std::string output_;
  std::size_t lineStart_ = 0;
  bool timedOut_ = false;
  int ended_ = -1;
};

}  // namespace kesra::test
