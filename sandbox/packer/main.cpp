/*
 * Runs the packer from the command line, either to pack content or to write a preview picture, and
 * turns the outcome into the exit code: 0 for success, 2 for wrong usage, 1 for an exception.
 */
#include <fmt/format.h>

#include "sandbox/common/Sources.h"
#include "sandbox/packer/Packer.h"

namespace {

constexpr const char* kUsage = R"(usage: kesra-pack CONTENT OUTPUT
       kesra-pack CONTENT --preview PICTURE.png ART...
)";

int run(const std::vector<std::string>& arguments) {
  // At least four arguments, so that a preview has one ART or more.
  if (arguments.size() > 3 && arguments[1] == "--preview") {
    sandbox::writeFile(arguments[2], sandbox::preview(arguments[0], {arguments.begin() + 3, arguments.end()}));
    return 0;
  }
  if (arguments.size() != 2) {
    fmt::print(stderr, kUsage);
    return 2;
  }
  const sandbox::PackReport report = sandbox::pack(arguments[0], arguments[1]);
  for (const std::string& warning : report.warnings) fmt::print(stderr, "{}\n", warning);
  if (report.filesWritten > 0) fmt::print("packed {} files\n", report.filesWritten);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
