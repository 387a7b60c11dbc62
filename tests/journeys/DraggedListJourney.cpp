#include <chrono>
#include <cmath>
#include <functional>
#include <string>

#include "FoldedMenu.h"
#include "engine/display/ScrollBar.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Tasks.h"
#include "support/driver/BothBuildsJourney.h"
#include "ui/list/ListPanel.h"

namespace kesra::test {
namespace {

using namespace std::chrono_literals;
using sandbox::Player;

struct ListedWindow {
  const char* name;
  /// From the town to the window, its list filled.
  std::function<void(Driver&, bool touch)> open;
  /// A widget that each row of the list shows, or the list's container.
  const char* row;
};

class DraggedListJourney : public BothBuildsJourney {
 protected:
  /// The nearest list that holds a shown widget of that name, or the list in it.
  rt::Ref<ListPanel> listHolding(std::string_view key) const {
    for (const auto& node : player.findAll(key)) {
      if (const auto group = node.as<rt::Container>()) {
        for (int i = 0; i < group->numChildren(); ++i) {
          if (const auto list = group->getChildAt(i).as<ListPanel>()) return list;
        }
      }
      for (auto above = node->parent(); above; above = above->parent()) {
        if (const auto list = above.as<ListPanel>()) return list;
      }
    }
    return {};
  }

  /// Logs in at that size, with the chain under way and its event running, and opens the window: its list.
  rt::Ref<ListPanel> openAt(const ListedWindow& window, rt::Size screen) {
    server.prepare([](Player& player) {
      const std::int64_t now = player.nowMs(), day = 86'400'000;
      player.state<sandbox::Events>().times[170] = {now - day, now + 2 * day, now, now};
      player.state<sandbox::Tasks>().putTheChainUnderWay();
    });
    player.logIn(GetParam(), screen);
    window.open(player, isTouch());
    player.wait(1200ms);
    return listHolding(window.row);
  }

  /// Runs the check on the list of each window at each screen size, a fresh client for each.
  void onEveryList(const std::function<void(const rt::Ref<ListPanel>&)>& check);
};

const ListedWindow kWindows[] = {
    {"rankings",
     [](Driver& player, bool touch) {
       clickInSecondBar(player, touch, "RankSP.Rank");
       player.waitForText("海鸥薇拉1");
     },
     "PlayName"},
    {"consumption ranking",
     [](Driver& player, bool touch) {
       clickInSecondBar(player, touch, "CashRankSP.CashRank");
       player.waitForText("海鸥薇拉1");
     },
     "PlayName"},
    {"vip board",
     [](Driver& player, bool) {
       player.click("playerHead.playerVIP.vipBtn");
       player.waitForText("VIP 5");
     },
     "nameText"},
    {"mission chain",
     [](Driver& player, bool touch) {
       player.waitForText("强化一次武器");
       if (!touch) player.click("minbtn");
       player.click("RightBtnicon");
       player.waitFor("Bouns.Receivedbtn");
     },
     "labenButten"},
};

void DraggedListJourney::onEveryList(const std::function<void(const rt::Ref<ListPanel>&)>& check) {
  bool first = true;
  for (const ListedWindow& window : kWindows) {
    for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
      SCOPED_TRACE(std::string(window.name) + " at " + std::to_string(screen.width));
      if (!first) restart();
      first = false;
      const auto list = openAt(window, screen);
      ASSERT_TRUE(list);
      check(list);
    }
  }
}

TEST_P(DraggedListJourney, EachListComesToRestOnAWholeRow) {
  onEveryList([&](const rt::Ref<ListPanel>& list) {
    const auto& cells = list->getAllItem();
    ASSERT_GE(cells.size(), 2U);
    const double pitch = std::floor(cells[1]->y() - cells[0]->y());
    ASSERT_GT(pitch, 0);
    // Half a row and a little more, well short of the end: the list rests on the next row.
    ASSERT_GT(list->getScrollbar()->maximum(), pitch * 2) << "too few rows to drag";
    const rt::Rect view = list->getBounds(rt::stage());
    const double middle = view.x + view.width / 2, from = view.y + view.height * 0.8;
    player.dragFrom({middle, from}, {middle, from - pitch * 0.6});
    player.wait(2s);
    const double rest = list->getScrollbar()->value();
    EXPECT_NEAR(std::remainder(rest, pitch), 0, 1.5) << "at " << rest << " with rows " << pitch;
    EXPECT_GE(rest, pitch - 1.5) << "the drag moved the list";
  });
}

// A list that rests on whole rows still comes to rest at its very end when dragged there, its last row whole, not
// snapped back a part of a row short of it.
TEST_P(DraggedListJourney, EachListDraggedToItsEndShowsItsLastRowWhole) {
  onEveryList([&](const rt::Ref<ListPanel>& list) {
    const auto bar = list->getScrollbar();
    ASSERT_GT(bar->maximum(), 0) << "too few rows to drag";
    const rt::Rect view = list->getBounds(rt::stage());
    const double middle = view.x + view.width / 2;
    for (int drag = 0; drag < 8 && bar->value() < bar->maximum() - 1; ++drag) {
      player.dragFrom({middle, view.y + view.height * 0.9}, {middle, view.y + view.height * 0.1});
      player.wait(2s);
    }
    EXPECT_NEAR(bar->value(), bar->maximum(), 1) << "the list rests at its end, not short of it";
  });
}

// The formation's partner list is as high as no whole number of rows, so it is left unsnapped: a list dragged to its
// end shows its last partner as far as it goes. (The mouse build shows the partners in pages of fixed cells, not in a
// list.)
TEST_P(DraggedListJourney, TheFormationsLastPartnerCanBeDraggedWholeIntoView) {
  if (!isTouch()) GTEST_SKIP() << "the mouse build pages its partners";
  bool first = true;
  for (const rt::Size screen : {rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE("at " + std::to_string(screen.width));
    if (!first) restart();
    first = false;
    player.logIn(GetParam(), screen);
    clickInMainBar(player, true, "lineupSp.lineup");
    player.waitFor("mybag.centre");
    player.wait(1200ms);
    const auto list = listHolding("inBattle");
    ASSERT_TRUE(list);
    const auto& cells = list->getAllItem();
    ASSERT_GE(cells.size(), 5U) << "too few partners to drag";
    const rt::Rect view = list->getBounds(rt::stage());
    const double middle = view.x + view.width / 2;
    for (int drag = 0; drag < 6; ++drag) {
      player.dragFrom({middle, view.y + view.height * 0.9}, {middle, view.y + view.height * 0.1});
      player.wait(1s);
    }
    const auto bar = list->getScrollbar();
    EXPECT_NEAR(bar->value(), bar->maximum(), 1) << "the list rests at its end, not a row short of it";
  }
}

}  // namespace

PLAY_IN_BOTH_BUILDS(DraggedListJourney);

}  // namespace kesra::test
