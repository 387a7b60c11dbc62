/*
 * Turns the program's arguments into a CommandLine, or ends with an Error worded for the user.
 * CLI11 first writes the raw texts into the options and two locals; only when it has accepted them
 * all are the screen and the parameters parsed and the folders checked. The storage folder is made
 * last, so neither a bad argument nor a request for help leaves one behind.
 */
#include "runtime/host/desktop/CommandLine.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "runtime/core/Error.h"

namespace rt {
namespace {

constexpr int kSmallestScreenSide = 240;
constexpr int kLargestScreenSide = 8192;

Size parseScreen(const std::string& text) {
  int width = 0;
  int height = 0;
  char rest = 0;
  // The trailing %c catches whatever follows the height, so exactly two items must be read:
  // "800x600" gives 2, "800x600p" gives 3 and "800" gives 1.
  const bool isSize = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
  if (!isSize || std::min(width, height) < kSmallestScreenSide || std::max(width, height) > kLargestScreenSide) {
    throw Error(fmt::format("--screen takes WIDTHxHEIGHT, each from {} to {}, not \"{}\"", kSmallestScreenSide,
                            kLargestScreenSide, text));
  }
  return {static_cast<double>(width), static_cast<double>(height)};
}

std::map<std::string, std::string> parseParameters(const std::vector<std::string>& pairs) {
  std::map<std::string, std::string> parameters;
  for (const std::string& pair : pairs) {
    // Only the first equals sign splits, so "a=b=c" stores "b=c" under "a". An empty value is
    // accepted, an empty name is not, and a repeated name keeps its last value.
    const auto equals = pair.find('=');
    if (equals == 0 || equals == std::string::npos) throw Error("--param takes NAME=VALUE");
    parameters[pair.substr(0, equals)] = pair.substr(equals + 1);
  }
  return parameters;
}

std::string defaultStorageFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative path is passed over in favour of HOME, as is an unset variable.
  if (data && *data == '/') return fmt::format("{}/kesra", data);
  const char* home = std::getenv("HOME");
  if (home && *home) return fmt::format("{}/.local/share/kesra", home);
  throw Error("there is no home folder to store files in; name a folder with --storage");
}

void prepareFolders(HostOptions& options) {
  std::error_code failure;
  if (!std::filesystem::is_directory(options.packageFolder, failure)) {
    throw Error(fmt::format("there is no package at \"{}\"; name its folder with --package", options.packageFolder));
  }
  if (options.storageFolder.empty()) options.storageFolder = defaultStorageFolder();
  std::filesystem::create_directories(options.storageFolder, failure);
  if (failure) throw Error(fmt::format("cannot store files in \"{}\": {}", options.storageFolder, failure.message()));
}

}  // namespace

std::optional<CommandLine> CommandLine::parse(int argc, const char* const* argv) {
  CommandLine result;
  HostOptions& options = result.options;
  options.packageFolder = "package";
  // Goes through parseScreen even when --screen is absent, so the default must pass the same
  // checks.
  std::string screen = fmt::format("{}x{}", options.screen.width, options.screen.height);
  std::vector<std::string> parameters;

  CLI::App parser("The Kesra game client. Escape is the back key.", "kesra");
  parser.add_option("--package", options.packageFolder, "The files shipped with the app (default: ./package)")
      ->type_name("DIR");
  parser.add_option("--storage", options.storageFolder, "The app's private files (default: $XDG_DATA_HOME/kesra)")
      ->type_name("DIR");
  parser.add_option("--screen", screen, fmt::format("The size of the screen (default: {})", screen))->type_name("WxH");
  parser.add_option("--param", parameters, "A launch parameter; account=NAME says whom the channel logs in")
      ->type_name("NAME=VALUE");
  parser.add_flag("--page", options.inPage, "Run as if inside the hosting web page");
  parser.add_flag("--verbose", result.verbose, "Print the debug log");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is itself a ParseError, so it has to be caught before the general case, which
    // would report it as a mistake.
    fmt::print("{}", parser.help());
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw Error(fmt::format("{} (see --help)", error.what()));
  }

  options.screen = parseScreen(screen);
  options.launchParameters = parseParameters(parameters);
  prepareFolders(options);
  return result;
}

}  // namespace rt
