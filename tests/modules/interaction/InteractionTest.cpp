/*
 * Checks the menu that opens on another player: its rows, its place, and what each row sends. A
 * test calls `start` first, which builds the menu through the command and fills the friend,
 * stranger and black lists with one player each. `pick` then sends the request and `answer`
 * delivers the reply to the online query as a notification, with no server between; `open` does
 * both and waits for the menu. What leaves the module is recorded by `heard`, and `sent` and
 * `lastBody` read it from there. Each test runs in the touch and in the mouse scenario.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/social/ChatVO.h"
#include "data/model/social/FriendsListVO.h"
#include "engine/FZObj.h"
#include "engine/display/Graph.h"
#include "mdata/SwapNoteStr.h"
#include "modules/interaction/controller/InteractionCommand.h"
#include "modules/interaction/model/InteractionMessages.h"
#include "modules/interaction/view/InteractionMediator.h"
#include "modules/interaction/view/InteractionWin.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/mvc/Facade.h"
#include "support/Overheard.h"
#include "support/driver/ContentTest.h"
#include "ui/win/AlertBox.h"

namespace kesra::test {
namespace {

using interaction::InteractionMediator;
using interaction::InteractionWin;
using testing::ElementsAre;

/// The answer to the online query, about one player.
rt::Ref<MessageVO> menuAnswer(int result, int id, std::u16string_view name, bool cut = false) {
  const auto answer = rt::make<MessageVO>(interaction::Msg20221::kId);
  DataStream& body = answer->contentData;
  // The result and the player's id are the third and fourth words. The last of the six is the
  // name's length in bytes: 海风 has 2 units and gives 4.
  for (const std::uint32_t word : {7001u, 100001u, static_cast<std::uint32_t>(result), static_cast<std::uint32_t>(id),
                                   1001u, 2 * static_cast<std::uint32_t>(name.size())}) {
    body.writeUnsignedInt(word);
  }
  for (const char16_t unit : name) body.writeShort(unit);
  // Eight words end a whole answer. With `cut` there are three, so the reader runs out of data in
  // the middle of the summary.
  for (int word = 0; word < (cut ? 3 : 8); ++word) body.writeUnsignedInt(word == 0 ? 33 : 0);
  // Writing leaves the position at the end, and the reader would find nothing without this.
  body.setPosition(0);
  return answer;
}

rt::Ref<FriendsVO> menuEntry(int id, const std::string& name, int online) {
  const auto entry = rt::make<FriendsVO>();
  entry->role = rt::make<BaseCharacter>();
  entry->role->roleId = id;
  entry->role->roleName = name;
  // The private chat test expects this level in the chat's partner, which shows that he was taken
  // from the list.
  entry->role->roleLv = 21;
  entry->isOnline = online;
  return entry;
}

class InteractionTest : public ContentTest, public testing::WithParamInterface<Scenario> {
 protected:
  // Not a SetUp override, so every test has to call it before anything else. Listening starts
  // before the command runs, so `heard` also holds the show that builds the menu; tests that
  // compare everything sent clear it first.
  void start() {
    loadContent(GetParam());
    const auto character = rt::make<CMD_MSG_ROLE_DATA>();
    character->roleID = 100001;
    character->roleName = "Me";
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, character);
    // The questions before blocking and kicking are clicked in this box, so it must be on the root
    // with its layout requested.
    AlertBox::initlize();
    root->addChild(AlertBox::instance());
    AlertBox::instance()->requestLayout(AlertBox::kLayout);
    heard->listen({SwapNoteStr::SWAP_SEND_COMMAND, MainType::SHOW, InteractionMediator::HIDESILIAO,
                   InteractionMediator::MAIL_INTERFACE});
    layer = rt::make<Graph>();
    root->addChild(layer);
    rt::facade().registerCommand<interaction::InteractionCommand>(interaction::InteractionCommand::NAME);
    rt::sendNotification(interaction::InteractionCommand::NAME, layer);
    // The scene's first show builds the menu.
    rt::sendNotification(MainType::SHOW, {}, MainType::INTERACITON);
    // The rows are widgets of the loaded layout; reading them earlier would find none.
    player.waitUntil("the menu is built", [] { return win()->loadDic(); });
    // One player for each list: 11 is an online friend, 12 an offline stranger, 13 a blocked
    // player. Ids such as 42, 77 and 99 stand in no list.
    const auto lists = FriendsListVO::getInstance();
    lists->friendsArr.push_back(menuEntry(11, "Ann", 1));
    lists->strangerArr.push_back(menuEntry(12, "Bo", 0));
    lists->blackArr.push_back(menuEntry(13, "Cy", 1));
  }
  // Looks the window up through its mediator on each call. Being static, it can be used in lambdas
  // that capture nothing.
  static rt::Ref<InteractionWin> win() {
    return rt::facade().retrieveMediator(InteractionMediator::NAME)->viewComponent().cast<InteractionWin>();
  }
  // Sends the request alone. The menu does not show until an answer follows.
  static void pick(int id, const std::string& name, int kind, rt::Point at = {400, 300}, int quality = 3) {
    rt::sendNotification(
        MainType::SHOW,
        rt::ValueMap{{"id", id}, {"name", name}, {"quality", quality}, {"type", kind}, {"pt", rt::Value::of(at)}},
        MainType::INTERACITON);
  }
  // The notification is handled within this call, so a test can look at the window right after it,
  // and an error thrown while reading reaches the test.
  static void answer(const rt::Ref<MessageVO>& message) {
    rt::sendNotification(SwapNoteStr::forMessage(interaction::Msg20221::kId), message);
  }
  /// Opens the menu on a player and waits until it shows.
  void open(int id, const std::string& name, int kind, int result, rt::Point at = {400, 300}) {
    // The request has to go first: the kind and the point are in it, and the answer carries
    // neither.
    pick(id, name, kind, at);
    answer(menuAnswer(result, id, rt::text::toUtf16(name)));
    player.waitUntil("the menu shows", [] { return win()->isShowing(); });
  }
  std::vector<std::string> shownRows() const {
    std::vector<std::pair<double, std::string>> rows;
    for (const char* key : {"lookinfo", "private", "copyName", "btnquick", "email", "shield", "fireJob", "delFriend",
                            "delStranger", "delBlack", "giveGuild"}) {
      const auto button = win()->widget(std::string("playbox.") + key);
      // Paired with the row's y, so that sorting gives the rows from top to bottom, whatever the
      // order of the keys above.
      if (button->visible()) rows.emplace_back(button->y(), key);
    }
    std::ranges::sort(rows);
    std::vector<std::string> keys;
    for (const auto& [y, key] : rows) keys.push_back(key);
    return keys;
  }
  // Message ids in the order of sending. Each `pick` with a kind adds a 10221, so these stand
  // between the ids of the rows pressed.
  std::vector<int> sent() const {
    std::vector<int> ids;
    for (const auto& body : heard->bodies(SwapNoteStr::SWAP_SEND_COMMAND))
      ids.push_back(body.cast<MessageVO>()->messageID);
    return ids;
  }
  std::vector<std::uint8_t> lastBody() const {
    const auto& bytes = heard->last(SwapNoteStr::SWAP_SEND_COMMAND).cast<MessageVO>()->outgoingBody().bytes();
    return {bytes.begin(), bytes.end()};
  }

  rt::Ref<Graph> layer;
  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_P(InteractionTest, EachKindShowsItsRowsStackedOverAFittedBackground) {
  start();
  const struct {
    int kind;
    std::vector<std::string> rows;
  } kinds[] = {
      {1, {"lookinfo", "private", "copyName", "btnquick", "email", "shield"}},
      {2, {"lookinfo", "private", "copyName", "email", "delFriend"}},
      {3, {"lookinfo", "private", "btnquick", "shield", "copyName", "email", "delStranger"}},
      {4, {"lookinfo", "btnquick", "copyName", "delBlack"}},
      {5, {"lookinfo", "private", "fireJob", "copyName", "btnquick", "email", "shield"}},
  };
  // All rows are expected to be as high as this one. With six rows of height p the last starts at
  // 4 + 5p and the background is 6p + 6 high.
  const double pitch = win()->widget("playbox.lookinfo")->height();
  for (const auto& [kind, rows] : kinds) {
    // Called directly, without request or answer, since the stacking depends on the kind alone.
    win()->showBtn(kind);
    EXPECT_EQ(shownRows(), rows) << kind;
    EXPECT_EQ(win()->widget("playbox." + rows.back())->y(), 4 + pitch * (rows.size() - 1));
    EXPECT_EQ(win()->backgroundHeight(), pitch * rows.size() + 6);
  }
}

TEST_P(InteractionTest, TheMenuAsksFirstAndOpensAtThePointLiftedAboveTheBottomEdge) {
  start();
  heard->clear();
  pick(42, "海风", 1);
  EXPECT_THAT(sent(), ElementsAre(interaction::Msg10221::kId));
  // The request only sends the query; showing is left to the answer.
  EXPECT_FALSE(win()->isShowing());
  answer(menuAnswer(1, 42, u"海风"));
  ASSERT_TRUE(win()->isShowing());
  // The window opens 50 left of the point and 100 above it: 400, 300 gives 350, 200.
  EXPECT_EQ(win()->x(), 350);
  EXPECT_EQ(win()->y(), 200);
  player.wait(500ms);
  player.screenshot(GetParam() == Scenario::Veteran ? "player-menu-touch" : "player-menu-mouse");

  // Near the bottom the menu's bottom stays 5 above the stage's edge; the left edge is not corrected.
  pick(42, "海风", 2, {10, 640});
  answer(menuAnswer(1, 42, u"海风"));
  // 10 - 50 = -40, and it stays partly outside the stage.
  EXPECT_EQ(win()->x(), -40);
  // By the usual rule y would be 640 - 100 = 540; the bottom edge decides instead, by the height
  // fitted to the five rows of kind 2.
  EXPECT_EQ(win()->y(), FZObj::getInstance()->stageHeight - win()->backgroundHeight() - 5);
  EXPECT_THAT(shownRows(), ElementsAre("lookinfo", "private", "copyName", "email", "delFriend"));

  // An answer without a body, or one cut inside its summary, leaves the menu as it was.
  const auto record = rt::facade().retrieveMediator<InteractionMediator>()->playerRecord();
  answer(rt::make<MessageVO>(interaction::Msg20221::kId));
  // The cut answer names another player, 43. Reading it throws before the record is replaced, so
  // the mediator still holds the same object.
  EXPECT_THROW(answer(menuAnswer(2, 43, u"Other", true)), EndOfDataError);
  EXPECT_EQ(rt::facade().retrieveMediator<InteractionMediator>()->playerRecord(), record);

  // Passing from row to row keeps it open; leaving it hides it.
  player.hover("playbox.lookinfo");
  player.hover("playbox.private");
  EXPECT_TRUE(win()->isShowing());
  rt::stage()->pointerMove({1200, 100});
  player.wait(100ms);
  EXPECT_FALSE(win()->isShowing());
  // A second answer without a new request opens the menu again, so the last request is still
  // remembered after hiding.
  answer(menuAnswer(1, 42, u"海风"));
  ASSERT_TRUE(win()->isShowing());

  // A click anywhere closes it; a request without a kind does nothing.
  player.clickAt({1200, 100});
  EXPECT_FALSE(win()->isShowing());
  heard->clear();
  pick(42, "海风", 0);
  EXPECT_TRUE(sent().empty());
}

TEST_P(InteractionTest, PrivateChatNeedsAnOnlinePlayerAndFallsBackToTheLists) {
  start();
  // The answer's result is 0, yet Ann can be talked to because her list entry has isOnline 1.
  open(11, "Ann", 2, 0);
  player.click("private");
  const auto partner = heard->last(MainType::SHOW, MainType::PRICHAT).cast<PriChatInfoVO>();
  EXPECT_EQ(partner->personName, "Ann");
  EXPECT_EQ(partner->personLv, 21);
  EXPECT_EQ(heard->count(InteractionMediator::HIDESILIAO), 1u);
  EXPECT_FALSE(win()->isShowing());

  // The same result 0 refuses a player whom no list holds. Bo, next, is refused with his entry's
  // isOnline 0 and a result of 2.
  open(99, "Stranger", 1, 0);
  player.click("private");
  player.waitForText("该玩家不在线！");
  open(12, "Bo", 3, 2);
  player.click("private");
  player.waitForText("该玩家不在线！");
  // Still the one chat opened with Ann, so neither refusal opened another.
  EXPECT_EQ(heard->count(MainType::SHOW, MainType::PRICHAT), 1u);

  // Copying, partners and mail take the name and id of the request when no list holds him.
  open(99, "Stranger", 1, 0);
  player.click("copyName");
  EXPECT_EQ(host.clipboardText, "Stranger");
  open(99, "Stranger", 1, 0);
  player.click("lookinfo");
  const auto partners = heard->last(MainType::SHOW, MainType::COMPANION);
  EXPECT_EQ(partners["id"], rt::Value(99));
  EXPECT_EQ(partners["name"], rt::Value("Stranger"));
  open(99, "Stranger", 1, 0);
  player.click("email");
  EXPECT_EQ(heard->last(InteractionMediator::MAIL_INTERFACE), rt::Value("Stranger"));
}

TEST_P(InteractionTest, ListRowsSendOnlyWhatTheListsAllow) {
  start();
  heard->clear();
  open(11, "Ann", 2, 1);
  player.click("delFriend");
  // Deleting only sends a message. No reply came, so Ann is still in the friends list and adding
  // her is refused.
  open(11, "Ann", 1, 1);
  player.click("btnquick");
  player.waitForText("该好友已添加");
  open(12, "Bo", 3, 1);
  player.click("delStranger");
  open(13, "Cy", 4, 1);
  player.click("delBlack");
  open(13, "Cy", 4, 1);
  player.click("btnquick");
  // 77 is in no list, so there is nothing to delete and nothing is sent; the same goes for adding
  // oneself below.
  open(77, "Nobody", 2, 1);
  player.click("delFriend");
  open(100001, "Me", 1, 1);
  player.click("btnquick");
  // Seven menus give seven 10221. Between them stand 10016, 10232 and 10019 for the three
  // deletions and 10014 for adding the blocked player.
  EXPECT_THAT(sent(), ElementsAre(10221, 10016, 10221, 10221, 10232, 10221, 10019, 10221, 10014, 10221, 10221));
  // The last message is the menu's query about the player himself, so this is the size of a 10221
  // body.
  EXPECT_EQ(lastBody().size(), 8u);

  // The scene's panel and the private window add and block without asking.
  rt::sendNotification(InteractionMediator::ADD_FRIEND, 55);
  EXPECT_EQ(sent().back(), 10014);
  rt::sendNotification(InteractionMediator::ADD_BLACK, 55);
  EXPECT_EQ(sent().back(), 10017);
  // 13 is already in the black list, so this ends in a text and not in a message.
  rt::sendNotification(InteractionMediator::ADD_BLACK, 13);
  player.waitForText("该黑名单已添加");
}

TEST_P(InteractionTest, BlockingAndKickingAskFirstUntilTheDayIsTicked) {
  start();
  heard->clear();
  // The name holds markup, and the question must show its tags as written.
  open(41, "<i>Dan</i>", 1, 1);
  player.click("shield");
  player.waitForText("你真的要把");
  player.waitForText("<i>Dan</i>");
  EXPECT_TRUE(player.seesText("加入黑名单吗？"));
  // The query is still the last message, so pressing the row has sent nothing before the answer to
  // the question.
  EXPECT_EQ(sent().back(), 10221);
  player.click("cancelBtn");
  EXPECT_EQ(sent().back(), 10221);

  open(41, "<i>Dan</i>", 1, 1);
  player.click("shield");
  player.click("checkbox");
  player.click("okBtn");
  EXPECT_EQ(sent().back(), 10017);
  open(41, "<i>Dan</i>", 1, 1);
  player.click("shield");
  // Opening the menu made 10221 the last message again, so a 10017 here is a second block, sent
  // without a question.
  EXPECT_EQ(sent().back(), 10017);
  // Three menus and two blocks since the list was cleared.
  EXPECT_EQ(heard->count(SwapNoteStr::SWAP_SEND_COMMAND), 5u);

  // The tick was given for blocking and does not cover kicking, which still asks.
  open(41, "<i>Dan</i>", 5, 1);
  player.click("fireJob");
  player.waitForText("踢出公会吗？");
  player.click("okBtn");
  EXPECT_EQ(sent().back(), 10098);
  // The expected body is built from the player's own role id and the id of the one kicked, in that
  // order.
  EXPECT_EQ(lastBody(), interaction::Msg10098::createMsg(100001, 41)->outgoingBody().bytes());
}

// The generator names the two runs Touch and Mouse in the test output, where the index would stand
// otherwise.
INSTANTIATE_TEST_SUITE_P(, InteractionTest, testing::Values(Scenario::Veteran, Scenario::MouseVeteran),
                         [](const auto& info) { return info.param == Scenario::Veteran ? "Touch" : "Mouse"; });

}  // namespace
}  // namespace kesra::test
