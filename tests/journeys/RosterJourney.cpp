/*
 * Plays the partner roster in both builds, the player's own window as well as the one opened from
 * a stroller's card in town, and checks what it shows, sends and refuses. The fixture's openers
 * work in a fixed order: state on the sandbox server, login, listening for notifications, then the
 * clicks, which differ between touch and mouse. A case then chooses a partner by his place in the
 * list and reads labels by key. It compares them with the client's data, with drawn bounds and
 * with the words the server received. Cases that need an odd reply replace the next one before the
 * click that asks for it, or push one without any request.
 */
#include <fmt/format.h>

#include <limits>
#include <map>
#include <vector>

#include "Places.h"
#include "data/model/MainType.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/partner/LayOut.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/tips/TipDataVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/Texture.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Notification.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Town.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "support/layout/LayoutCheck.h"
#include "ui/utils/PlayerSwitches.h"
#include "ui/win/AlertBox.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/actor/BaseRole.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/OtherPlayer.h"
#include "world/screen/BtnStateVO.h"

namespace kesra::test {
namespace {

using sandbox::Body;
using sandbox::Player;

// Ids of requests. The replies pushed by hand below carry the request's id plus 10000: 20043
// belongs to kRosterUse, and kRosterWalk + 10000 brings a new look.
constexpr int kRosterUse = 10043, kRosterWalk = 10276, kRosterDismiss = 10168, kRosterDetail = 10165;
constexpr int kRosterList = 10166;
constexpr int kRosterPotion = 2201, kRosterLog = 2202;
// Added to a place in the veteran's list it gives the partner's id: place 5, 老舵手葛恩, is 5006 in the
// requests below.
constexpr int kRosterFirstPartner = 5001;

/// The shown icon of a stack of that item, the one drawn last.
rt::Ref<rt::Node> rosterItemIcon(int itemId, const rt::Ref<rt::Container>& under = rt::stage()) {
  // Goes from the last child to the first and into each container before its earlier siblings. A
  // hidden node is passed over with all that it holds. With no match anywhere the result is null,
  // which several cases use as the sign that the item isn't shown.
  for (int i = under->numChildren() - 1; i >= 0; --i) {
    const auto child = under->getChildAt(i);
    if (!child->visible()) continue;
    const auto graph = child.as<Graph>();
    // A node that is no Graph, or one without an item's tip, is not a match itself but may still
    // hold one, so the search goes on into it below.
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
    // The items are needed for more than the shelf: the mouse build's way to the roster leads over
    // the potion's icon in the bag.
    giveItems();
    player.logIn(GetParam());
    // Listening starts before the window opens, so that the OpenRank of this very opening is
    // counted.
    heard->listen({"OpenRank", "SHOW_EQUIP_UP", "InitPartnerSkillWnd", "InitInheritWnd", "show", "scene_register"});
    openRosterAgain();
  }

  /// A stroller's card in a quiet town, and its partners button.
  void openStrollersRoster(const sandbox::Stroller& stroller, rt::Size screen = {1250, 650}) {
    server.prepare([](Player& visitor) { visitor.state<sandbox::Town>().isLively = false; });
    player.logIn(GetParam(), screen);
    // A restart ends what listened before it.
    if (heard) heard->listen({"OpenRank"});
    // Other players are switched to visible before the stroller is pushed, since the click below
    // needs him on the scene.
    PlayerSwitches::setHidesOtherPlayers(false);
    BtnStateVO::setHIDEBTNSATE(1);
    SceneUtils::sceneRole()->startOSD();
    pushStrollers(server.player(), {stroller});
    player.wait(300ms);
    if (player.sees("max.minbtn")) player.click("max.minbtn");
    player.click(SceneUtils::sceneRole()->searchOtherPlayer(stroller.id));
    player.click("otherPL.lookData");
    player.waitFor("otherPLBG.close");
  }

  /// Once more after a close, by the same way.
  void openRosterAgain() {
    if (isTouch()) {
      player.click("companionSp.companion");
    } else {
      player.click("mybagSp.mybag");
      player.waitFor("mybag.close_1");
      player.wait(500ms);
      // No tab is presumed to hold the potion. Each is opened in turn until its icon shows, and
      // that tab stays open for the click that follows.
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

  void giveItems() {
    // Takes effect through the server's state, so it is called ahead of the login in the cases
    // that need the items.
    server.prepare([](Player& p) {
      auto& character = p.state<sandbox::Character>();
      character.addItem(kRosterPotion, 8);
      character.addItem(kRosterLog, 2);
    });
  }

  /// The k-th partner of the list: a label on the mouse build, a cell of the list on the touch builds.
  void choose(int k) { choosePartner(player, isTouch(), k); }

  // Waits until the label is there, not until its text changes. After a click whose answer takes
  // time, the caller has to wait before it reads.
  std::string text(std::string_view key) { return player.waitFor(key).cast<rt::TextBox>()->text(); }
  // Counts in the client's bag and not in the sandbox's, so it tells whether a reply has been
  // taken in.
  static int held(int itemId) { return GoodsVO::getInstance()->numberById(itemId); }

  // The fixture is built anew for each case, so the counts start from nothing each time.
  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_P(RosterJourney, TheMenuOpensTheRosterAtTheCaptain) {
  openRoster();
  EXPECT_GT(role()->fightTotal(), 0) << "the line-up's power is there from the start";
  EXPECT_EQ(text("infopartner.level"), "80");
  EXPECT_FALSE(player.sees("infopartner.layoff")) << "the captain stays";
  screenshot("roster");
  choose(1);
  EXPECT_TRUE(player.sees("infopartner.layoff"));
  EXPECT_EQ(text("infopartner.level"), "78");
  EXPECT_FALSE(player.sees("infopartner.compLevelup")) << "the top rank asks for orange favour, which he lacks";
  screenshot("roster-partner");
  choose(5);  // 老舵手葛恩 reaches his next rank's level and favour
  // The reference is kept over the next choice, so the same clip can be watched both while it
  // plays and after the roster has moved to a partner who isn't ready.
  const auto readiness = player.waitFor("infopartner.compLevelup").cast<MovieClip>();
  const int frame = readiness->currentFrame();
  player.wait(200ms);
  EXPECT_NE(readiness->currentFrame(), frame) << "the readiness plays on the clock";
  choose(1);
  const int stopped = readiness->currentFrame();
  player.wait(200ms);
  EXPECT_EQ(readiness->currentFrame(), stopped) << "and leaves it";
  // The touch build has the figures on a tab of their own and gives the tip on a long press, so
  // the text is looked for before the finger is lifted. The mouse build gives it on hover.
  if (isTouch()) {
    player.click("infopartner.comDataBtn");
    player.press("infopartner.fightcapacity");
    player.wait(600ms);
    EXPECT_TRUE(player.seesText("物理攻击："));
    player.release();
  } else {
    player.hover("infopartner.fightcapacity");
    player.waitForText("物理攻击：");
  }
  screenshot("roster-power-tip");
  // The tip hangs on the Graph that is the parent of the value's label, hence the one step up from
  // the key.
  const auto figureTip = [&](std::string_view key) {
    const auto area = player.waitFor(key)->parent().as<Graph>();
    return area->obj().as<TipDataVO>()->data.as<SimpleTipsVO>();
  };
  EXPECT_EQ(figureTip("infopartner.fightcapacity")->tipsWidth, 140) << "the power tip keeps its width";
  EXPECT_EQ(figureTip("infopartner.life")->tipsWidth, 0) << "the others fit their lines";
  player.click("myxinfobg.close");
  player.waitUntilGone("myxinfobg.close");
  EXPECT_EQ(heard->count("OpenRank"), 1u);
}

TEST_P(RosterJourney, APressOnALabelsLineUpMarkChoosesItsPartner) {
  openRoster();
  if (isTouch()) return;  // a touch cell's mark lies inside the cell, which takes the tap
  std::vector<rt::Ref<rt::Node>> marks;
  // Labels of partners outside the line-up may carry a hidden mark, so only the visible ones are
  // kept.
  for (const auto& mark : player.findAll("labelpartner.inBattle")) {
    if (mark->visible()) marks.push_back(mark);
  }
  ASSERT_GE(marks.size(), 2u) << "the line-up's marks";
  // The captain's mark comes first, so marks[1] belongs to the partner at place 1, whose level is
  // 78.
  const rt::Rect mark = marks[1]->globalBounds();
  // Pressed by position and not by naming the label, so that the press has to find its way from
  // the mark to the label by itself.
  player.clickAt({mark.x + mark.width / 2, mark.y + mark.height / 2});
  player.wait(300ms);
  EXPECT_EQ(text("infopartner.level"), "78") << "铁锚巴洛 chosen";
}

TEST_P(RosterJourney, ALargeScreenShowsTheLevelAboveTheFigureAndTheItemsCounts) {
  giveItems();
  player.logIn(GetParam(), {1920, 1080});
  goTo(player, isTouch(), Place::Roster);
  player.waitFor("myxinfobg.close");
  player.wait(1s);
  expectOnStage("baGround", {1920, 1080});
  const rt::Rect figure = player.find("infopartner.aniGraph")->globalBounds();
  EXPECT_FALSE(figure.intersects(player.find("infopartner.level")->globalBounds())) << "the hat leaves the level free";
  const rt::Rect shelf = player.find("itemTools.itembox.shelf")->globalBounds();
  std::vector<std::string> counts;
  for (const auto& node : search::shownFrom(player.find("itemTools.itembox"))) {
    const auto count = node.as<rt::TextBox>();
    // The page number is a text box in the same part of the window but counts no item.
    if (!count || count->name() == "page") continue;
    counts.push_back(count->text());
    EXPECT_TRUE(shelf.contains(count->globalBounds())) << count->text();
  }
  // Only a superset is asked for, since other items have counts of their own here.
  EXPECT_THAT(counts, testing::IsSupersetOf({"8", "2"})) << "the potions' and the logs' counts";
  // The doubled icons stand across the middle of their cells, not in their upper left corners.
  std::vector<std::pair<rt::Rect, rt::Ref<rt::Node>>> icons;
  for (const auto& node : search::shownFrom(player.find("itemTools.itembox"))) {
    const auto holder = node.as<kesra::Graph>();
    if (holder && holder->obj().as<TipDataVO>()) icons.emplace_back(holder->globalBounds(), holder->parent()->parent());
  }
  ASSERT_EQ(icons.size(), 3u) << "the log, the potions and the book";
  // A cell's bounds grow with what sticks out of it, so the narrowest of the three serves as the
  // plain cell's width. If they measure 100, 108 and 104, the icon of a cell starting at 200 is
  // expected round 250, whichever cell it is.
  double width = std::numeric_limits<double>::infinity();
  for (const auto& [icon, cell] : icons) width = std::min(width, cell->globalBounds().width);
  for (const auto& [icon, cell] : icons) {
    EXPECT_NEAR(icon.x + icon.width / 2, cell->globalBounds().x + width / 2, 6) << "not in the cell's corner";
  }
  screenshot("roster-large");
}

TEST_P(RosterJourney, ASmallScreenDrawsEachPieceOfEquipmentInItsOwnSlot) {
  player.logIn(GetParam(), {800, 480});
  goTo(player, isTouch(), Place::Roster);
  player.waitFor("myxinfobg.close");
  const auto pieces = [&] {
    std::vector<rt::Rect> drawn;
    for (const auto& slot : player.findAll("infopartner.package")) {
      const auto holder = slot.cast<rt::Container>();
      // A slot with no child, or with a picture that has no width yet, isn't counted, so the wait
      // below lasts until six pieces are really drawn.
      if (holder->numChildren() > 0 && holder->getChildAt(0)->width() > 0) {
        // Drawn in by one, so that slots whose edges merely touch don't count as overlapping.
        drawn.push_back(holder->getChildAt(0)->globalBounds().inflated(-1, -1));
      }
    }
    return drawn;
  };
  player.waitUntil("the captain's six pieces", [&] { return pieces().size() == 6; });
  const std::vector<rt::Rect> drawn = pieces();
  // Starting j after i compares each pair once: six pieces make 15 pairs.
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    for (std::size_t j = i + 1; j < drawn.size(); ++j) EXPECT_FALSE(drawn[i].intersects(drawn[j])) << i << " and " << j;
  }
}

// The glow and the counts keep one size on every screen, while the roster around them is drawn smaller.
TEST_P(RosterJourney, OnEveryScreenTheReadinessRingsItsButtonAndTheCountsStayInTheirCells) {
  giveItems();
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 540}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width != 800) restart();
    player.logIn(GetParam(), screen);
    goTo(player, isTouch(), Place::Roster);
    player.waitFor("myxinfobg.close");
    choose(5);  // 老舵手葛恩 reaches his next rank's level and favour
    const auto readiness = player.waitFor("infopartner.compLevelup");
    // The node is found before its frames have a size, and the bounds of a glow without width
    // would say nothing about the button.
    player.waitUntil("the glow's frames", [&] { return readiness->width() > 0; });
    const rt::Rect glow = readiness->globalBounds();
    const rt::Rect button = player.find("infopartner.lvstage")->globalBounds();
    EXPECT_TRUE(glow.contains(button));
    EXPECT_NEAR(glow.center().x, button.center().x, 2) << "centred across the button";
    EXPECT_NEAR(glow.center().y, button.center().y, 2) << "and down it";
    // The stacks are known by the amounts that giveItems hands out, 8 potions and 2 logs, so
    // exactly two labels have to match.
    player.waitUntil("the potions' and the logs' counts", [&] {
      int shown = 0;
      for (const auto& node : search::shownFrom(player.find("itemTools.itembox"))) {
        const auto count = node.as<rt::TextBox>();
        if (count && count->name() != "page" && (count->text() == "8" || count->text() == "2")) ++shown;
      }
      return shown == 2;
    });
    // A cell's bounds take in its count; an empty cell of the layout's shows the size of them all.
    const rt::Ref<rt::Node> empty = player.findAll("itembox.package").back();
    for (const auto& node : search::shownFrom(player.find("itemTools.itembox"))) {
      const auto count = node.as<rt::TextBox>();
      if (!count || count->name() == "page") continue;
      // Only the corner comes from the filled cell. Its size would grow along with a count that
      // stuck out, and the check would then pass whatever the count did.
      const rt::Point corner = count->parent()->parent()->globalBounds().topLeft();
      // The text box is drawn in by 2 on its way to the comparison, so that its margin doesn't
      // count as letters.
      const rt::Rect letters = count->globalBounds().inflated(-2, -2);
      EXPECT_LE(letters.right(), corner.x + empty->width()) << count->text() << " stands past its cell's edge";
      EXPECT_LE(letters.bottom(), corner.y + empty->height()) << count->text() << " stands past its cell's foot";
    }
  }
}

TEST_P(RosterJourney, AnotherPlayersRosterOnTheLargeScreenStandsClearOfTheStagesEdges) {
  openStrollersRoster({.id = 200002, .name = "浪里白条", .look = 1004, .quality = 3, .x = 600, .y = 950}, {1920, 1080});
  // The reply to 10186 carries the pieces of the partner on show, so this request marks that the
  // window has got as far as drawing him.
  player.waitUntil("the partner's pieces", [&] { return server.countReceived(10186) > 0; });
  player.wait(1s);
  const rt::Rect frame = player.find("otherPLBG.bg")->globalBounds();
  EXPECT_GE(frame.y, 40) << "clear of the stage's top";
  EXPECT_LE(frame.y + frame.height, 1080 - 40) << "and of its bottom";
  screenshot("roster-stroller-large");
}

/// Another player's roster stands in the middle of every screen by the frame it shows, in both builds, where the touch
/// builds once centred it by the player's own, wider frame and left the town bare on its right.
TEST_P(RosterJourney, AnotherPlayersRosterStandsInTheMiddleOfEveryScreen) {
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    if (screen.width != 800) restart();
    openStrollersRoster({.id = 200002, .name = "浪里白条", .look = 1004, .quality = 3, .x = 600, .y = 950}, screen);
    player.wait(600ms);
    const rt::Rect frame = player.find("otherPLBG.bg")->globalBounds();
    EXPECT_NEAR(frame.x + frame.width / 2, screen.width / 2, 2)
        << "the frame from " << frame.x << " to " << frame.right();
    EXPECT_NEAR(frame.y + frame.height / 2, screen.height / 2, 2);
    screenshot(fmt::format("roster-stroller-{}x{}", screen.width, screen.height));
  }
}

TEST_P(RosterJourney, TheFiguresTabLeavesTheCrewsCrestWhereTheItemsWere) {
  if (!isTouch()) GTEST_SKIP() << "the mouse build shows items and figures at once";
  openRoster();
  player.click("infopartner.comDataBtn");
  player.waitUntilGone("itembox.shelf");
  // Its board of wood, not bare parchment.
  EXPECT_GT(player.shareOf(player.find("itemTools.crest")->globalBounds(), 0xC99A5C, 24), 0.3);
}

TEST_P(RosterJourney, AnExperienceItemRaisesThePartner) {
  openRoster();
  choose(5);  // 老舵手葛恩, of level 70
  // Read before the use, because the request must name the whole stack: maxBTN chooses all 8
  // potions, and at 500 each they make the 4000 awaited below.
  const int before = held(kRosterPotion);
  player.click(rosterItemIcon(kRosterPotion));
  player.waitFor("trueBTN");
  player.click("maxBTN");
  player.click("trueBTN");
  player.waitForText("获得经验：4000");
  const auto asked = server.received(kRosterUse);
  // The wildcard stands where the stack's own record id goes, between the partner and the item.
  // The server gives that id out, so the case doesn't fix it.
  EXPECT_THAT(asked, Words(0, Player::kCharacterId, Player::kCharacterId, kRosterFirstPartner + 5, testing::_,
                           kRosterPotion, before));
  EXPECT_EQ(held(kRosterPotion), 0);
  player.wait(500ms);
  // Compared with the client's data and not with a fixed number: what is checked is that the
  // window was redrawn after the data changed.
  EXPECT_EQ(text("infopartner.level"), std::to_string(CompanionData::backCommonPartnerVO(kRosterFirstPartner + 5)->lv))
      << "the chosen partner is drawn again";
  screenshot("roster-experience");
}

/// The veteran's own 伙伴经验书: a use that the server refuses keeps it, and it can be tried again and raises the
/// partner then.
TEST_P(RosterJourney, AnExperienceBookRefusedIsKeptAndRaisesThePartnerWhenTriedAgain) {
  constexpr int kBook = 2109;
  openRoster();
  choose(1);  // 铁锚巴洛
  ASSERT_EQ(held(kBook), 1);
  // Only the next reply is replaced, so the second try further down is answered by the sandbox in
  // its usual way.
  server.replaceNextReply(kRosterUse, [](Player&, sandbox::Request& request) {
    request.skipHead();
    // Each read takes the next word, so the order counts. Declarators of one declaration are
    // evaluated from left to right, which the arguments of a call would not be.
    const int character = request.u32(), partner = request.u32(), record = request.u32(), item = request.u32();
    // The fifth word is the result: 1 makes the client treat the use as refused, while the
    // successful reply pushed in a later case has 0 in its place.
    request.reply(Player::head().u32(character, partner, record, item, 1));
  });
  player.click(rosterItemIcon(kBook));
  player.click(player.waitFor("trueBTN"));
  player.wait(500ms);
  EXPECT_EQ(server.countReceived(kRosterUse), 1);
  EXPECT_EQ(held(kBook), 1) << "refused, and kept";
  player.click(rosterItemIcon(kBook));
  player.click(player.waitFor("trueBTN"));
  player.waitForText("获得经验：1000");
  EXPECT_EQ(held(kBook), 0);
}

TEST_P(RosterJourney, TheTopRankIsReadyWithOrangeFavourWhateverThePlainFavour) {
  server.prepare([](Player& p) {
    auto& character = p.state<sandbox::Character>();
    // Plain favour is at nothing and orange favour at exactly the price, so the case also covers
    // the border: 300 must be enough for 300.
    character.favour = 0;
    character.orangeFavour = 300;
  });
  openRoster();
  choose(1);  // 铁锚巴洛, whose top rank costs 300 orange favour
  EXPECT_TRUE(player.sees("infopartner.compLevelup"));
  choose(5);  // 老舵手葛恩's next rank costs plain favour
  EXPECT_FALSE(player.sees("infopartner.compLevelup"));
}

TEST_P(RosterJourney, AnUnaffordableLookAsksAndThenRefuses) {
  // 老舵手葛恩's look costs 300 favour, so 100 falls short of it.
  server.prepare([](Player& p) { p.state<sandbox::Character>().favour = 100; });
  openRoster();
  choose(5);
  player.click("infopartner.ChangePartner");
  player.click(AlertBox::instance()->okBtn());
  player.waitForText("对不起，您的好感度不足，设置行走形象失败！");
  // The refusal comes from the client itself: even after the question is answered with yes, no
  // request may leave.
  EXPECT_EQ(server.countReceived(kRosterWalk), 0);
}

TEST_P(RosterJourney, TenPartnersTakeTwoPagesOrOneLongList) {
  server.prepare([](Player& p) {
    auto& character = p.state<sandbox::Character>();
    for (const int templateId : {1106, 1107, 1108, 1039}) {
      // Partners are added only until there are ten, so the length of the list doesn't depend on
      // how many the veteran has to begin with.
      if (character.partners.size() < 10) character.addPartner(p, templateId, 1);
    }
  });
  openRoster();
  if (isTouch()) {
    EXPECT_FALSE(player.sees("labelpartner.pageBox.spotpage"));
    auto cells = player.findAll("labelpartner.package");
    const auto first = cells.front();
    // Both ends of the drag are given in the first cell's own coordinates, 280 upwards from 300 to
    // 20, so the stretch is scaled together with the list.
    player.dragFrom(first->localToGlobal({80, 300}), first->localToGlobal({80, 20}));
    player.wait(1s);
    choose(7);
    EXPECT_EQ(text("infopartner.level"), "62");
    screenshot("roster-scrolled");
  } else {
    EXPECT_EQ(text("labelpartner.pageBox.spotpage"), "1/2");
    player.click("labelpartner.pageBox.nextPage");
    player.wait(500ms);
    EXPECT_EQ(text("labelpartner.pageBox.spotpage"), "2/2");
    EXPECT_EQ(text("infopartner.level"), "64") << "the page's first partner is chosen";
    // A further press on the last page must leave it at 2/2 and not count on.
    player.click("labelpartner.pageBox.nextPage");
    EXPECT_EQ(text("labelpartner.pageBox.spotpage"), "2/2");
    screenshot("roster-page-two");
  }
}

TEST_P(RosterJourney, TheWalkingImageIsBoughtAndItsPartnerStays) {
  openRoster();
  choose(5);  // 老舵手葛恩, whose look costs 300 favour
  player.click("infopartner.ChangePartner");
  player.click(AlertBox::instance()->okBtn());
  player.waitForText("您消耗了300点好感度");
  // The request names the look, 1103, and the partner whose look it is, 5006. The same 1103 then
  // has to appear as the role's image and on the figure in the scene.
  EXPECT_THAT(server.received(kRosterWalk), Words(0, 0, 1103, kRosterFirstPartner + 5));
  EXPECT_EQ(role()->imageID(), 1103);
  // 600 is what the veteran's 900 leave once the 300 are paid.
  EXPECT_EQ(role()->favour(), 600);
  const auto walker = SceneUtils::currentPlayer()->getPlayer().as<BaseRole>();
  ASSERT_TRUE(walker);
  EXPECT_EQ(walker->partnerID(), 1103) << "the scene walks with the new look";
  EXPECT_TRUE(player.waitFor("infopartner.ChangePartner").cast<Button>()->disabled());
  // The character now walks with this partner's look, and such a partner can't be dismissed: the
  // client says so and sends nothing.
  player.click("infopartner.layoff");
  player.waitForText("请先更换形象再解雇");
  EXPECT_EQ(server.countReceived(kRosterDismiss), 0);

  choose(4);  // 火药桶托比
  player.click("infopartner.layoff");
  player.waitForText("确定解雇");
  screenshot("roster-dismissal");
  // The partner asked about is kept in the shared LayOut instance; his quality is read from there
  // further down to work out the colour of his name.
  EXPECT_EQ(LayOut::getInstance()->personName, "火药桶托比");
  const auto question = player.find("tipContent").cast<rt::TextBox>();
  EXPECT_EQ(question->numLines(), 3) << "each break starts a line";
  EXPECT_LE(question->textHeight(), question->height()) << "the whole question shows";
  const rt::Point middle = question->parent()->globalBounds().center();
  // 625 and 325 are half of 1250 and 650, the size of the screen here.
  EXPECT_NEAR(middle.x, 625, 10) << "the question stands in the middle of the screen, over the roster";
  EXPECT_NEAR(middle.y, 325, 10);
  // The name in its quality colour reads on what lies behind the question, clear of its letters at its foot.
  const rt::Rect box = question->globalBounds();
  const std::uint32_t behind = player.pixelAt({box.x + 6, box.y + box.height - 6});
  const std::uint32_t name = XMLHelper::getColorByQualityByPartner(LayOut::getInstance()->personQuality);
  EXPECT_GE(layout::contrast(name, behind), 3) << std::hex << name << " on " << behind;
  // The button is looked up from the question's own text box, two parents up, so that a trueBTN of
  // another window can't be taken for it.
  player.click(player.find("tipContent")->parent()->parent().cast<rt::Container>()->getChildByName("trueBTN"));
  // Place 4 gives id 5005. The partner must leave the client's list, which happens only once the
  // server's answer has been taken in.
  player.waitUntil("the dismissal", [&] { return !CompanionData::getExItemBaseVOByID(kRosterFirstPartner + 4); });
  EXPECT_THAT(server.received(kRosterDismiss), Words(0, Player::kCharacterId, kRosterFirstPartner + 4));
  player.wait(500ms);
  EXPECT_EQ(text("infopartner.level"), "80") << "back at the captain";
}

TEST_P(RosterJourney, ThePartnersOfTheRechargesShowTheirWholeDetail) {
  // In place of the two who stand outside the line-up, 寒刃 and 赤鹫, whom the partner recharges give.
  server.prepare([](Player& p) {
    auto& character = p.state<sandbox::Character>();
    // Slot 0 marks a partner who stands outside the line-up, so those in it stay untouched.
    std::erase_if(character.partners, [](const auto& partner) { return partner.slot == 0; });
    for (const int given : {1022, 1045}) character.addPartner(p, given, 1);
  });
  openRoster();
  for (const int place : {6, 7}) {
    choose(place);
    if (isTouch()) player.click("infopartner.comDataBtn");
    EXPECT_NE(text("infopartner.agile"), "0") << "the partner's growth";
    if (isTouch()) player.click("infopartner.comDataBtn");
  }
}

/// The buttons under the partner stand side by side from the row's left end whichever of them show: all four for a
/// partner's figures, without 布阵 on the touch items tab, and without 升阶 and 传承 for the captain.
TEST_P(RosterJourney, TheButtonsUnderThePartnerLeaveNoGapAmongThem) {
  openRoster();
  // Lists only the buttons that show at the moment, so it is called afresh after each choice or
  // change of tab.
  const auto shownButtons = [&] {
    std::vector<rt::Rect> shown;
    for (const char* key : {"lvstage", "ChangePartner", "replskill", "inheritance"}) {
      const std::string name = std::string("infopartner.") + key;
      if (player.sees(name)) shown.push_back(player.find(name)->globalBounds());
    }
    // Sorted by the left edge, so that neighbours in the list are neighbours on the screen,
    // whatever the order of the keys above.
    std::ranges::sort(shown, {}, &rt::Rect::x);
    return shown;
  };
  choose(1);
  if (isTouch()) player.click("infopartner.comDataBtn");
  const auto all = shownButtons();
  ASSERT_EQ(all.size(), 4u) << "a partner's figures show every button of the row";
  // The full row is the yardstick for the later ones. With buttons 100 wide at 50 and 160, left is
  // 50 and the gap 10, so a row of three such buttons has to stand at 50, 160 and 270.
  const double left = all.front().x, gap = all[1].x - all.front().right();
  // An ASSERT in here leaves only the lambda: the case goes on to its next state and reports that
  // as well.
  const auto expectSideBySide = [&](const std::string& when, std::size_t count) {
    const auto shown = shownButtons();
    ASSERT_EQ(shown.size(), count) << when;
    EXPECT_NEAR(shown.front().x, left, 1) << when << ": the row starts with a gap";
    for (std::size_t i = 1; i < shown.size(); ++i) {
      EXPECT_NEAR(shown[i].x - shown[i - 1].right(), gap, 1) << when << ": a gap before button " << i;
    }
  };
  expectSideBySide("a partner's figures", 4);
  if (isTouch()) {
    player.click("infopartner.toolsBtn");
    expectSideBySide("a partner's items", 3);
  }
  // The captain has neither the rank-up nor the inheritance button, so two of the four remain and
  // must still begin at the same left end.
  choose(0);
  if (isTouch()) player.click("infopartner.comDataBtn");
  expectSideBySide("the captain's figures", 2);
  screenshot("roster-captains-buttons");
}

/// The experience items' caption over their shelf reads to its lighter strokes: the lightest tenth of its letters as
/// the picture draws them stands out from the shelf beside it by 3:1.
TEST_P(RosterJourney, TheExperienceItemsCaptionReadsOnItsShelfToItsLighterStrokes) {
  constexpr rt::Size kScreens[] = {{800, 480}, {1250, 650}, {1920, 1080}};
  onEachScreen(kScreens, [&](rt::Size screen) {
    giveItems();
    player.logIn(GetParam(), screen);
    openRosterAgain();
    player.wait(500ms);
    const auto caption = player.waitFor("itembox.caption").cast<Image>();
    // The letters are taken from the texture, where alpha tells them from their ground. The
    // shelf's colour is taken from the drawn screen further down.
    const auto drawn = caption->texture()->bitmapData();
    // The letters' solid pixels: their soft rim towards the shelf is no part of them.
    std::vector<std::uint32_t> fill;
    for (int y = 0; y < drawn->height(); ++y) {
      for (int x = 0; x < drawn->width(); ++x) {
        const std::uint32_t pixel = drawn->getPixel32(x, y);
        // The alpha is the top byte: 0xFFC08040 is kept as the colour 0xC08040, while 0x80C08040
        // belongs to the rim and is dropped.
        if (pixel >> 24 == 0xFF) fill.push_back(pixel & 0xFFFFFF);
      }
    }
    ASSERT_FALSE(fill.empty());
    // Of 200 pixels this is index 180, the darkest of the 20 lightest. Because the list isn't
    // empty, the index stays below its size and the iterator can be read.
    const auto lighter = fill.begin() + std::ptrdiff_t(fill.size() * 9 / 10);
    // Contrast with black grows with lightness, so it serves as the sort key. nth_element orders
    // only as far as needed: the pixel that belongs at this index lands there, with none lighter
    // before it.
    std::ranges::nth_element(fill, lighter, {}, [](std::uint32_t pixel) { return layout::contrast(pixel, 0); });
    std::map<std::uint32_t, int> counts;
    // The colour that occurs most often within the caption's bounds is taken for the shelf, as the
    // letters spread over many shades.
    for (const std::uint32_t pixel : player.pixelsIn(caption->globalBounds())) ++counts[pixel];
    const std::uint32_t shelf =
        std::ranges::max_element(counts, {}, [](const auto& seen) { return seen.second; })->first;
    EXPECT_GE(layout::contrast(*lighter, shelf), 3.0) << fmt::format(
        "\"经验道具\" at {}x{} shows in #{:06X} on #{:06X}", screen.width, screen.height, *lighter, shelf);
  });
}

/// A partner one point short of the level above the captain's fills his experience bar to 99%: the figures on it
/// read on the bar's fill as they do on its empty trough.
TEST_P(RosterJourney, TheExperienceFiguresReadOnAnAlmostFullBar) {
  constexpr rt::Size kScreens[] = {{800, 480}, {1250, 650}, {1920, 1080}};
  onEachScreen(kScreens, [&](rt::Size screen) {
    server.prepare([](Player& p) {
      for (auto& partner : p.state<sandbox::Character>().partners) {
        // The comma puts both assignments under the if, so no other partner gets the level or the
        // experience.
        if (partner.id == kRosterFirstPartner + 1) partner.level = 80, partner.experience = 15'999;
      }
    });
    giveItems();
    player.logIn(GetParam(), screen);
    openRosterAgain();
    choose(1);  // 铁锚巴洛
    player.wait(500ms);
    // One point short of 16000 makes 99.99 per cent, which has to be cut to 99 and not rounded up
    // to 100.
    EXPECT_EQ(text("infopartner.cysExp.exptxt"), "99%");
    player.checkLayout();
  });
}

TEST_P(RosterJourney, TheButtonsLeadToTheOtherWindows) {
  openRoster();
  choose(1);
  player.click("infopartner.inheritance");
  // The notification carries the id of the chosen partner, 5002 for place 1, which is how the next
  // window learns whom to show.
  EXPECT_EQ(rt::toInt(heard->last("InitInheritWnd")), kRosterFirstPartner + 1);
  player.waitUntilGone("myxinfobg.close");
  player.waitFor("centre.smriti");  // the inheritance window, with that partner as the giver
  player.click("close");
  player.waitUntilGone("centre.smriti");
  // Each button leaves the roster, and a new opening starts at the captain, so the partner has to
  // be chosen again before the next button.
  openRosterAgain();
  choose(1);
  player.click("infopartner.lvstage");
  EXPECT_EQ(rt::toInt(heard->last("InitPartnerSkillWnd")), kRosterFirstPartner + 1);
  player.waitUntilGone("myxinfobg.close");
  // The mouse build keeps the roster's place on the window stack, which puts the management window in the right half.
  if (isTouch()) {
    player.click("myskill.close");
  } else {
    rt::sendNotification("ReleasePartnerSkillWnd");
  }
  player.waitUntilGone("myskill.close");
  openRosterAgain();
  if (isTouch()) player.click("infopartner.comDataBtn");
  player.click("infopartner.replskill");
  player.waitUntilGone("myxinfobg.close");
  // The formation may be announced by either of two notifications, so their counts are added and
  // one in all is enough.
  EXPECT_GE(heard->count("scene_register", "lineup") + heard->count("show", "lineup"), 1u);
  player.waitFor("mybag.centre");  // the formation
  player.click("close");
  player.waitUntilGone("mybag.centre");
  openRosterAgain();
  choose(1);
  player.click(player.findAll("infopartner.redup").at(0));
  EXPECT_EQ(heard->count("SHOW_EQUIP_UP"), 1u);
}

/// The rank-up button opens the management window once. The mouse build keeps the hidden roster first on the window
/// stack, so there the first back key takes the roster off and the same window stands alone in the middle; the next
/// one reaches the town.
TEST_P(RosterJourney, TheRankUpButtonOpensOneManagementWindowThatTheBackKeysClose) {
  giveItems();
  player.logIn(GetParam(), {1024, 768});
  openRosterAgain();
  choose(1);
  player.click("infopartner.lvstage");
  player.waitUntilGone("myxinfobg.close");
  player.waitFor("myskill.close");
  player.wait(1s);
  const auto shown = player.findAll("myskill.close");
  ASSERT_EQ(shown.size(), 1u) << "the management window stands more than once";
  // Kept from before the back key. On the mouse build the window still stands in the right half,
  // so its move to the middle shows as a smaller x.
  const rt::Rect first = shown.front()->globalBounds();

  player.pressKey(rt::key::Back);
  player.wait(500ms);
  if (!isTouch()) {
    const auto left = player.findAll("myskill.close");
    ASSERT_EQ(left.size(), 1u);
    // Compares the nodes themselves and not their places, so closing the window and opening a like
    // one would not pass.
    EXPECT_EQ(left.front(), shown.front()) << "another window took its place";
    EXPECT_FALSE(player.sees("myxinfobg.close")) << "the roster came back";
    const rt::Rect alone = left.front()->globalBounds();
    EXPECT_LT(alone.x, first.x) << "the window alone stands in the middle";
    player.pressKey(rt::key::Back);
  }
  player.waitUntilGone("myskill.close");
  EXPECT_FALSE(player.sees("myxinfobg.close"));
}

TEST_P(RosterJourney, TheMouseBuildsTreasureButtonOpensTheChosenPartnersTreasures) {
  if (isTouch()) GTEST_SKIP() << "only the mouse build has the button";
  openRoster();
  choose(1);
  player.click("infopartner.iconWeapon");
  player.waitUntilGone("myxinfobg.close");
  // The button hands over the chosen partner's id, 5002, and not the captain's.
  EXPECT_EQ(rt::toInt(heard->last("show", "treasure")), kRosterFirstPartner + 1);
  player.waitFor("rightBF.levelupBtn");
}

TEST_P(RosterJourney, AnItemReplyAfterTheCloseStillCounts) {
  openRoster();
  player.click("myxinfobg.close");
  player.waitUntilGone("myxinfobg.close");
  // Looked up in the sandbox's bag, because the reply pushed below has to name the stack by the id
  // that the server gave it.
  const auto stack =
      std::ranges::find(server.player().state<sandbox::Character>().bag, kRosterPotion, &sandbox::Stack::itemId);
  ASSERT_NE(stack, server.player().state<sandbox::Character>().bag.end());
  const int partner = kRosterFirstPartner + 5;
  // Worked out before the push. The wait compares doubles for equality, which holds because whole
  // numbers of this size are exact in a double.
  const double total = CompanionData::backCommonPartnerVO(partner)->exp + 4000;
  // Nobody asked for this reply and the roster is closed, so the client's data has to take it in
  // without the window. The record at its end gives the stack a count of 0, which is what empties
  // it.
  server.push(20043, Player::head()
                         .u32(Player::kCharacterId, partner, stack->id, kRosterPotion, 0, 8, 1)
                         .u32(3, 4000)
                         .u64(static_cast<std::int64_t>(total))
                         .u32(71)
                         .u32(1)
                         .append(sandbox::Stack{stack->id, kRosterPotion, 0}.record()));
  player.waitUntil("the partner's experience",
                   [&] { return CompanionData::backCommonPartnerVO(partner)->exp == total; });
  EXPECT_EQ(held(kRosterPotion), 0) << "the emptied stack left the bag";

  // Of the four wide numbers, the first comes back below as the silver, 1000, and the last as the
  // favour, 400.
  server.push(kRosterWalk + 10000, Player::head().u32(0, partner, 1103).u64(1000, 2000, 3000, 400));
  player.waitUntil("the new look", [&] { return role()->imageID() == 1103; });
  EXPECT_EQ(role()->favour(), 400);
  EXPECT_EQ(role()->silver(), 1000);
}

TEST_P(RosterJourney, AnOpeningWithoutItemsShowsAnEmptyGrid) {
  openRoster();
  player.click("myxinfobg.close");
  player.waitUntilGone("myxinfobg.close");
  // Every item for partners is used up elsewhere; the next opening has none.
  auto& bag = *GoodsVO::getInstance();
  // Taken out of both of the bag's lists, so that the stacks can't reappear from the one left
  // alone.
  for (auto* list : {&bag.cailiaoArr, &bag.allgoodsArr}) {
    std::erase_if(*list, [](const auto& goods) { return goods->useBagType == 5; });
  }
  // Opened by notification, since the mouse build's usual way leads over the potion's icon, which
  // is gone by now.
  rt::sendNotification(MainType::SHOW, {}, MainType::COMPANION);
  player.waitFor("myxinfobg.close");
  player.wait(1s);
  EXPECT_FALSE(rosterItemIcon(kRosterPotion)) << "no stack of the last opening is left";
  EXPECT_FALSE(rosterItemIcon(kRosterLog));
  // An empty grid still counts as one page.
  EXPECT_EQ(text("itembox.page"), "1/1");
}

TEST_P(RosterJourney, AStrollersPartnersAreShownWithoutActions) {
  openStrollersRoster({.id = 200002, .name = "浪里白条", .look = 1004, .quality = 3, .x = 600, .y = 950});
  player.waitUntil("the partner's pieces", [&] { return server.countReceived(10186) > 0; });
  player.wait(1s);
  EXPECT_THAT(server.received(kRosterList), Words(0, 200002));
  // The opening alone asks for two details, before anything is chosen; the case of the refused
  // details below replaces exactly these two.
  EXPECT_EQ(server.countReceived(kRosterDetail), 2);
  EXPECT_FALSE(player.sees("infopartner.layoff"));
  EXPECT_FALSE(player.sees("infopartner.ChangePartner"));
  EXPECT_FALSE(player.sees("myxinfobg.close"));
  EXPECT_EQ(text("infopartner.level"), "30") << "his captain is at the level that the friend lists show";
  const auto figure = player.waitFor("infopartner.aniGraph").cast<rt::Container>();
  // Exactly one child, so no earlier figure is left standing behind the captain.
  ASSERT_EQ(figure->numChildren(), 1);
  EXPECT_EQ(figure->getChildAt(0).cast<BaseRole>()->partnerID(), 1004) << "his captain is the figure he shows in town";
  screenshot("roster-stroller");
  // A partner whose pieces come short of six.
  server.replaceNextReply(10186, Body()
                                     .u32(Player::kSerial, 200002, 2000021, 0)
                                     .u64(0, 0)
                                     .u32(1)
                                     .append(sandbox::Piece{90, 3001, 2, 5}.record(2000021, 1)));
  choose(1);
  // The first request for pieces came with the opening, so a count above 1 means that the choice
  // has sent its own.
  player.waitUntil("the short list", [&] { return server.countReceived(10186) > 1; });
  player.wait(500ms);
  EXPECT_EQ(text("infopartner.level"), "28");
  // This tip writes an ASCII colon and a space after the name, where the tip of the player's own
  // roster has a full-width colon, so the two texts are not interchangeable.
  if (isTouch()) {
    player.press("infopartner.fightcapacity");
    player.wait(600ms);
    EXPECT_TRUE(player.seesText("物理攻击: "));
    player.release();
  } else {
    player.hover("infopartner.fightcapacity");
    player.waitForText("物理攻击: ");
  }
  if (!isTouch()) {
    // His partners' treasures only show in the button's tip: a press on it leaves his roster open.
    player.click("infopartner.iconWeapon");
    player.wait(1s);
    EXPECT_TRUE(player.sees("otherPLBG.close"));
    EXPECT_FALSE(player.sees("rightBF.levelupBtn"));
  }
  player.click("otherPLBG.close");
  player.waitUntilGone("otherPLBG.close");
  // Neither the choice nor the press on the treasure button may count as another opening.
  EXPECT_EQ(heard->count("OpenRank"), 1u);
}

TEST_P(RosterJourney, AnotherPlayersLabelsWaitForAShownDetail) {
  if (isTouch()) GTEST_SKIP() << "the touch list takes every tap";
  // Both details are refused, so none is shown.
  for (int n = 0; n < 2; ++n) server.replaceNextReply(kRosterDetail, Body().u32(Player::kSerial, 200002, 1));
  openStrollersRoster({.id = 200002, .name = "浪里白条", .look = 1004, .quality = 3, .x = 600, .y = 950});
  player.wait(1s);
  // Taken once the opening's own requests are in, so the comparison below shows only what the
  // press adds.
  const int asked = server.countReceived(kRosterDetail);
  choose(1);
  EXPECT_EQ(server.countReceived(kRosterDetail), asked) << "the label takes no click yet";
  player.click("otherPLBG.close");
  player.waitUntilGone("otherPLBG.close");
}

TEST_P(RosterJourney, TheGiantIsDrawnSmaller) {
  openStrollersRoster({.id = 200005, .name = "<i>风暴之眼", .look = 1006, .quality = 4, .x = 600, .y = 950});
  player.wait(1s);
  EXPECT_TRUE(player.seesText("<i>风暴之眼")) << "the player's name is shown as it is, not as markup";
  choose(1);  // by template id as text, the giant's 1039 comes second
  player.waitUntil("the giant's pieces", [&] { return server.countReceived(10186) > 1; });
  player.wait(1s);
  const auto holder = player.waitFor("infopartner.aniGraph").cast<rt::Container>();
  // With a single child, getChildAt(0) is sure to be the giant and not the captain shown before
  // him.
  ASSERT_EQ(holder->numChildren(), 1);
  // The scale belongs to the figure inside the holder, not to the holder, and is compared exactly.
  EXPECT_EQ(holder->getChildAt(0)->scaleX(), 0.8);
  EXPECT_EQ(text("infopartner.level"), "34");
  screenshot("roster-giant");
}

PLAY_IN_BOTH_BUILDS(RosterJourney);

}  // namespace
}  // namespace kesra::test
