#include "FoldedMenu.h"
#include "data/model/MainType.h"
#include "data/model/rank/RankRecords.h"
#include "data/model/tips/TipDataVO.h"
#include "engine/display/Graph.h"
#include "runtime/mvc/Notification.h"
#include "sandbox/server/features/Events.h"
#include "support/driver/BothBuildsJourney.h"
#include "ui/list/ListPanel.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kConsumeListRequest = 10153;
constexpr std::int64_t kConsumeDayMs = 86'400'000;

class ConsumeRankJourney : public BothBuildsJourney {
 protected:
  void openConsumption(rt::Size screen = {1250, 650}) {
    server.prepare([](Player& player) {
      const std::int64_t now = player.nowMs();
      player.state<sandbox::Events>().times[170] = {now - kConsumeDayMs, now + 2 * kConsumeDayMs, now, now};
    });
    player.logIn(GetParam(), screen);
    clickInSecondBar(player, isTouch(), "CashRankSP.CashRank");
  }

  /// The scrolling list of the places.
  rt::Ref<ListPanel> placesList() {
    for (const auto& child : player.find("right.neirong").cast<rt::Container>()->children()) {
      if (const auto found = child.as<ListPanel>()) return found;
    }
    return nullptr;
  }
};

// On the large screen the showcase's slots are drawn larger, and the partners' portraits grow with them.
TEST_P(ConsumeRankJourney, TheShowcasesPortraitsFillTheirSlotsOnTheLargeScreen) {
  openConsumption({1920, 1080});
  player.waitForText("海鸥薇拉1");
  player.waitUntil("the portraits", [&] {
    const auto holder = player.find("right.kuang.kuangBlank").cast<rt::Container>();
    return holder && holder->numChildren() > 0 && holder->getChildAt(0)->width() > 0;
  });
  for (const auto& holder : player.findAll("right.kuang.kuangBlank")) {
    const rt::Rect slot = holder->parent()->getChildByName("frame")->globalBounds();
    const rt::Rect portrait = holder->globalBounds();
    EXPECT_GE(portrait.width, slot.width * 0.6) << "a portrait " << portrait.width << " wide in a slot " << slot.width;
    EXPECT_TRUE(slot.contains(portrait)) << "at " << portrait.x << "," << portrait.y;
  }
}

TEST_P(ConsumeRankJourney, TheRunningActivitysPlacesTheTimeAndTheShowcase) {
  openConsumption();
  player.waitForText("海鸥薇拉1");
  EXPECT_THAT(server.received(kConsumeListRequest), Words(0, 0, 170, 0, 0));
  EXPECT_TRUE(player.seesText("铁锚巴洛")) << "the first place's partners";
  EXPECT_TRUE(player.seesText("红雀米娅"));
  EXPECT_FALSE(player.seesText("船医露珂")) << "two at most";
  player.waitUntil("the countdown", [&] { return player.textOf("left.timeCount").find(':') != std::string::npos; });
  player.wait(std::chrono::milliseconds(800));
  // The tab's column is not left bare below the time: what the places are played for stands there.
  const rt::Rect column = player.find("left.column")->globalBounds();
  const double timeBottom = player.find("left.timeCount")->globalBounds().bottom();
  for (const char* art : {"left.coins", "left.chest"}) {
    const rt::Rect shown = player.find(art)->globalBounds();
    EXPECT_TRUE(column.contains(shown)) << art;
    EXPECT_GT(shown.y, timeBottom) << art;
  }
  EXPECT_GT(player.find("left.chest")->globalBounds().bottom(), column.y + column.height * 0.75);
  screenshot("consume-rank");

  const auto asked = server.countReceived(kConsumeListRequest);
  player.click("left.ALLleftbtn.leftbtn");
  player.waitUntil("asked again", [&] { return server.countReceived(kConsumeListRequest) == asked + 1; });

  const rt::Point placed = player.find("close")->localToGlobal({0, 0});
  rt::sendNotification(MainType::HIDE, {}, MainType::CONSUME_RANK);
  player.waitUntilGone("left.timeCount");

  // Opened again, with its list built, the window is centred by the size it had when it was built.
  clickInSecondBar(player, isTouch(), "CashRankSP.CashRank");
  player.waitForText("海鸥薇拉1");
  const rt::Point again = player.find("close")->localToGlobal({0, 0});
  EXPECT_EQ(again.x, placed.x);
  EXPECT_EQ(again.y, placed.y);
}

/// The list ends on its last whole row, at rest and after a drag: the next row's rim, which overlaps it, shows no
/// sliver along the view's foot.
TEST_P(ConsumeRankJourney, TheListShowsOnlyWholeRows) {
  openConsumption({960, 640});
  player.waitForText("海鸥薇拉1");
  player.wait(1s);
  const rt::Ref<ListPanel> list = placesList();
  ASSERT_TRUE(list);
  const auto expectWholeRows = [&](const std::string& when) {
    const rt::Point corner = list->localToGlobal({0, 0});
    const rt::Rect view{corner.x, corner.y, list->width(), list->height()};
    int whole = 0;
    for (const auto& cell : list->getCurrentShowItem()) {
      if (!cell->visible()) continue;
      const rt::Rect row = cell->globalBounds();
      // A list rests a pixel into its rows, as every list does.
      EXPECT_TRUE(row.y >= view.y - 1.5 && row.bottom() <= view.bottom() + 0.5)
          << when << ": a row from " << row.y << " to " << row.bottom() << " in the view from " << view.y << " to "
          << view.bottom();
      ++whole;
    }
    EXPECT_EQ(whole, isTouch() ? 7 : 6) << when;
  };
  expectWholeRows("at rest");
  if (!isTouch()) return;
  const rt::Point middle = list->globalBounds().center();
  player.dragFrom(middle, {middle.x, middle.y - 130});
  player.wait(2s);
  expectWholeRows("dragged");
}

/// The list holds the places that the ranking rewards, the first twenty that its description names: each row's chest
/// holds that place's reward, and no row below them shows a chest with nothing in it.
TEST_P(ConsumeRankJourney, EveryListedPlaceHasItsReward) {
  openConsumption();
  player.waitForText("海鸥薇拉1");
  EXPECT_TRUE(player.seesText("前二十名"));
  const rt::Ref<ListPanel> list = placesList();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->length(), 20);
  for (const auto& cell : list->getAllItem()) {
    const auto row = cell->getData().as<RankRow>();
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->bonus.empty()) << "the chest of place " << row->rank;
  }
}

/// The other two rankings have their own button, description, places, showcase and rewards in the same window.
TEST_P(ConsumeRankJourney, EachRankingShowsItsOwnListAndRewards) {
  const struct {
    int activity;
    const char* button;
    const char* description;
    const char* first;
    const char* partners[2];
  } rankings[] = {
      {211, "SecondCashRankSP.SecondCashRank", "消费排行：", "浪里白条1", {"老舵手葛恩", "银鸥薇拉"}},
      {219, "ThirdCashRankSP.SecondCashRank", "豪客排行：", "风暴1", {"独眼卡戎", "海歌塞琳"}},
  };
  for (const auto& ranking : rankings) {
    SCOPED_TRACE(ranking.activity);
    restart();
    server.prepare([&](Player& player) {
      const std::int64_t now = player.nowMs();
      player.state<sandbox::Events>().times[ranking.activity] = {now - kConsumeDayMs, now + 2 * kConsumeDayMs, now,
                                                                 now};
    });
    player.logIn(GetParam());
    clickInSecondBar(player, isTouch(), ranking.button);
    player.waitForText(ranking.first);
    EXPECT_THAT(server.received(kConsumeListRequest), Words(0, 0, ranking.activity, 0, 0));
    EXPECT_FALSE(player.seesText("海鸥薇拉1")) << "not the first ranking's list";
    EXPECT_TRUE(player.seesText(ranking.description));
    for (const char* partner : ranking.partners) EXPECT_TRUE(player.seesText(partner)) << partner;
    int rewarded = 0;
    for (const auto& box : player.findAll("box")) {
      const auto tip = box.cast<Graph>() ? box.cast<Graph>()->obj().as<TipDataVO>() : nullptr;
      if (!tip) continue;
      const auto lines = tip->data.as<SimpleTipsVO>()->arr;
      ASSERT_FALSE(lines.empty());
      EXPECT_NE(lines.front().find("金币"), std::string::npos) << lines.front();
      // Every part of a reward has its name: no separator stands alone.
      EXPECT_NE(lines.front().front(), ',') << lines.front();
      EXPECT_EQ(lines.front().find(",,"), std::string::npos) << lines.front();
      ++rewarded;
    }
    EXPECT_GE(rewarded, 5) << "every shown place has its reward";
  }
}

}  // namespace

PLAY_IN_BOTH_BUILDS(ConsumeRankJourney);

}  // namespace kesra::test
