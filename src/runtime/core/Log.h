#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// A debug line. The desktop host shows these with `--verbose`.
void log(std::string_view line);

/// Something that went wrong and that the game survived.
struct Fault {
  /// "error", or what was missing: "widget", "texture", "file", "row".
  std::string kind;
  std::string detail;
};

/// Logs and counts an error that ended a handler. `where` names the entry from the loop, such as "timer".
void reportError(std::string_view where, const std::exception& error);
/// Logs and counts a widget key, texture, file or table row that should have been there.
void reportMissing(std::string_view kind, std::string_view name);
/// The faults since the last call; of a flood, only the first few hundred.
std::vector<Fault> takeFaults();
/// All faults since the app started.
int faultCount();

/// The error boundary: runs `step`, and reports what escapes from it. True when nothing did.
template <class Step>
bool guarded(std::string_view where, Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    reportError(where, error);
    return false;
  }
}

}  // namespace rt
