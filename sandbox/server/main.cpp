/*
 * Starts the sandbox server and keeps it going on one loop, alone or beside a client that it
 * launches. Leading options become events, announced to each player by a prepared callback.
 * Signals are blocked before the server is made, and the loop then collects them between polls.
 * Without a client a signal ends the run; with one, the signal is passed on and the client's end
 * decides the exit code.
 */
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "sandbox/server/Server.h"

namespace {

using namespace std::chrono;

// Printed as a format string, so a brace in this text would have to be doubled.
constexpr const char* kUsage =
    R"(usage: kesra-sandbox [--guild-war] [--faction-war] [--cross-server-war] [--every-window] [CLIENT [ARGUMENT...]]
Serves until it is interrupted, or runs the client with --package and --storage and ends when that does.
  --guild-war     the veteran leads a guild whose battle takes sign-ups for two minutes, and then runs by the clock
  --faction-war   the faction war takes sign-ups and stakes for three minutes, then its fleets sail by the clock
  --cross-server-war
                  the cross-server war's bracket holds its 32 and takes stakes for three minutes, then its final
                  is fought and its champion crowned
  --every-window  the windows that the veteran is seldom offered are offered too: the day's quiz waits for its
                  questions, the first and second recharge can be claimed, the day's sign-in reward and VIP gift
                  wait, the three consumption rankings, the two partner recharges, the recruitment and the
                  promotion run, the mission chain is under way, its tracker at the screen's right edge, and the
                  veteran's next stage fight is lost, the guide's tips following it (a new captain wins his)
With KESRA_SANDBOX_EVENTS=open in its environment the timed events are open at every login, to be played by hand,
and the login streak and the second recharge ranking run. Each event ends as a server ends it, and a guild that
took the island defends it at the next login.
)";

/// The options that come before the client, each the name of an event that is announced to every player as it logs
/// in (see the features' `on.event`).
constexpr std::pair<const char*, const char*> kOptions[] = {{"--guild-war", "guildWarOnTheClock"},
                                                            {"--faction-war", "factionWarOnTheClock"},
                                                            {"--cross-server-war", "crossServerWarOnTheClock"},
                                                            {"--every-window", "everyWindowOffered"}};

/// Holds the run's package and the client's storage. Ports change from run to run, so nothing in it is worth keeping.
class RunFolder {
 public:
  RunFolder() : path_(std::filesystem::temp_directory_path() / "kesra-run-XXXXXX") {
    // `mkdtemp` replaces the six X's in place, so they must stay at the end of the path;
    // afterwards `path_` holds the real name.
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path_);
  }
  // A copy would remove the same folder a second time, and while the first was still using it.
  RunFolder(const RunFolder&) = delete;
  ~RunFolder() {
    // With an error code `remove_all` reports failure instead of throwing, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  std::string subfolder(const std::string& name) const {
    std::filesystem::create_directory(path_ + "/" + name);
    return path_ + "/" + name;
  }

 private:
  std::string path_;
};

/// Blocks the signals that end a run, in this thread and in those that it starts, so that they can be waited for.
sigset_t blockEndingSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  // New threads inherit this mask. A signal that one of them left unblocked could end the process
  // there instead of waiting for `sigtimedwait`.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

// Starts the command without waiting for it. The words point into the by-value copy, which lives
// until the call is over, and the list ends with a null as `argv` must.
pid_t spawn(std::vector<std::string> command) {
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);

  // The child would inherit the blocked signals and never notice the SIGTERM that `serve` sends
  // it, so it starts with an empty mask.
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  posix_spawnattr_setsigmask(&attributes, &none);
  pid_t child = 0;
  const int error = posix_spawnp(&child, words[0], nullptr, &attributes, words.data(), environ);
  posix_spawnattr_destroy(&attributes);
  // `posix_spawnp` returns its error and does not promise to set `errno`.
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);
  return child;
}

/// Serves until a signal comes or, with a client, until that has ended. Gives the exit code.
int serve(sandbox::Server& server, const sigset_t& endingSignals, pid_t client) {
  constexpr timespec kPause{0, 5'000'000};
  while (true) {
    server.poll(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    server.forgetRequests();
    for (const std::string& fault : server.faults().take()) fmt::print(stderr, "kesra-sandbox: {}\n", fault);

    // This wait is also the loop's pause: it returns at once for a signal and after 5 ms without
    // one.
    if (sigtimedwait(&endingSignals, nullptr, &kPause) > 0) {
      if (client == 0) return 0;
      // The loop goes on after this, so the client is still served while it shuts down.
      kill(client, SIGTERM);
    }
    // `WNOHANG` makes this 0 while the client runs, so the server is not held up.
    if (int status = 0; client != 0 && waitpid(client, &status, WNOHANG) == client) {
      // A client killed by a signal gives 128 plus its number, as shells do: SIGTERM, 15, becomes
      // 143.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
  }
}

int run(std::vector<std::string> command) {
  std::vector<std::string> events;
  while (!command.empty()) {
    const auto option = std::ranges::find_if(kOptions, [&](const auto& entry) { return command[0] == entry.first; });
    // The first word that is no option ends the search, so the same words after the client's name
    // are left to the client.
    if (option == std::end(kOptions)) break;
    events.emplace_back(option->second);
    command.erase(command.begin());
  }
  if (!command.empty() && command[0].starts_with('-')) {
    fmt::print(kUsage);
    // Asking for help is a success; any other unknown option gives 2.
    return command[0] == "--help" ? 0 : 2;
  }
  const sigset_t endingSignals = blockEndingSignals();
  // Declared before the server and so destroyed after it: the package folder lasts as long as the
  // server.
  const RunFolder folder;
  const std::string package = folder.subfolder("package");
  sandbox::Server server(package);
  for (const std::string& event : events) server.prepare([event](sandbox::Player& player) { player.announce(event); });

  std::vector<std::string> options = {"--package", package};
  // The client's own storage wins, whether written as two words or as "--storage=...".
  if (std::ranges::none_of(command, [](const std::string& word) { return word.starts_with("--storage"); }))
    options.insert(options.end(), {"--storage", folder.subfolder("storage")});
  if (command.empty()) {
    fmt::print("Serving at {}. Start the client with {}\n", server.web().origin(), fmt::join(options, " "));
    // Output into a pipe or file is buffered, and the address would otherwise not appear while the
    // server runs.
    std::fflush(stdout);
    return serve(server, endingSignals, 0);
  }
  command.insert(command.end(), options.begin(), options.end());
  // The client is spawned once the server exists, and before the first poll.
  return serve(server, endingSignals, spawn(command));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "kesra-sandbox: {}\n", error.what());
    return 1;
  }
}
