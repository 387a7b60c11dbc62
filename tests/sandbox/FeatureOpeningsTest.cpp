#include <gtest/gtest.h>

#include <string>

#include "sandbox/common/Sheet.h"
#include "sandbox/server/Folders.h"

namespace sandbox {
namespace {

// At the login the client opens every feature of the levels reached by itself, so a feature of a level there must
// open at that level on the server, and wait for no stage.
TEST(FeatureOpenings, TheClientsLevelFeaturesOpenAtTheSameLevelOnTheServerAndWaitForNoStage) {
  const Sheet openings = Sheet::gather(kContentFolder, "FeatureOpenings");
  const Sheet levels = Sheet::gather(kContentFolder, "CharacterSystem_CharacterFlag");
  ASSERT_FALSE(levels.rows().empty());
  for (const Row& level : levels.rows()) {
    const std::string rewards = level.text("Bounus");
    for (std::size_t at = 0; at < rewards.size();) {
      const std::size_t end = std::min(rewards.find(';', at), rewards.size());
      const std::string flag = rewards.substr(rewards.find(':', at) + 1, end - rewards.find(':', at) - 1);
      at = end + 1;
      ASSERT_TRUE(openings.has(flag)) << "flag " << flag << " of level " << level.key;
      EXPECT_EQ(openings.row(flag).number("Level"), std::stoi(level.key)) << "flag " << flag;
      EXPECT_EQ(openings.row(flag).number("After_Stage"), 0) << "flag " << flag;
    }
  }
}

}  // namespace
}  // namespace sandbox
