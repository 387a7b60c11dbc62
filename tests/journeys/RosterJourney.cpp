#include "data/model/goods/GoodsVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/tips/TipDataVO.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"

namespace kesra::test {
namespace {

using sandbox::Player;

constexpr int kRosterUse = 10043, kRosterWalk = 10276, kRosterDismiss = 10168, kRosterDetail = 10165;
constexpr int kRosterList = 10166;
constexpr int kRosterPotion = 2201, kRosterLog = 2202;
constexpr int kRosterFirstPartner = 5001;

/// The shown icon of a stack of that item, the one drawn last.
rt::Ref<rt::Node> rosterItemIcon(int itemId, const rt::Ref<rt::Container>& under = rt::stage()) {
  for (int i = under->numChildren() - 1; i >= 0; --i) {
    const auto child = under->getChildAt(i);
    if (!child->visible()) continue;
    const auto graph = child.as<Graph>();
    if (const auto tip = graph ? graph->obj().as<TipDataVO>() : nullptr) {
      if (const auto goods = tip->data.as<GoodDataVO>(); goods && goods->itemID == itemId) return child;
    }
    if (const auto inner = child.as<rt::Container>()) {
      if (const auto found = rosterItemIcon(itemId, inner)) return found;
    }
  }
  return nullptr;
}

/// The veteran's roster: the captain, then the line-up 铁锚巴洛, 红雀米娅, 船医露珂, 火药桶托比, then 老舵手葛恩.
class RosterJourney : public BothBuildsJourney {
 protected:
  /// By the menu's partner button on the touch builds; the mouse build's bar has no room for it, so there the bag's
  /// partner item leads to the roster.
  void openRoster() {
    server.prepare([](Player& p) {
      auto& character = p.state<sandbox::Character>();
      character.addItem(kRosterPotion, 8);
      character.addItem(kRosterLog, 2);
    });
    player.logIn(GetParam());
    heard->listen({"OpenRank", "SHOW_EQUIP_UP", "InitPartnerSkillWnd", "InitInheritWnd", "show"});
    if (isTouch()) {
      player.click("companionSp.companion");
    } else {
      player.click("mybagSp.mybag");
      player.waitFor("mybag.close_1");
      player.wait(500ms);
      for (const auto& tab : player.findAll("baglabel.labelbtn")) {
        player.click(tab);
        player.wait(300ms);
        if (rosterItemIcon(kRosterPotion)) break;
      }
      player.click(rosterItemIcon(kRosterPotion));
      player.click("menuLKBTN");
    }
    player.waitFor("myxinfobg.close");
    player.wait(1s);
  }

  /// The k-th partner of the list: a label on the mouse build, a cell of the list on the touch builds.
  void choose(int k) {
    if (isTouch()) {
      auto cells = player.findAll("labelpartner.package");
      std::erase_if(cells, [](const auto& cell) { return !cell->visible() || !cell->parent(); });
      std::ranges::stable_sort(cells, {}, [](const auto& cell) { return cell->localToGlobal({0, 0}).y; });
      player.click(cells.at(k));
    } else {
      player.click(player.findAll("labelpartner.package").at(k));
    }
    player.wait(500ms);
  }

  std::string text(std::string_view key) { return player.waitFor(key).cast<rt::TextBox>()->text(); }
  static int held(int itemId) { return GoodsVO::getInstance()->numberById(itemId); }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_P(RosterJourney, TheMenuOpensTheRosterAtTheCaptain) {
  openRoster();
  EXPECT_EQ(text("infopartner.level"), "80");
  EXPECT_FALSE(player.sees("infopartner.layoff")) << "the captain stays";
  screenshot("roster");
  choose(1);
  EXPECT_TRUE(player.sees("infopartner.layoff"));
  EXPECT_EQ(text("infopartner.level"), "78");
  screenshot("roster-partner");
  player.click("myxinfobg.close");
  player.waitUntilGone("myxinfobg.close");
  EXPECT_EQ(heard->count("OpenRank"), 1u);
}

TEST_P(RosterJourney, AnExperienceItemRaisesThePartner) {
  openRoster();
  choose(5);  // 老舵手葛恩, of level 70
  const int before = held(kRosterPotion);
  player.click(rosterItemIcon(kRosterPotion));
  player.waitFor("trueBTN");
  player.click("maxBTN");
  player.click("trueBTN");
  player.waitForText("获得经验：4000");
  const auto asked = server.received(kRosterUse);
  EXPECT_THAT(asked, Words(0, Player::kCharacterId, Player::kCharacterId, kRosterFirstPartner + 5, testing::_,
                           kRosterPotion, before));
  EXPECT_EQ(held(kRosterPotion), 0);
  screenshot("roster-experience");
}

PLAY_IN_BOTH_BUILDS(RosterJourney);

}  // namespace
}  // namespace kesra::test
