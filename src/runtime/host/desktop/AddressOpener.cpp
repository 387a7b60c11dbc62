#include "runtime/host/desktop/AddressOpener.h"

#include <fmt/format.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rt {
namespace {

/// The opener on the search path.
std::optional<std::string> findOpener() {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  std::string_view rest = path;
  while (!rest.empty()) {
    const auto end = rest.find(':');
    const std::string_view folder = rest.substr(0, end);
    if (!folder.empty()) {
      std::string opener = fmt::format("{}/xdg-open", folder);
      if (access(opener.c_str(), X_OK) == 0) return opener;
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return std::nullopt;
}

}  // namespace

bool AddressOpener::open(std::string_view address, Callback<> unopened) {
  const auto opener = findOpener();
  if (!opener) {
    fault_("cannot open a browser: this desktop has no xdg-open");
    return false;
  }
  // The address is the opener's only argument, and no shell reads it.
  std::string program = *opener, argument(address);
  char* arguments[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (const int failure = posix_spawn(&pid, program.c_str(), nullptr, nullptr, arguments, environ)) {
    fault_(fmt::format("cannot open a browser: {} does not start ({})", program, failure));
    return false;
  }
  started_.push_back({pid, std::chrono::steady_clock::now(), std::move(unopened)});
  return true;
}

void AddressOpener::poll() {
  const auto now = std::chrono::steady_clock::now();
  std::vector<Callback<>> unopened;
  std::erase_if(started_, [&](const Started& opener) {
    int status = 0;
    const pid_t ended = waitpid(opener.pid, &status, WNOHANG);
    if (ended == 0) return false;
    // An opener collected elsewhere (-1) has an end that is not known, and is taken at its word.
    const bool failed = ended == opener.pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (failed && now - opener.at <= kFailureWindow) {
      fault_(fmt::format("the browser did not open a page: xdg-open ended with status {}", status));
      unopened.push_back(opener.unopened);
    }
    return true;
  });
  // Called once the list is whole again: a callback may open another address.
  for (const Callback<>& tell : unopened) tell();
}

}  // namespace rt
