#include "shell/main/AntiAddiction.h"

#include "data/model/MainType.h"
#include "engine/FZObj.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "support/AppTest.h"
#include "support/Tables.h"

namespace kesra::test {
namespace {

using testing::ElementsAre;

class AntiAddictionTest : public AppTest {
 protected:
  AntiAddictionTest() {
    FZObj::getInstance()->initAnimationHandler(rt::stage());
    putGrid("AntiAddictionSystem_AntiAddictionConfig", {"ID", "Total_Time", "Broadcasting_Interval"},
            {{1, 200'000, 60'000}});
    putGrid("AntiAddictionSystem_AntiAddiction_Broadcasting", {"ID", "Broadcasting_Time", "Broadcasting"},
            {{1, 100'000, "first"}, {2, 100'500, "same second"}, {3, 105'000, "too soon"}, {4, 115'000, "last"}});
    rt::facade().observe(MainType::ANTI_ADDICTION_DATA,
                         {this, [this](const rt::Notification& note) { warnings.push_back(note.body.text()); }});
  }

  const rt::Ref<main::AntiAddiction> count = rt::make<main::AntiAddiction>();
  std::vector<std::string> warnings;
};

TEST_F(AntiAddictionTest, WarnsAtTheTablesTimesAndThenKeepsQuietForAWhile) {
  count->start(98);
  advance(30s);
  EXPECT_THAT(warnings, ElementsAre("first", "last"));
}

TEST_F(AntiAddictionTest, PastTheTotalTimeRepeatsTheLastWarningOnOneTimer) {
  count->start(500);
  advance(59s);
  EXPECT_TRUE(warnings.empty());
  count->start(600);
  advance(62s);
  EXPECT_THAT(warnings, ElementsAre("last", "last"));
}

TEST_F(AntiAddictionTest, LeavesAnExemptCharacterAlone) {
  count->start(main::AntiAddiction::kExempt);
  advance(120s);
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace kesra::test
