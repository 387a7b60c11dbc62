/*
 * Runs the friends module against the loaded content: message bodies are posted as notifications,
 * the mediator and its window react, and the tests look at the lists, the screen and the
 * notifications overheard. FriendsListVO holds the lists that the tests and the module share, so
 * tests that need entries fill it before opening the window. Each test calls start first, because
 * everything else depends on the mediator it brings up. The main suite runs in a touch and a mouse
 * variant, the paging suite with the mouse alone.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "FriendBytes.h"
#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/social/ChatVO.h"
#include "data/model/social/Msg30020.h"
#include "engine/display/Button.h"
#include "engine/display/Graph.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "mdata/SwapNoteStr.h"
#include "modules/friends/controller/FriendsCommand.h"
#include "modules/friends/model/FriendsMessages.h"
#include "modules/friends/view/FriendsMediator.h"
#include "modules/friends/view/FriendsWin.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "runtime/mvc/Facade.h"
#include "support/Overheard.h"
#include "support/driver/ContentTest.h"
#include "ui/basic/ViewMediator.h"

namespace kesra::test {
namespace {

using friends::FriendBytes;
using friends::FriendsMediator;
using friends::FriendsWin;
using testing::ElementsAre;

// Keeps the list's order, so one comparison checks both who is in the list and how it is sorted.
std::vector<std::string> friendNames(const FriendsListVO::List& list) {
  std::vector<std::string> names;
  for (const auto& entry : list) names.push_back(entry->role->roleName);
  return names;
}

// The scenario parameter chooses between the touch and the mouse variant. Nothing is prepared by
// construction alone: mediator(), win() and open() need start() to have run.
class FriendsModuleTest : public ContentTest, public testing::WithParamInterface<Scenario> {
 protected:
  void start() {
    loadContent(GetParam());
    const auto character = rt::make<CMD_MSG_ROLE_DATA>();
    // The reply builders below carry this same id in their second word.
    character->roleID = 100001;
    character->roleName = "Me";
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, character);
    layer = rt::make<Graph>();
    root->addChild(layer);
    // Listening begins before the command runs, so notifications from the start-up are recorded
    // too. SHOW is also what open() sends, which is why the tests pass a type when they look for a
    // particular window.
    heard->listen({SwapNoteStr::SWAP_SEND_COMMAND, MainType::SHOW, FriendsMediator::IS_CURRENT_PRI_CHAT,
                   newmainmenu::MenuNote::STOP_SHAKE, newmainmenu::MenuNote::SYSTEM_CHAT});
    // The scene answers a reset.
    rt::facade().observe(RESET_MEDIATOR,
                         {this, [](const rt::Notification& note) { resetMediator(note.body.cast<rt::Mediator>()); }});
    // The role record, the layer and the reset observer are in place by now. The command receives
    // the layer as its body, and once it has run mediator() has something to find.
    rt::facade().registerCommand<friends::FriendsCommand>(friends::FriendsCommand::NAME);
    rt::sendNotification(friends::FriendsCommand::NAME, layer);
  }
  bool touch() const { return GetParam() == Scenario::Veteran; }
  // Looks the mediator up again on each call, since a reset can replace it. A reference kept
  // across a close may belong to the earlier one.
  static rt::Ref<FriendsMediator> mediator() {
    return rt::facade().retrieveMediator(FriendsMediator::NAME).cast<FriendsMediator>();
  }
  static rt::Ref<FriendsWin> win() { return mediator()->view(); }
  // Meant for a hidden window. When the window is already shown, the same notification closes it,
  // or turns it to the tab of an unread reminder.
  void open() {
    rt::sendNotification(MainType::SHOW, {}, MainType::FRIENDS);
    player.waitUntil("the friends window is open", [] { return win()->isShowing(); });
    player.wait(1s);
  }
  /// Friends: Ann online at 20, Bo offline at 40, Cy online at 30; a stranger Di; Ed on the blacklist, online.
  static void listSome() {
    // The second word is the number of entries. Each entry is a summary followed by three flags:
    // friend, stranger and online. Ed has neither of the first two and so lands on the blacklist.
    FriendBytes push;
    push.u32(7001).u32(5);
    push.summary(1, u"Ann", 20, 2).u32(1).u32(0).u32(1);
    push.summary(2, u"Bo", 40, 4).u32(1).u32(0).u32(0);
    // The name contains markup characters, which the row must show literally and the chat line
    // must escape.
    push.summary(3, u"<b>Cy</b>", 30, 5).u32(1).u32(0).u32(1);
    push.summary(4, u"Di", 15).u32(0).u32(1).u32(1);
    push.summary(5, u"Ed", 50).u32(0).u32(0).u32(1);
    // The push is parsed directly and not sent as a notification, so the lists can be filled while
    // the window is still closed.
    Msg30020::createMsg(push.body());
  }
  // Posts the body under the notification name that belongs to the message id, so the module's own
  // handler picks it up.
  static void arrive(int id, const FriendBytes& bytes) {
    rt::sendNotification(SwapNoteStr::forMessage(id), bytes.message(id));
  }
  // Replies about adding a friend and about adding to the blacklist share this layout, so one
  // builder serves both ids.
  static FriendBytes listing(int result, std::uint32_t id, std::u16string_view name, int online = 1) {
    FriendBytes reply;
    reply.u32(7001).u32(100001).u32(result).summary(id, name).u32(online);
    return reply;
  }
  static FriendBytes removal(int result, std::uint32_t id) {
    FriendBytes reply;
    reply.u32(7001).u32(100001).u32(result).u32(id);
    // The name field has a fixed length of 32 units. It can stay zero because the entry to remove
    // is found by its id.
    for (int unit = 0; unit < 32; ++unit) reply.stream.writeShort(0);
    return reply;
  }
  // This reply carries a second summary for the stranger who falls out of the list; the id
  // 0xFFFFFFFF means that nobody does.
  static FriendBytes stranger(int result, std::uint32_t id, std::u16string_view name, std::uint32_t dropped) {
    FriendBytes reply;
    reply.u32(7001).u32(100001).u32(result).summary(id, name).u32(1).summary(dropped, u"x");
    return reply;
  }
  std::string rowName(int row) { return player.textOf(fmt::format("infoplayer.{}.plname", row)); }
  // Message ids of the requests handed over for sending, in order, since the recorder was last
  // cleared.
  std::vector<int> sent() const {
    std::vector<int> ids;
    for (const auto& body : heard->bodies(SwapNoteStr::SWAP_SEND_COMMAND))
      ids.push_back(body.cast<MessageVO>()->messageID);
    return ids;
  }

  rt::Ref<Graph> layer;
  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_P(FriendsModuleTest, TheWindowOpensOnTheFriendsTabWithTheOnlineFirstByLevel) {
  start();
  listSome();
  open();
  EXPECT_EQ(win()->labelType(), FriendsWin::kFriendsTab);
  // Online friends come first by falling level, Cy at 30 and then Ann at 20. Bo is last although
  // his level 40 is the highest, because he is offline.
  EXPECT_THAT(friendNames(FriendsListVO::getInstance()->friendsArr), ElementsAre("<b>Cy</b>", "Ann", "Bo"));
  player.waitForText("<b>Cy</b>");
  player.waitForText("LV.40");
  EXPECT_TRUE(player.sees("addfriend"));
  player.screenshot(touch() ? "friends-touch" : "friends-mouse");

  player.click("stranger");
  player.waitForText("Di");
  // The add button is gone on the strangers tab.
  EXPECT_FALSE(player.sees("addfriend"));
  player.click("blackName");
  player.waitForText("Ed");
  EXPECT_EQ(win()->labelType(), FriendsWin::kBlackTab);
  player.click("close");
  EXPECT_FALSE(win()->isShowing());
}

TEST_P(FriendsModuleTest, RepliesChangeTheListsAndSayWhatHappened) {
  start();
  listSome();
  open();
  // Di was pushed as a stranger, so a successful reply has to move the entry: it joins the friends
  // and leaves the strangers empty.
  arrive(friends::kAddFriendReply, listing(0, 4, u"Di"));
  player.waitForText("添加成功");
  const auto lists = FriendsListVO::getInstance();
  // Di is online at level 10 and therefore sorts behind Ann at 20 but ahead of the offline Bo.
  EXPECT_THAT(friendNames(lists->friendsArr), ElementsAre("<b>Cy</b>", "Ann", "Di", "Bo"));
  EXPECT_TRUE(lists->strangerArr.empty());
  player.waitForText("Di");

  const struct {
    int id, result;
    const char* text;
  } refusals[] = {{friends::kAddFriendReply, 1, "添加失败，好友人数已满"},
                  {friends::kAddFriendReply, 2, "添加失败，该玩家不存在"},
                  {friends::kAddFriendReply, 3, "该好友已添加"},
                  {friends::kAddBlackReply, 1, "添加失败，屏蔽列表已满！"},
                  {friends::kAddBlackReply, 4, "添加失败，该玩家不存在！"}};
  // Player 9 is in no list, so a refusal that was applied all the same would show in the sizes
  // checked after the loop.
  for (const auto& refusal : refusals) {
    arrive(refusal.id, listing(refusal.result, 9, u"Zed"));
    player.waitForText(refusal.text);
  }
  EXPECT_EQ(lists->friendsArr.size(), 4u);
  EXPECT_EQ(lists->blackArr.size(), 1u);

  // A player stands in one list at a time: putting Bo on the blacklist also takes him off the
  // friends.
  arrive(friends::kAddBlackReply, listing(0, 2, u"Bo", 0));
  EXPECT_THAT(friendNames(lists->blackArr), ElementsAre("Ed", "Bo"));
  EXPECT_THAT(friendNames(lists->friendsArr), ElementsAre("<b>Cy</b>", "Ann", "Di"));
  arrive(friends::kDelFriendReply, removal(0, 1));
  player.waitForText("删除好友成功");
  arrive(friends::kDelBlackReply, removal(0, 5));
  player.waitForText("删除黑名单成功");
  EXPECT_THAT(friendNames(lists->friendsArr), ElementsAre("<b>Cy</b>", "Di"));
  EXPECT_THAT(friendNames(lists->blackArr), ElementsAre("Bo"));
  // A removal for a player in no list changes nothing and says nothing.
  player.wait(5s);
  // The check below looks for words that an earlier removal already put on the screen. The five
  // seconds before this reply let that text go away first.
  arrive(friends::kDelFriendReply, removal(0, 77));
  player.wait(200ms);
  EXPECT_FALSE(player.seesText("删除好友成功"));
}

TEST_P(FriendsModuleTest, AnUnreadStrangerIsRemindedUntilHisChatIsOpenedFromHisRow) {
  start();
  listSome();
  // Id 4 names Di as the one who drops out, which leaves Fay as the only stranger.
  arrive(friends::kAddStrangerReply, stranger(0, 8, u"Fay", 4));
  const auto lists = FriendsListVO::getInstance();
  EXPECT_THAT(friendNames(lists->strangerArr), ElementsAre("Fay"));
  // Two of his lines before the first answer ask twice; he still stands once, in the entry that the reminder holds.
  const auto fay = lists->strangerArr.front();
  arrive(friends::kAddStrangerReply, stranger(0, 8, u"Fay", 0xFFFFFFFF));
  // Comparing with the entry itself and not its name shows that the repeated reply kept the same
  // object. A replacement would leave the reminder pointing at an entry that is no longer in the
  // list.
  EXPECT_THAT(lists->strangerArr, ElementsAre(fay));
  EXPECT_EQ(mediator()->priRemindArr().front(), fay);
  EXPECT_EQ(heard->last(FriendsMediator::IS_CURRENT_PRI_CHAT), rt::Value(8));
  // A refused listing of a player in no list leaves no reminder that no row could end.
  arrive(friends::kAddStrangerReply, stranger(1, 9, u"Gus", 0xFFFFFFFF));
  EXPECT_THAT(mediator()->isUniqueList(), ElementsAre(8));
  // The two successful listings sent one notification each, and the refused one added none.
  EXPECT_EQ(heard->count(FriendsMediator::IS_CURRENT_PRI_CHAT), 2u);

  // A friend's unread line, as the chat module marks it.
  const auto ann = FriendsListVO::find(lists->friendsArr, 1);
  ann->isPri = 1;
  rt::sendNotification(FriendsMediator::ADD_SHAKE_LIST, ann);
  // Reporting the same friend twice still gives a single reminder, which stands ahead of the older
  // one for 8.
  rt::sendNotification(FriendsMediator::ADD_SHAKE_LIST, ann);
  EXPECT_THAT(mediator()->isUniqueList(), ElementsAre(1, 8));

  open();
  EXPECT_EQ(win()->labelType(), FriendsWin::kFriendsTab);
  // Rows count from 0, so row 1 is Ann, behind Cy. Her private chat button opens the conversation,
  // clears her unread mark and her reminder, and hides the window.
  player.click("infoplayer.1.privateBtn");
  const auto partner = heard->last(MainType::SHOW, MainType::PRICHAT).cast<PriChatInfoVO>();
  EXPECT_EQ(partner->personId, 1);
  EXPECT_EQ(partner->personName, "Ann");
  EXPECT_EQ(ann->isPri, 0);
  EXPECT_THAT(mediator()->isUniqueList(), ElementsAre(8));
  // The shaking goes on while any reminder is left, here the one for 8. The stop is sent only
  // after that chat is opened as well.
  EXPECT_EQ(heard->count(newmainmenu::MenuNote::STOP_SHAKE), 0u);
  EXPECT_FALSE(win()->isShowing()) << "the window stays over the conversation";

  // A shown window follows the newest reminder.
  open();
  rt::sendNotification(MainType::SHOW, {}, MainType::FRIENDS);
  EXPECT_EQ(win()->labelType(), FriendsWin::kStrangersTab);
  player.waitForText("Fay");
  player.click("infoplayer.0.privateBtn");
  EXPECT_EQ(heard->count(newmainmenu::MenuNote::STOP_SHAKE), 1u);
  EXPECT_TRUE(mediator()->priRemindArr().empty());
  // With no reminder a shown window closes.
  open();
  rt::sendNotification(MainType::SHOW, {}, MainType::FRIENDS);
  EXPECT_FALSE(win()->isShowing());
}

TEST_P(FriendsModuleTest, FriendsComingOnlineAreAnnouncedAndGoingOfflineClosesTheWindow) {
  start();
  listSome();
  open();
  FriendBytes online;
  // Result 0 reports that a player came online, while the result 3 further down brings changed
  // data without an announcement.
  online.u32(7001).u32(100001).u32(0).u32(60).summary(2, u"Bo");
  arrive(friends::kOnlinePush, online);
  EXPECT_EQ(heard->last(newmainmenu::MenuNote::SYSTEM_CHAT, "0"),
            rt::Value("<font color='#fff799'><font color='#c77dff'>Bo</font> 上线了！</font>"));
  FriendBytes markup;
  markup.u32(7001).u32(100001).u32(0).u32(60).summary(3, u"<b>Cy</b>");
  arrive(friends::kOnlinePush, markup);
  // Only the player's name is escaped. The font tags around it belong to the line and have to stay
  // markup.
  EXPECT_THAT(rt::toText(heard->last(newmainmenu::MenuNote::SYSTEM_CHAT)), testing::HasSubstr("&lt;b&gt;Cy"));
  FriendBytes strangerOnline;
  strangerOnline.u32(7001).u32(100001).u32(0).u32(60).summary(4, u"Di");
  arrive(friends::kOnlinePush, strangerOnline);
  // The count stays at 2, because a stranger coming online updates the flag but is not announced.
  EXPECT_EQ(heard->count(newmainmenu::MenuNote::SYSTEM_CHAT), 2u);
  EXPECT_EQ(FriendsListVO::find(FriendsListVO::getInstance()->strangerArr, 4)->isOnline, 1);

  // A changed level keeps the unread mark.
  const auto ann = FriendsListVO::find(FriendsListVO::getInstance()->friendsArr, 1);
  ann->isPri = 1;
  FriendBytes levelled;
  levelled.u32(7001).u32(100001).u32(3).u32(60).summary(1, u"Ann", 70);
  arrive(friends::kOnlinePush, levelled);
  // The entry was fetched before the push arrived, so this also shows that it was changed in
  // place.
  EXPECT_EQ(ann->role->roleLv, 70);
  EXPECT_EQ(ann->isPri, 1);
  player.waitForText("LV.70");

  // Player 999 is in no list, yet the push closes the window. The second push arrives while the
  // window is hidden and still updates Ann's flag.
  arrive(friends::kOfflinePush, FriendBytes().u32(7001).u32(999));
  EXPECT_FALSE(win()->isShowing());
  arrive(friends::kOfflinePush, FriendBytes().u32(7001).u32(1));
  EXPECT_EQ(ann->isOnline, 0);
}

TEST_P(FriendsModuleTest, TheAddButtonSendsATypedNameButNeverTheOwnOne) {
  start();
  open();
  // Forgets what starting and opening recorded, so sent() covers the add button alone.
  heard->clear();
  player.click("addfriend");
  EXPECT_TRUE(sent().empty());
  player.type("found.plname", "Me");
  player.click("addfriend");
  EXPECT_TRUE(sent().empty());
  // The own name is not sent, and the field is emptied. Pressing the button with an empty field
  // sends nothing either.
  EXPECT_EQ(player.textOf("found.plname"), "");
  player.type("found.plname", " 海风 ");
  player.click("addfriend");
  ASSERT_THAT(sent(), ElementsAre(friends::Msg10015::kId));
  // The expected body is built from the text with its spaces, so the name must go out exactly as
  // typed.
  EXPECT_EQ(heard->last(SwapNoteStr::SWAP_SEND_COMMAND).cast<MessageVO>()->outgoingBody().bytes(),
            friends::Msg10015::createMsg(" 海风 ")->outgoingBody().bytes());
}

TEST_P(FriendsModuleTest, PressingARowOpensThePlayerMenuOfTheTab) {
  start();
  listSome();
  open();
  player.click("infoplayer.1.playerchoosetbtn");
  const auto menu = heard->last(MainType::SHOW, MainType::INTERACITON);
  EXPECT_EQ(menu["id"], rt::Value(1));
  EXPECT_EQ(menu["name"], rt::Value("Ann"));
  EXPECT_EQ(menu["quality"], rt::Value(2));
  EXPECT_EQ(menu["type"], rt::Value(2));
  EXPECT_TRUE(menu["pt"].holds<rt::Point>());
  player.click("stranger");
  player.click("infoplayer.0.playerchoosetbtn");
  // The type tells the menu which tab the row came from: 2 for friends, 3 for strangers.
  EXPECT_EQ(heard->last(MainType::SHOW, MainType::INTERACITON)["type"], rt::Value(3));
  // Empty rows take no presses.
  const auto before = heard->count(MainType::SHOW, MainType::INTERACITON);
  // Di is the only stranger, so row 3 is empty. The press goes to a screen position because the
  // row's button is not expected to react.
  player.clickAt(player.find("infoplayer.3.playerchoosetbtn")->localToGlobal({20, 10}));
  EXPECT_EQ(heard->count(MainType::SHOW, MainType::INTERACITON), before);
}

TEST_P(FriendsModuleTest, TheTouchBuildsStartAfreshAfterEachUse) {
  start();
  listSome();
  const auto first = mediator();
  open();
  player.click("close");
  // With the mouse, closing only hides the window: the mediator stays the same and can show it
  // again.
  if (!touch()) {
    EXPECT_EQ(mediator(), first);
    open();
    return;
  }
  EXPECT_NE(mediator(), first);
  // The closed window has to leave the layer when the new one enters. Otherwise each use would
  // leave one more window behind.
  EXPECT_EQ(layer->numChildren(), 1);
  EXPECT_EQ(layer->getChildAt(0), win());
  open();
  player.waitForText("Ann");
  // Hiding by notification goes through the same renewal as the close button and must also leave a
  // single window.
  rt::sendNotification(MainType::HIDE, {}, MainType::FRIENDS);
  EXPECT_EQ(layer->numChildren(), 1);
  open();
}

INSTANTIATE_TEST_SUITE_P(, FriendsModuleTest, testing::Values(Scenario::Veteran, Scenario::MouseVeteran),
                         [](const auto& info) { return info.param == Scenario::Veteran ? "Touch" : "Mouse"; });

// Adds nothing to the fixture. The separate name gives the paging test its own parameter list, so
// it runs for the mouse only.
class FriendsPagingTest : public FriendsModuleTest {};

TEST_P(FriendsPagingTest, TheMouseRowsPageOneByOneAndAShrunkListPullsTheOffsetBack) {
  start();
  FriendBytes push;
  push.u32(7001).u32(11);
  // Levels run from 99 down to 89 and everyone is online, so sorting keeps the pushed order from
  // Pa to Pk.
  for (std::uint32_t n = 1; n <= 11; ++n)
    push.summary(n, u"P" + std::u16string(1, u'a' + n - 1), 100 - n).u32(1).u32(0).u32(1);
  Msg30020::createMsg(push.body());
  open();
  player.click("cdownarrow");
  // The page number is really a row offset. Ten of the eleven rows fit, so it can go up to 1, and
  // a second press changes nothing.
  EXPECT_EQ(win()->currentPage(), 1);
  player.click("cdownarrow");
  EXPECT_EQ(win()->currentPage(), 1);
  EXPECT_EQ(rowName(9), "Pk");
  player.wheel("goodfriends", 1);
  EXPECT_EQ(win()->currentPage(), 0);
  player.wheel("goodfriends", -1);
  EXPECT_EQ(win()->currentPage(), 1);
  arrive(friends::kDelFriendReply, removal(0, 1));
  // Ten entries are left and fit without scrolling, so the offset falls back to 0 and Pk stays in
  // the last row.
  EXPECT_EQ(win()->currentPage(), 0);
  EXPECT_EQ(rowName(9), "Pk");
  player.screenshot("friends-paged-mouse");
}

INSTANTIATE_TEST_SUITE_P(, FriendsPagingTest, testing::Values(Scenario::MouseVeteran),
                         [](const auto&) { return "Mouse"; });

}  // namespace
}  // namespace kesra::test
