/*
 * Checks which ranking lists RankWin offers, given the switches in the config sheet and the
 * running times kept in the role. The fixture anchors the server clock and stores the role before
 * any list is asked for, since both are looked up from shared state.
 */
#include "data/model/ModelLocator.h"
#include "data/model/ServerClock.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "modules/rank/view/RankWin.h"
#include "support/AppTest.h"
#include "support/Tables.h"

namespace kesra::test {
namespace {

using rank::RankWin;
using testing::ElementsAre;

constexpr double kNow = 1'700'000'000'000;

class RankListsTest : public AppTest {
 protected:
  RankListsTest() {
    anchorServerClock(kNow);
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, role_);
  }

  // Each pair is an activity id and its switch, where 0 turns the list off.
  void offer(const std::vector<std::pair<int, int>>& idsAndSwitches) {
    std::vector<rt::ValueMap> rows;
    for (const auto& [id, on] : idsAndSwitches) rows.push_back({{"Activity_Id", id}, {"Rank_Switch", on}});
    putSheet("Activity_RankingListConfig", {"Activity_Id"}, rows);
  }

  static std::vector<int> shownIds() {
    std::vector<int> ids;
    for (const rt::Value& row : RankWin::shownLists()) ids.push_back(rt::toInt(row["Activity_Id"]));
    return ids;
  }

  // Kept by the fixture so that a test can change the activity times after the role has been
  // stored.
  rt::Ref<CMD_MSG_ROLE_DATA> role_ = rt::make<CMD_MSG_ROLE_DATA>();
};

TEST_F(RankListsTest, TheSwitchedOnListsComeInTheOrderOfTheirIds) {
  offer({{210, 1}, {139, 1}, {141, 0}, {138, 1}, {175, 1}});
  // 141 is switched off; 175 is no list that a reply would come for.
  EXPECT_THAT(shownIds(), ElementsAre(138, 139, 210));
}

// Both ends count, so a period of the single instant kNow is shown, while one starting a
// millisecond later is not. A period of kNoTime at both ends sets no limit.
TEST_F(RankListsTest, AListIsOfferedWhileItsActivityRunsBothEndsIncluded) {
  const struct {
    Period running;
    bool shown;
  } cases[] = {
      {{kNow - 1000, kNow + 1000}, true}, {{kNow, kNow}, true},       {{kNow + 1, kNow + 1000}, false},
      {{kNow - 1000, kNow - 1}, false},   {{kNoTime, kNoTime}, true},
  };
  offer({{140, 1}});
  for (const auto& each : cases) {
    role_->setActivityTimes(140, each.running, {});
    EXPECT_EQ(shownIds().size(), each.shown ? 1u : 0u) << each.running.start - kNow << " " << each.running.end - kNow;
  }
}

}  // namespace
}  // namespace kesra::test
