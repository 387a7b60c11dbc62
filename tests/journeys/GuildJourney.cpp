#include <optional>
#include <set>
#include <variant>

#include <fmt/format.h>

#include "FoldedMenu.h"
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/text/TextField.h"
#include "mdata/Wire.h"
#include "mdata/message/Msg20238.h"
#include "modules/guild/view/UnionItem.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Error.h"
#include "runtime/display/Container.h"
#include "runtime/display/Filter.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Node.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Events.h"
#include "sandbox/server/features/Guild.h"
#include "sandbox/server/features/MarkupNames.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "ui/utils/Constrant.h"
#include "world/scene/actor/NamePlate.h"

namespace kesra::test {
namespace {

using sandbox::Body;
using sandbox::GuildWorld;
using sandbox::Player;

using GuildWords = std::vector<std::int64_t>;

/// The veteran has no guild; `joinAs` makes him the chief of 海狼帮, which has three applicants, or a plain member.
class GuildJourney : public BothBuildsJourney {
 protected:
  /// Some of the others bear names that look like markup.
  GuildJourney() {
    server.prepare([](sandbox::Player& p) { p.state<sandbox::MarkupNames>().on = true; });
  }

  void joinAs(int post) {
    server.prepare([post](Player& p) {
      p.state<sandbox::Character>().guildId = GuildWorld::kOwnGuild;
      p.state<sandbox::Character>().guildName = "海狼帮";
      p.state<GuildWorld>().post = post;
    });
  }
  void enterTown() {
    player.logIn(GetParam());
    if (player.sees("max.minbtn")) player.click("max.minbtn");
  }
  /// The touch builds' bar turns like a wheel; the guild button waits beyond its right end.
  void openGuild() {
    if (isTouch() && !player.sees("guildSp.guild")) {
      player.dragFrom({1000, 615}, {700, 615});
      player.wait(1s);
    }
    player.click("guildSp.guild");
    player.wait(1500ms);
  }
  /// Logs in on that screen and opens the guild from the main bar, wherever the build's bar keeps its button.
  void openGuildOn(rt::Size screen) {
    player.logIn(GetParam(), screen);
    if (player.sees("max.minbtn")) player.click("max.minbtn");
    clickInMainBar(player, isTouch(), "guildSp.guild");
  }
  void openHome() {
    openGuild();
    player.waitFor("joinguild.infoMember.memberList.0.member");
    player.wait(500ms);
  }
  /// Every body of that request so far, as words.
  std::vector<GuildWords> asked(int id) const {
    std::vector<GuildWords> bodies;
    for (const auto& message : server.requests()) {
      if (message.id == id) bodies.push_back(message.body.words());
    }
    return bodies;
  }
  /// The index of the first request of that id, or -1.
  int firstIndexOf(int id) const {
    const auto& all = server.requests();
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i].id == id) return static_cast<int>(i);
    }
    return -1;
  }
  void tab(std::string_view key) {
    player.click(std::string("joinguild.labenButten.") + std::string(key));
    player.wait(800ms);
  }
  /// Whether a highlight clip plays beside that tab button, at the offset the build gives it.
  bool flashesBeside(std::string_view key, rt::Point offset = {}) {
    const auto button = player.find(std::string("joinguild.labenButten.") + std::string(key));
    const auto row = player.find("joinguild.labenButten").cast<rt::Container>();
    if (!button || !row) return false;
    for (int i = 0; i < row->numChildren(); ++i) {
      const auto holder = row->getChildAt(i).as<rt::Container>();
      if (!holder || holder->x() != button->x() + offset.x || holder->y() != button->y() + offset.y) continue;
      for (int k = 0; k < holder->numChildren(); ++k) {
        if (holder->getChildAt(k).as<MovieClip>()) return true;
      }
    }
    return false;
  }
  /// Where the highlight clip beside that tab button draws its ring, 6 px inside the clip.
  rt::Rect flashRing(std::string_view key) {
    const auto button = player.find(std::string("joinguild.labenButten.") + std::string(key));
    for (const auto& node : search::shownFrom(player.find("joinguild.labenButten"))) {
      if (node.as<MovieClip>() && node->parent() != button) return node->globalBounds().inflated(-6, -6);
    }
    throw rt::Error("no highlight beside " + std::string(key));
  }
  /// The member count and maximum that the browser's row of that guild shows.
  std::string capacityOf(std::string_view guild) {
    for (const auto& name : player.findAll("guildName")) {
      if (name.cast<rt::TextBox>()->text() != guild) continue;
      if (const auto number = name->parent()->getChildByName("number")) return number.cast<rt::TextBox>()->text();
    }
    throw rt::Error("no row of " + std::string(guild));
  }
  /// Floating texts fade within three seconds; a screenshot waits for them to go.
  void letTextsFade() { player.wait(3s); }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_P(GuildJourney, TheWindowShowsNoTabsViewBeforeTheServerAnswers) {
  joinAs(GuildWorld::kMember);
  enterTown();
  if (isTouch() && !player.sees("guildSp.guild")) {
    player.dragFrom({1000, 615}, {700, 615});
    player.wait(1s);
  }
  server.stallFor(3000);
  player.click("guildSp.guild");
  player.wait(1000ms);
  for (const char* view :
       {"infoMember", "condition", "depository", "encounterWar", "islandStrive", "moonlightNerlak", "guildBonus"}) {
    EXPECT_FALSE(player.sees(std::string("joinguild.") + view)) << view;
  }
  player.checkLayout();
  player.waitFor("joinguild.infoMember.memberList.0.member");
}

TEST_P(GuildJourney, APlayerWithoutAGuildPagesSearchesAppliesAndCreates) {
  enterTown();
  const int bonusAsked = server.countReceived(10333);
  openGuild();
  player.waitForText("黑潮会");
  EXPECT_EQ(server.countReceived(10333), bonusAsked + 1);
  ASSERT_GE(firstIndexOf(10268), 0);
  EXPECT_LT(firstIndexOf(10268), firstIndexOf(10102));
  const auto lists = asked(10102);
  ASSERT_FALSE(lists.empty());
  EXPECT_EQ(lists.front(), (GuildWords{0, 1, 50}));
  screenshot("guild-browser");

  if (isTouch()) {
    // The whole list comes in chunks and scrolls in one: it is page 1 of 1, which the hidden page box keeps.
    ASSERT_GE(lists.size(), 3u);
    EXPECT_EQ(lists[1], (GuildWords{0, 51, 1050}));
    EXPECT_EQ(lists[2], (GuildWords{0, 1051, 2050}));
    EXPECT_FALSE(player.sees("notguild.guiMemberList.pageBox.textPage")) << "a scrolled list counts no pages";
    const auto box = player.find("notguild.guiMemberList").cast<rt::Container>()->getChildByName("pageBox");
    ASSERT_TRUE(box);
    const auto page = box.cast<rt::Container>()->getChildByName("textPage").as<rt::TextBox>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->text(), "1/1");
    player.drag("notguild.guiMemberList.mercenaryList.3.guildName", rt::Point{0, -200});
    player.waitForText("珊瑚会");
    // The highest levels have their maximum too.
    EXPECT_THAT(capacityOf("暗礁会"), testing::EndsWith("/80"));
    EXPECT_THAT(capacityOf("风暴会"), testing::EndsWith("/90"));
  } else {
    EXPECT_EQ(player.textOf("notguild.guiMemberList.pageBox.textPage"), "1/110");
    // The highest levels have their maximum too.
    EXPECT_THAT(capacityOf("暗礁会"), testing::EndsWith("/80"));
    for (int page = 1; page < 6; ++page) {
      player.click("notguild.guiMemberList.pageBox.rightarrow");
      player.wait(300ms);
    }
    EXPECT_EQ(asked(10102).back(), (GuildWords{0, 51, 100}));
    player.waitForText("狂澜团");
    EXPECT_EQ(player.textOf("notguild.guiMemberList.pageBox.textPage"), "6/110");
    player.click("notguild.guiMemberList.pageBox.leftarrow");
    player.wait(500ms);
    EXPECT_EQ(asked(10102).back(), (GuildWords{0, 1, 50}));
    player.waitForText("青鳞帮");
    EXPECT_THAT(capacityOf("银鲨团"), testing::EndsWith("/90"));
  }

  // An empty search asks the list again; a name searches.
  const int listsBefore = server.countReceived(10102);
  player.click("notguild.search.searchGuild");
  player.wait(500ms);
  EXPECT_GT(server.countReceived(10102), listsBefore);
  player.type("notguild.search.txtGDName", "星海盟");
  player.click("notguild.search.searchGuild");
  player.waitForRequest(10212);
  player.waitForText("星海盟");

  // Applying marks the row. The touch list keeps its place: back to its top.
  if (isTouch()) {
    player.drag("notguild.guiMemberList.mercenaryList.4.guildName", rt::Point{0, 400});
    player.wait(1500ms);
  }
  const auto join = player.waitFor("notguild.guiMemberList.mercenaryList.0.join");
  player.click(join);
  player.waitForRequest(10092);
  player.waitFor("notguild.guiMemberList.mercenaryList.0.applyFor");

  // Creating: a bad word sends nothing, the name stops at ten characters, a good name founds the guild.
  player.click("notguild.creatbtn");
  player.waitFor("notguild.creatGuild.consume");
  EXPECT_EQ(player.textOf("notguild.creatGuild.consume"), "创建公会需要花费100000沙银");
  // The dialog takes the presses beside it: 申请 of a row beneath sends nothing.
  const int applications = server.countReceived(10092);
  const auto beneath = player.find("notguild.guiMemberList.mercenaryList.1.join");
  ASSERT_FALSE(player.find("notguild.creatGuild.bg")->globalBounds().intersects(beneath->globalBounds()));
  player.clickAt(search::middleOf(beneath));
  player.wait(500ms);
  EXPECT_EQ(server.countReceived(10092), applications) << "a press beside the dialog reached the list";
  player.type("notguild.creatGuild.guildText", "海盗王的船");
  player.click("notguild.creatGuild.confirm");
  player.waitForText("公会名称中包含屏蔽字”海盗王” 请更改");
  EXPECT_EQ(server.countReceived(10090), 0);
  player.click("notguild.creatGuild.cancel");
  player.click("notguild.creatbtn");
  player.type("notguild.creatGuild.guildText", "黑珍珠号的勇士们来了吧");
  EXPECT_EQ(player.textOf("notguild.creatGuild.guildText"), "黑珍珠号的勇士们来了");
  player.click("notguild.creatGuild.confirm");
  player.waitForRequest(10090);
  player.waitForText("公会创建成功");
  player.waitFor("joinguild.leftListInfo.nameofguild");
  EXPECT_EQ(role()->unionID(), 5000);
  EXPECT_EQ(role()->silver(), 1'280'000 - 100'000);
}

// A search keeps the page that the pager shows, and the rows are that page's guilds of the search.
TEST_P(GuildJourney, ASearchShowsTheRowsOfThePageThatItsPagerNames) {
  if (isTouch()) GTEST_SKIP() << "the touch builds scroll the whole search as one page";
  enterTown();
  openGuild();
  player.waitForText("黑潮会");
  const auto rows = [&] {
    std::vector<std::string> names;
    for (int row = 0; row < 10; ++row) {
      const std::string key = fmt::format("notguild.guiMemberList.mercenaryList.{}.guildName", row);
      if (player.sees(key)) names.push_back(player.textOf(key));
    }
    return names;
  };
  const auto search = [&] {
    const int before = server.countReceived(10212);
    player.click("notguild.search.searchGuild");
    player.waitUntil("the search's reply", [&] { return server.countReceived(10212) > before; });
    player.wait(500ms);
  };
  player.type("notguild.search.txtGDName", "黑潮");
  search();
  ASSERT_EQ(player.textOf("notguild.guiMemberList.pageBox.textPage"), "1/3");
  const auto firstPage = rows();
  ASSERT_EQ(firstPage.size(), 10u);

  // The page turn shows the whole list again; searching from its second page shows the search's second page.
  player.click("notguild.guiMemberList.pageBox.rightarrow");
  player.waitUntil("the list's second page",
                   [&] { return player.textOf("notguild.guiMemberList.pageBox.textPage") == "2/110"; });
  search();
  EXPECT_EQ(player.textOf("notguild.guiMemberList.pageBox.textPage"), "2/3");
  const auto secondPage = rows();
  EXPECT_EQ(secondPage.size(), 10u);
  for (const std::string& name : secondPage) {
    EXPECT_THAT(name, testing::HasSubstr("黑潮"));
    EXPECT_THAT(firstPage, testing::Not(testing::Contains(name))) << name << " shown on both pages";
  }
  screenshot("guild-search-second-page");
}

TEST_P(GuildJourney, TheChiefRunsTheGuild) {
  joinAs(GuildWorld::kChief);
  enterTown();
  openHome();
  EXPECT_EQ(player.textOf("joinguild.leftListInfo.nameofguild"), "海狼帮");
  EXPECT_EQ(role()->unionName(), "海狼帮");
  screenshot("guild-members");

  // The mouse build's chief edits the notice; an empty one is not sent.
  if (!isTouch()) {
    player.click("joinguild.leftListInfo.modification");
    player.type("joinguild.leftListInfo.noticeText", "");
    player.click("joinguild.leftListInfo.determine");
    player.waitForText("请输入公会公告");
    EXPECT_EQ(server.countReceived(10100), 0);
    player.type("joinguild.leftListInfo.noticeText", "今晚出海，海盗王必败");
    player.click("joinguild.leftListInfo.determine");
    player.waitForRequest(10100);
    player.waitForText("今晚出海，***必败");
    player.waitFor("joinguild.leftListInfo.modification");
  } else {
    EXPECT_FALSE(player.sees("joinguild.leftListInfo.modification"));
  }

  // The experience tells how a guild earns it, and the list button what it opens: on the pointer, or on a press.
  for (const auto& [key, line] : {std::pair{"joinguild.leftListInfo.expGuild", "4. 遭遇战获得前10名"},
                                  std::pair{"joinguild.leftListInfo.listGuild", "查看所有船会"}}) {
    if (isTouch()) {
      player.press(key);
      player.wait(600ms);
      EXPECT_TRUE(player.seesText(line)) << key;
      player.release();
      player.wait(800ms);
      if (player.sees("notguild.close")) player.click("notguild.close");
      player.waitFor("joinguild.leftListInfo.nameofguild");
    } else {
      player.hover(key);
      player.waitForText(line);
    }
  }
  if (!isTouch()) player.hover("joinguild.leftListInfo.nameofguild");

  // The bonuses wait to be claimed: their tab flashes, its ring close around the tab beside the window's close.
  EXPECT_TRUE(flashesBeside("guildbonus", isTouch() ? rt::Point{-50, -55} : rt::Point{0, 0}));
  const rt::Rect ring = flashRing("guildbonus");
  const rt::Rect bonusTab = player.find("joinguild.labenButten.guildbonus")->globalBounds();
  EXPECT_TRUE(ring.contains(bonusTab));
  EXPECT_LE(ring.right() - bonusTab.right(), isTouch() ? 4 : 12) << "the ring runs onto the window's frame";
  EXPECT_LE(ring.bottom() - bonusTab.bottom(), 7);

  // The list of all guilds, seen from the home, offers neither joining nor founding; its close comes back home.
  player.click("joinguild.leftListInfo.listGuild");
  player.waitForText("黑潮会");
  EXPECT_FALSE(player.sees("notguild.creatbtn"));
  EXPECT_FALSE(player.sees("notguild.guiMemberList.mercenaryList.0.join"));
  EXPECT_FALSE(player.sees("notguild.guiMemberList.mercenaryList.0.applyFor"));
  player.click("notguild.close");
  player.waitFor("joinguild.leftListInfo.nameofguild");
  EXPECT_FALSE(player.sees("notguild.close"));

  // Another player's application flashes the messages tab and the menu's button.
  heard->listen("show");
  EXPECT_FALSE(flashesBeside("message"));
  server.push(20092, Body().u32(0, 4242, GuildWorld::kOwnGuild, 0));
  player.wait(500ms);
  EXPECT_EQ(heard->count("show", newmainmenu::MenuNote::HAS_NEW_UNION_MSG), 1u);
  EXPECT_TRUE(flashesBeside("message"));
  tab("message");
  player.waitFor("joinguild.condition.memberList.0.agree");
  EXPECT_THAT(server.received(10211), Words(0, GuildWorld::kOwnGuild, 0));
  player.waitForText("<b>粗体</b>");  // a name with markup is shown as it is
  screenshot("guild-applicants");
  if (isTouch()) {
    // A press that drags the list is no decision.
    player.drag("joinguild.condition.memberList.0.agree", rt::Point{30, 0});
    player.drag("joinguild.condition.memberList.1.ignore", rt::Point{30, 0});
    player.wait(300ms);
    EXPECT_EQ(server.countReceived(10094), 0);
  }
  player.click("joinguild.condition.memberList.0.agree");
  player.waitForRequest(10094);
  EXPECT_THAT(server.received(10094), Words(0, 0, 9201, 0));
  player.waitForText("完成");
  // The accepted applicant is a crew member of the guild now, not an applicant still.
  {
    const auto& members = server.player().state<GuildWorld>().members;
    ASSERT_FALSE(members.empty());
    EXPECT_EQ(members.back().name, "新水手");
    EXPECT_EQ(members.back().post, GuildWorld::kMember);
  }
  tab("message");
  player.waitFor("joinguild.condition.memberList.0.ignore");
  player.click("joinguild.condition.memberList.0.ignore");
  player.wait(500ms);
  EXPECT_THAT(server.received(10094), Words(0, 0, 9202, 1));

  // The transfer goes to an officer.
  player.waitFor("joinguild.leftListInfo.transferGuild");
  player.click("joinguild.leftListInfo.transferGuild");
  player.waitFor("joinguild.transferTIP.nochoose.allPlayer.playerList.0.nameText");
  EXPECT_THAT(server.received(10211), Words(0, GuildWorld::kOwnGuild, 2));
  // The pick's name plate waits for a pick: the card shows no bare plate before it.
  const std::string namePlate = "joinguild.transferTIP.choose.playerNameBg";
  EXPECT_FALSE(player.sees(namePlate));
  player.click("joinguild.transferTIP.choose.transferBtn");
  player.waitForText("没有选择玩家");
  player.click("joinguild.transferTIP.nochoose.allPlayer.playerList.0.insidebox");
  EXPECT_TRUE(player.sees(namePlate)) << "the pick's name on its plate";
  if (isTouch()) {
    // The pick's portrait comes into the frame, and cancelling takes it out again, leaving the frame.
    const auto head = player.waitFor("joinguild.transferTIP.choose.headIcon").cast<rt::Container>();
    ASSERT_TRUE(head);
    EXPECT_EQ(head->numChildren(), 2);
    player.click("joinguild.transferTIP.choose.cancelBtn");
    EXPECT_EQ(head->numChildren(), 1);
    EXPECT_FALSE(player.sees(namePlate)) << "cancelling leaves the plate bare";
    // A drag on the dialog's list stays in the dialog: the member list beneath keeps its place, and the last row of
    // the dialog can still be picked.
    tab("member");
    const std::string firstMember = "joinguild.infoMember.memberList.0.member";
    const auto member = player.waitFor(firstMember);
    const std::string firstName = player.textOf(firstMember);
    player.click("joinguild.leftListInfo.transferGuild");
    const std::string rows = "joinguild.transferTIP.nochoose.allPlayer.playerList.";
    player.waitFor(rows + "7.nameText");
    const double memberTop = member->globalBounds().y;
    player.drag(rows + "6.devoteText", rt::Point{0, -190});
    player.wait(800ms);
    EXPECT_EQ(member->globalBounds().y, memberTop) << "the drag scrolled the member list under the dialog";
    EXPECT_EQ(player.textOf(firstMember), firstName) << "the drag scrolled the member list under the dialog";
    const std::string last = player.textOf(rows + "7.nameText");
    ASSERT_FALSE(last.empty());
    player.click(rows + "7.insidebox");
    EXPECT_EQ(player.textOf("joinguild.transferTIP.choose.playerName"), last);
    player.click(player.waitFor(rows + "0.insidebox"));
  }
  letTextsFade();
  screenshot("guild-transfer");
  const int bossAsked = server.countReceived(10261);
  player.click("joinguild.transferTIP.choose.transferBtn");
  player.waitForRequest(10097);
  player.waitForText("转让成功");
  player.wait(500ms);
  EXPECT_GT(server.countReceived(10261), bossAsked);
}

TEST_P(GuildJourney, TheWarehouseHandsGoodsToAMember) {
  joinAs(GuildWorld::kChief);
  enterTown();
  openHome();
  tab("warehouse");
  player.waitFor("joinguild.depository.memInfo.memList.0.name");
  player.wait(1s);
  if (isTouch()) {
    // The guild's card is hidden on this tab: the members and the goods leave no bare column beside them.
    const rt::Rect window = player.find("joinguild.bg")->globalBounds();
    const double left = player.find("joinguild.depository.memInfo.memBg")->globalBounds().x - window.x;
    const double right =
        window.right() - player.find("joinguild.depository.itemstorage.package.3")->globalBounds().right();
    EXPECT_NEAR(left, right, 40) << "the warehouse stands off the window's middle";
  }
  {
    // A count is written in the look of the names over the figures, which the town stored.
    const auto cell = player.find("joinguild.depository.itemstorage.package.0.itemBox").cast<rt::Container>();
    ASSERT_TRUE(cell && cell->numChildren() > 1);
    const auto goods = cell->getChildAt(1).cast<guild::UnionItem>();
    ASSERT_TRUE(goods);
    const auto count = goods->getChildAt(goods->numChildren() - 1).cast<rt::TextBox>();
    ASSERT_TRUE(count);
    const rt::Value stored = ModelLocator::getInstance()->getVO(ModelKey::NAME_STYLE);
    ASSERT_TRUE(stored.holds<NameStyle>());
    EXPECT_EQ(count->defaultTextFormat().size, stored.unbox<NameStyle>().textFormat.size);
    EXPECT_EQ(count->filters().size(), stored.unbox<NameStyle>().filters.size());
  }
  // Goods before a member: refused.
  player.click("joinguild.depository.itemstorage.package.0.itemBox");
  player.waitForText("请先选择您要嘉奖的公会成员!");
  player.click("joinguild.depository.memInfo.memList.1.memberChoose");
  player.click("joinguild.depository.itemstorage.package.0.itemBox");
  player.waitFor("trueBTN");
  player.click("trueBTN");
  letTextsFade();
  screenshot("guild-warehouse");
  player.click("joinguild.depository.itemstorage.assign");
  player.waitForRequest(10229);
  EXPECT_THAT(server.received(10229), Words(0, 0, 1, 7001, GuildWorld::kFirstMember, 2));
  player.waitForText("公会仓库宝箱分配成功");
  player.waitForText("分配了物品");
  if (isTouch()) {
    // The grid scrolls by lines of four down to its last line, goods 13 and 14 of the fourteen, which is the lower of
    // the two lines that show whole; nothing of the third line shows under them.
    player.drag("joinguild.depository.itemstorage.package.4.itemBox", rt::Point{0, -300});
    player.wait(2s);
    const auto box = player.find("joinguild.depository.itemstorage.package.4.itemBox").cast<rt::Container>();
    ASSERT_TRUE(box && box->numChildren() > 1);
    EXPECT_EQ(box->getChildAt(1).cast<guild::UnionItem>()->entry, 12);
    const auto below = player.find("joinguild.depository.itemstorage.package.8").cast<rt::Container>();
    const auto shown = below->parent()->mask()->getBounds(below->stage());
    EXPECT_LE(shown.bottom(), below->getBounds(below->stage()).y);
  }

  // A refusal reopens the tab with the true counts; a second cancel in a row is ignored.
  const int goodsAsked = server.countReceived(10228);
  player.click("joinguild.depository.itemstorage.cancel");
  player.wait(500ms);
  player.click("joinguild.depository.itemstorage.cancel");
  player.wait(500ms);
  EXPECT_EQ(server.countReceived(10228), goodsAsked + 1);
}

TEST_P(GuildJourney, TheWindowComesBackWhereItStoodWhateverGlowsBesideItsTabs) {
  joinAs(GuildWorld::kChief);
  enterTown();
  openHome();
  player.wait(3s);
  ASSERT_TRUE(flashesBeside("guildbonus", isTouch() ? rt::Point{-50, -55} : rt::Point{}));
  const double first = player.find("joinguild.bg")->globalBounds().x;
  player.click("joinguild.close");
  player.wait(1s);
  openHome();
  player.wait(3s);
  EXPECT_EQ(player.find("joinguild.bg")->globalBounds().x, first);
}

// The back key takes the window away with the dialog that stood over it: the guild opened again shows its page, and
// neither the dialog nor its pick.
TEST_P(GuildJourney, ADialogLeftByTheBackKeyDoesNotComeBackWithTheWindow) {
  constexpr rt::Size kScreens[] = {{800, 480}, {960, 640}, {1250, 650}};
  joinAs(GuildWorld::kChief);
  onEachScreen(kScreens, [&](const rt::Size screen) {
    openGuildOn(screen);
    player.waitFor("joinguild.infoMember.memberList.0.member");
    player.wait(500ms);
    player.click("joinguild.leftListInfo.transferGuild");
    player.click(player.waitFor("joinguild.transferTIP.nochoose.allPlayer.playerList.0.insidebox"));
    ASSERT_FALSE(player.textOf("joinguild.transferTIP.choose.playerName").empty());
    player.click("joinguild.leftListInfo.juanxian");
    ASSERT_TRUE(player.sees("joinguild.contributeTIP.money"));
    player.pressKey(rt::key::Back);
    player.wait(1500ms);
    ASSERT_FALSE(player.sees("joinguild.infoMember.memberList.0.member")) << "the back key closes the guild";

    clickInMainBar(player, isTouch(), "guildSp.guild");
    player.waitFor("joinguild.infoMember.memberList.0.member");
    tab("warehouse");
    player.wait(1s);
    EXPECT_FALSE(player.sees("joinguild.transferTIP.choose.transferBtn")) << "the transfer came back by itself";
    EXPECT_FALSE(player.sees("joinguild.contributeTIP.money")) << "the donation came back by itself";
    player.checkLayout();
    // Asked for again, the transfer begins afresh.
    tab("member");
    player.click("joinguild.leftListInfo.transferGuild");
    player.waitFor("joinguild.transferTIP.nochoose.allPlayer.playerList.0.insidebox");
    EXPECT_TRUE(player.textOf("joinguild.transferTIP.choose.playerName").empty()) << "the old pick stays";
  });
}

// The browser's rows fill their inset to its foot on every screen: the touch builds' list views as many rows as the
// mouse build's page holds, and leaves no bare strip where a row fits.
TEST_P(GuildJourney, TheBrowsersRowsFillTheirInsetOnEveryScreen) {
  constexpr rt::Size kScreens[] = {{800, 480}, {1024, 768}, {1136, 640}, {1920, 1080}};
  onEachScreen(kScreens, [&](const rt::Size screen) {
    openGuildOn(screen);
    player.waitFor("notguild.guiMemberList.mercenaryList.0.guildName");
    player.wait(1s);
    const rt::Rect inset = player.find("notguild.guiMemberList.listBg")->globalBounds();
    const auto rows = player.findAll("notguild.guiMemberList.mercenaryList");
    ASSERT_GE(rows.size(), 2u);
    const auto row = rows.front();
    const double height = rows[1]->globalBounds().y - row->globalBounds().y;
    ASSERT_GT(height, 0);
    // What the player sees of the rows: the touch list's masked view, or the mouse build's page of rows.
    rt::Rect view = row->globalBounds();
    for (const auto& next : rows) view = view.united(next->globalBounds());
    for (rt::Ref<rt::Node> node = row; node; node = node->parent()) {
      if (node->mask()) {
        view = node->mask()->globalBounds();
        break;
      }
    }
    EXPECT_LE(view.bottom(), inset.bottom() + 1) << screen.width << "x" << screen.height;
    EXPECT_LT(inset.bottom() - view.bottom(), height / 2)
        << "a bare strip below the rows at " << screen.width << "x" << screen.height;
    EXPECT_NEAR(view.height / height, 10, 0.1) << screen.width << "x" << screen.height;
    screenshot(fmt::format("guild-browser-{}x{}", screen.width, screen.height));
  });
}

TEST_P(GuildJourney, OnTheLargeScreenTheWindowIsLaidOutLarge) {
  joinAs(GuildWorld::kChief);
  openGuildOn({1920, 1080});
  player.waitFor("joinguild.infoMember.memberList.0.member");
  player.wait(1s);
  const rt::Rect frame = player.find("joinguild.bg")->globalBounds();
  EXPECT_GE(frame.width, 1100) << "half as large again as on the small screen";
  EXPECT_TRUE(rt::Rect(0, 0, 1920, 1080).contains(frame));
  EXPECT_NEAR(frame.x + frame.width / 2, 960, 4) << "centred by its own frame";
  EXPECT_NEAR(frame.y + frame.height / 2, 540, 4);
  for (const char* key : {"joinguild.labenButten.guildbonus", "joinguild.leftListInfo.tuichuchuanhui",
                          "joinguild.infoMember.memberList.0.member", "joinguild.close"}) {
    ASSERT_TRUE(player.find(key)) << key;
    EXPECT_TRUE(frame.contains(player.find(key)->globalBounds())) << key;
  }
  EXPECT_GE(player.find("joinguild.infoMember.memberList.0.member")->globalBounds().height, 28);
  screenshot("guild-large");
}

TEST_P(GuildJourney, TheBossThatTheChiefSummonsCanBeChallenged) {
  joinAs(GuildWorld::kChief);
  enterTown();
  openHome();
  tab("nightnerlak");
  player.waitForText("召唤BOSS");
  player.click("joinguild.moonlightNerlak.startChallenge");
  player.waitForText("挑战BOSS");
  player.click("joinguild.moonlightNerlak.startChallenge");
  player.waitForText("公会BOSS活动");
  EXPECT_FALSE(player.seesText("进入公会BOSS战失败！"));
}

TEST_P(GuildJourney, BossBonusAndIslandTabs) {
  joinAs(GuildWorld::kChief);
  enterTown();
  openHome();
  tab("nightnerlak");
  player.waitFor("joinguild.moonlightNerlak.startChallenge");
  player.waitForText("召唤BOSS");
  screenshot("guild-boss");
  // The summoning reward reads on one line, a chest's name whole.
  const auto reward = player.find("joinguild.moonlightNerlak.acquire").as<rt::TextBox>();
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->numLines(), 1) << reward->text();
  // The summoning pays what the tab promised for the player's level: a hundred silver a level and a chest.
  const auto& captain = server.player().state<sandbox::Character>();
  const std::int64_t silver = captain.silver;
  const auto chestsHeld = [&] {
    int held = 0;
    for (const sandbox::Stack& stack : captain.bag) held += stack.itemId == 2101 ? stack.count : 0;
    return held;
  };
  const int chests = chestsHeld();
  player.click("joinguild.moonlightNerlak.startChallenge");
  player.waitForRequest(10257);
  player.waitForText("召唤成功！");
  player.waitForText("挑战BOSS");
  EXPECT_EQ(captain.silver, silver - 50'000 + 100 * captain.level);
  EXPECT_EQ(chestsHeld(), chests + 1);
  // The head counts the reward once, as the server does.
  EXPECT_EQ(role()->silver(), double(captain.silver));
  EXPECT_EQ(role()->giftGold(), double(captain.giftGold));

  tab("guildbonus");
  player.waitForText("领取");
  letTextsFade();
  screenshot("guild-bonus");
  const rt::Point bonusFlash = isTouch() ? rt::Point{-50, -55} : rt::Point{0, 0};
  EXPECT_TRUE(flashesBeside("guildbonus", bonusFlash));
  player.click("joinguild.guildBonus.guildbonus.getbonus.0");
  player.waitForRequest(10334);
  EXPECT_THAT(server.received(10334), Words(0, 0, 1));
  player.waitForText("已领取");
  // One bonus still waits; once both are claimed the tab stops flashing.
  player.wait(500ms);
  EXPECT_TRUE(flashesBeside("guildbonus", bonusFlash));
  const int flagsAsked = server.countReceived(10333);
  player.click("joinguild.guildBonus.personalbonus.getbonus.0");
  player.waitUntil("the flags asked again", [&] { return server.countReceived(10333) > flagsAsked; });
  player.wait(500ms);
  EXPECT_FALSE(flashesBeside("guildbonus", bonusFlash));
  EXPECT_EQ(player.textOf("joinguild.guildBonus.personalbonus.getbonus.0"), "已领取");

  tab("islandFight");
  player.waitForRequest(10272);
  player.waitForRequest(10238);
  // The timed events read the ranking and hand it on.
  auto ranking = rt::make<Msg20238>();
  ranking->guildRankList = {{61, "海狼帮", 3, 1, 900}, {88, "<i>船会88</i>", 0, 2, 800}};
  rt::sendNotification(Msg20238::NOTE, ranking);
  player.waitForText("<i>船会88</i>");
  player.waitForText("攻方胜");
  letTextsFade();
  screenshot("guild-island");
  player.click("joinguild.islandStrive.mapView.enterBtn");
  player.waitForText("岛屿争夺战未开启");

  tab("encounterwar");
  letTextsFade();
  screenshot("guild-encounter");
}

TEST_P(GuildJourney, APlainMemberIsRefusedAndLeaves) {
  joinAs(GuildWorld::kMember);
  enterTown();
  openHome();
  tab("message");
  player.waitForText("您无此权限");
  EXPECT_EQ(server.countReceived(10211), 0);
  player.click("joinguild.leftListInfo.chuanhuiyoujian");
  player.waitForText("你的权限不足无法发送");

  // A donation that does not fit 32 bits is refused.
  player.click("joinguild.leftListInfo.juanxian");
  // The title's ribbon spans the middle 240 pixels of the dialog, ten times its letters' size, and ends clear of the
  // close button.
  const rt::Rect dialog = player.find("joinguild.contributeTIP.bg")->globalBounds();
  EXPECT_GE(player.find("joinguild.contributeTIP.close")->globalBounds().x, dialog.x + dialog.width / 2 + 120 + 8);
  player.type("joinguild.contributeTIP.money", "4294967296");
  player.click("joinguild.contributeTIP.present.0");
  player.waitForText("请输入正确数字");
  EXPECT_EQ(server.countReceived(10095), 0);
  // A donation that fits goes out, and the guild is asked again.
  player.type("joinguild.contributeTIP.money", "");
  player.type("joinguild.contributeTIP.money", "300");
  const int guildAsked = server.countReceived(10103);
  player.click("joinguild.contributeTIP.present.0");
  player.waitForRequest(10095);
  EXPECT_THAT(server.received(10095), Words(0, 0, 300));
  player.waitForText("捐献成功");
  player.wait(500ms);
  EXPECT_GT(server.countReceived(10103), guildAsked);
  EXPECT_EQ(role()->gold(), 8600 - 300);
  // The player's own contribution in the members' list grows by what he gave.
  player.click("joinguild.close");
  player.waitUntilGone("joinguild.infoMember.memberList.0.member");
  openHome();
  const std::string own = server.player().state<sandbox::Character>().name;
  bool seen = false;
  for (int row = 0; row < 8 && !seen; ++row) {
    const auto name = player.find(fmt::format("joinguild.infoMember.memberList.{}.member", row));
    if (!name || name.cast<TextField>()->text() != own) continue;
    seen = true;
    EXPECT_EQ(
        player.find(fmt::format("joinguild.infoMember.memberList.{}.contribution", row)).cast<TextField>()->text(),
        "1500");
  }
  EXPECT_TRUE(seen) << "the player's own row";

  EXPECT_FALSE(Constrant::getInstance()->CHAT_FOCUS);
  player.click("joinguild.leftListInfo.tuichuchuanhui");
  player.waitForText("你确定要退出公会吗？");
  player.click("normalPanel.okBtn");
  player.waitForRequest(10098);
  player.waitForText("成功");
  player.waitUntilGone("joinguild.leftListInfo.nameofguild");
  EXPECT_EQ(role()->unionID(), 0);
  EXPECT_EQ(role()->unionLevel(), -1);
  EXPECT_TRUE(Constrant::getInstance()->CHAT_FOCUS);
}

TEST_P(GuildJourney, RefusalsKeepTheRecordAndLateRepliesFindNoWindow) {
  joinAs(GuildWorld::kChief);
  enterTown();
  openHome();
  // The chief cannot leave before handing over the post: the record stays.
  player.click("joinguild.leftListInfo.tuichuchuanhui");
  player.click("normalPanel.okBtn");
  player.waitForText("不能退出，必须先转让职位 ");
  EXPECT_EQ(role()->unionID(), GuildWorld::kOwnGuild);

  // A boss that is there already turns the button; spent challenges refuse it.
  server.replaceNextReply(10257, Player::head().u32(9));
  tab("nightnerlak");
  player.waitForText("召唤BOSS");
  player.click("joinguild.moonlightNerlak.startChallenge");
  player.waitForText("公会BOSS已存在");
  player.waitForText("挑战BOSS");
  server.replaceNextReply(10261, Player::head().u32(1, 2, 3));
  tab("nightnerlak");
  player.waitForText("挑战BOSS");
  player.click("joinguild.moonlightNerlak.startChallenge");
  player.waitForText("已超过今日可挑战次数");

  // A hand-out that the server refuses reopens the warehouse with the true counts.
  tab("warehouse");
  player.waitFor("joinguild.depository.memInfo.memList.1.memberChoose");
  player.wait(1s);
  player.click("joinguild.depository.memInfo.memList.1.memberChoose");
  player.click("joinguild.depository.itemstorage.package.1.itemBox");
  player.click(player.waitFor("trueBTN"));
  player.wait(500ms);
  server.replaceNextReply(10229, Player::head().u32(GuildWorld::kFirstMember, 7002, 3, 4));
  const int goodsAsked = server.countReceived(10228);
  player.click("joinguild.depository.itemstorage.assign");
  player.waitForText("你不是会长无此权限");
  player.wait(500ms);
  EXPECT_EQ(server.countReceived(10228), goodsAsked + 1);

  // Closed: the touch builds dispose the window, and what comes after it draws nothing and fails nowhere.
  const auto before = rt::facade().retrieveMediator("unionMediator");
  player.click("joinguild.close");
  player.waitUntilGone("joinguild.leftListInfo.nameofguild");
  EXPECT_TRUE(Constrant::getInstance()->CHAT_FOCUS);
  server.push(20104, Body().u32(0, 0, GuildWorld::kOwnGuild, 0));
  server.push(20228, Player::head().u32(0));
  rt::sendNotification(Msg20238::NOTE, rt::make<Msg20238>());
  player.wait(500ms);
  const int listsAsked = server.countReceived(10103);
  openHome();
  EXPECT_GT(server.countReceived(10103), listsAsked);
  EXPECT_EQ(player.textOf("joinguild.leftListInfo.nameofguild"), "海狼帮");
  // The touch builds start afresh with a new module; the mouse build keeps its own.
  EXPECT_EQ(rt::facade().retrieveMediator("unionMediator") != before, isTouch());
}

TEST_P(GuildJourney, AJoinOrALeaveByThePushSetsTheMarkAndTellsTheChat) {
  enterTown();
  openGuild();
  player.waitForText("黑潮会");
  // The guild takes the player in while the window is open.
  server.player().state<sandbox::Character>().guildId = GuildWorld::kOwnGuild;
  server.player().state<sandbox::Character>().guildName = "海狼帮";
  const Body me = Body().u32(Player::kCharacterId, 1001).sized(Body().text("怒涛杰克")).u32(80, 5, 3, 0, 1, 0, 0);
  server.push(30219, Body().u32(0, 1, GuildWorld::kOwnGuild).text(32, "<b>海狼帮</b>").append(me));
  player.waitFor("joinguild.infoMember.memberList.0.member");
  EXPECT_EQ(role()->unionID(), GuildWorld::kOwnGuild);
  player.waitForText("你加入了公会 <b>海狼帮</b>");
  // Somebody with markup in the name joins too: the chat shows it as text.
  const Body other = Body().u32(777, 1101).sized(Body().text("<i>阿福</i>")).u32(20, 0, 2, 0, 1, 0, 0);
  server.push(30219, Body().u32(0, 1, GuildWorld::kOwnGuild).text(32, "海狼帮").append(other));
  player.waitForText("<i>阿福</i>加入公会");

  // Leaving by the push: the record and the mark go, and the browser comes back on the next opening.
  player.click("joinguild.close");
  player.waitUntilGone("joinguild.leftListInfo.nameofguild");
  server.player().state<sandbox::Character>().guildId = 0;
  server.push(30219, Body().u32(0, 3, GuildWorld::kOwnGuild).text(32, "海狼帮").append(me));
  player.waitForText("你离开了公会 海狼帮");
  EXPECT_EQ(role()->unionID(), 0);
  openGuild();
  player.waitFor("notguild.creatbtn");
  player.click("notguild.close");
  player.waitUntilGone("notguild.creatbtn");
  EXPECT_FALSE(player.sees("joinguild.leftListInfo.nameofguild"));

  // Taken in while the window is closed: the record follows, and the next opening shows the guild's home.
  server.player().state<sandbox::Character>().guildId = GuildWorld::kOwnGuild;
  server.push(30219, Body().u32(0, 1, GuildWorld::kOwnGuild).text(32, "海狼帮").append(me));
  player.waitForText("你加入了公会 海狼帮");
  EXPECT_EQ(role()->unionID(), GuildWorld::kOwnGuild);
  openHome();
  EXPECT_EQ(player.textOf("joinguild.leftListInfo.nameofguild"), "海狼帮");
  EXPECT_FALSE(player.sees("notguild.creatbtn"));
}

TEST_P(GuildJourney, TheEncounterTabCountsDownAndGlowsWhileTheWarRuns) {
  joinAs(GuildWorld::kChief);
  server.prepare([](Player& p) { p.state<sandbox::Events>().guildBattle = 1; });
  enterTown();
  openHome();
  tab("encounterwar");
  player.waitFor("joinguild.encounterWar.listRanking.bigRedBtn");
  // Minutes and seconds of what is left, modulo one hour: 1 h 23 min 45 s reads 23:45.
  role()->unionbattleRemainTime = 5'025'500;
  role()->unionbattleStartTime = rt::now().ms;
  player.wait(200ms);
  EXPECT_EQ(player.digitsOf("joinguild.encounterWar.listRanking.timeNumber"), "2345");
  role()->unionbattleRemainTime = 0;
  player.wait(200ms);
  EXPECT_EQ(player.digitsOf("joinguild.encounterWar.listRanking.timeNumber"), "0000");

  const auto glowOf = [](const rt::Ref<rt::Node>& button) -> std::optional<rt::GlowFilter> {
    for (const auto& filter : button->filters()) {
      if (const auto* glow = std::get_if<rt::GlowFilter>(&filter)) return *glow;
    }
    return std::nullopt;
  };
  // Sign-up closed: the fight panel waits, unlit.
  server.player().announce("guildBattleNext");
  const auto enter = player.waitFor("joinguild.encounterWar.battleFighting.bigRedBtn");
  player.waitForText("活动尚未开始");
  player.wait(200ms);
  EXPECT_FALSE(glowOf(enter));
  // Fighting: the enter button glows yellow, its strength rising and falling from frame to frame.
  server.player().announce("guildBattleNext");
  player.waitForText("正在进行中");
  std::set<double> strengths;
  for (int frame = 0; frame < 20; ++frame) {
    player.wait(50ms);
    const auto glow = glowOf(enter);
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->color, 0xFFFF00u);
    EXPECT_EQ(glow->strength, 12);
    EXPECT_LE(glow->alpha, 1);
    strengths.insert(glow->alpha);
  }
  EXPECT_GT(strengths.size(), 5u);
  letTextsFade();
  player.waitUntil("a bright glow", [&] { return glowOf(enter) && glowOf(enter)->alpha > 0.9; });
  screenshot("guild-encounter-fighting");
  // Another tab leaves it glowing behind.
  tab("member");
  player.wait(200ms);
  const double before = glowOf(enter).value_or(rt::GlowFilter{}).alpha;
  player.wait(200ms);
  ASSERT_TRUE(glowOf(enter));
  EXPECT_NE(glowOf(enter)->alpha, before);
}

PLAY_IN_BOTH_BUILDS(GuildJourney);

}  // namespace
}  // namespace kesra::test
