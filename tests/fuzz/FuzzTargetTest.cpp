/*
 * Feeds each fuzz target its own seeds, which must raise no fault, and then the findings kept on
 * disk, whose returned faults are ignored because getting through them is the test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/targets/Targets.h"
#include "runtime/io/File.h"

namespace kesra::fuzz {
namespace {

TEST(FuzzTargetTest, EverySeedIsSoundInput) {
  for (const Target& target : targets()) {
    for (const std::string& seed : target.seeds()) {
      for (const rt::Fault& fault : feed(target, rt::toBytes(seed)))
        ADD_FAILURE() << target.name << ": " << fault.detail;
    }
  }
}

// Fails by a crash, a hang or a sanitizer's report.
TEST(FuzzTargetTest, PastFindingsDoNoHarm) {
  for (const Target& target : targets()) {
    // With an error code, a target without a folder gives an empty loop instead of an exception.
    std::error_code noFindings;
    const auto folder = std::filesystem::path(KESRA_FINDINGS) / target.name;
    for (const auto& finding : std::filesystem::directory_iterator(folder, noFindings)) {
      feed(target, rt::readFile(finding.path()));
    }
  }
}

}  // namespace
}  // namespace kesra::fuzz
