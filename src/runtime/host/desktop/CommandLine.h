#pragma once

#include <optional>

#include "runtime/host/Host.h"

namespace rt {

/// What the desktop program was asked to do.
struct CommandLine {
  HostOptions options;
  bool verbose = false;

  /// Nothing when the help was asked for, and has been printed. Throws Error with one line for the user.
  static std::optional<CommandLine> parse(int argc, const char* const* argv);
};

}  // namespace rt
