// libFuzzer's way in. KESRA_FUZZ_TARGET names the target; without it the names are listed.
// With KESRA_FUZZ_SEEDS the target's seeds are first written into that folder.

#include <fmt/core.h>

#include <cstdlib>

#include "fuzz/targets/Targets.h"
#include "runtime/io/File.h"

namespace {

const kesra::fuzz::Target& chosenTarget() {
  const char* name = std::getenv("KESRA_FUZZ_TARGET");
  for (const auto& target : kesra::fuzz::targets()) {
    if (name && target.name == name) return target;
  }
  for (const auto& target : kesra::fuzz::targets()) fmt::print("{}\n", target.name);
  std::exit(name ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const kesra::fuzz::Target& target = chosenTarget();
  if (const char* folder = std::getenv("KESRA_FUZZ_SEEDS")) {
    for (int number = 0; const std::string& seed : target.seeds()) {
      rt::writeFile(fmt::format("{}/seed-{}", folder, number++), rt::toBytes(seed));
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kesra::fuzz::feed(chosenTarget(), {data, size});
  return 0;
}
