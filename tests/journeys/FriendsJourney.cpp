/*
 * Plays the friends features through the real interface: a test logs a captain in, clicks names,
 * rows and menu buttons, and checks what comes back. Evidence is taken from several sides, namely
 * the requests the server received, the text and controls on the stage, the FriendsListVO model
 * and the notes that the Overheard listener caught. The fixture's helpers chain together, since
 * opening a private chat goes through the friends window and then the player menu. Server state
 * must be prepared before the login, and the listener must be told its notes before the event that
 * raises them.
 */
#include "Places.h"
#include "data/model/MainType.h"
#include "data/model/social/FriendsListVO.h"
#include "engine/text/TextField.h"
#include "modules/chat/view/ChatMediator.h"
#include "modules/chat/view/ChatPanel.h"
#include "modules/chat/view/ChatWin.h"
#include "modules/chat/view/components/text/RichTextField.h"
#include "modules/chat/view/components/text/TextRenderer.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Friends.h"
#include "sandbox/server/features/Tasks.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"

namespace kesra::test {
namespace {

using sandbox::Player;

// The menu adds a friend by id with kAddFriend, while the search field of the friends window adds
// by name with kAddByName, so the tests wait for different requests after what looks like the same
// action.
constexpr int kOnlineQuery = 10221, kAddFriend = 10014, kAddBlack = 10017, kAddByName = 10015;

/// The veteran's friends are 红胡子安妮 (online) and 老杰克; 小海雀 is a stranger and 黑鲨 blocked.
class FriendsJourney : public BothBuildsJourney {
 protected:
  // GetParam() picks the build to log in with. The button is clicked only where it is shown, so a
  // login without it goes on. Tests that need a certain screen size repeat these steps themselves,
  // because this helper passes none.
  void enterTown() {
    player.logIn(GetParam());
    if (player.sees("max.minbtn")) player.click("max.minbtn");
  }
  // Returns with the window open but not necessarily with its rows filled, so callers wait for a
  // name before they click a row by its index.
  void openFriends() {
    player.click("haoYouFriendsSp.haoYouFriends");
    player.waitFor("goodfriends.close");
    player.wait(1s);
  }
  /// The stage challenge names the first player to clear its first stage; picking him opens the menu.
  void pickInTheChallenge(int id, const std::string& name) {
    // A challenge window left open by an earlier pick is used again. Later calls then just push
    // another first player into it.
    if (!player.sees("neiRong.firstKill.lookFight")) {
      goTo(player, isTouch(), Place::Challenge);
      player.wait(1500ms);
      player.click("tiaozhan.0");
      player.waitFor("bestKill.lookFight");
    }
    // The id and name come from the arguments, so the pushed record can present anybody as the
    // first player, even one who is in no list, such as 300999.
    const auto who = sandbox::Body().u32(id, 1002).sized(sandbox::Body().text(name)).u32(35, 0, 4, 1, 0, 0, 0);
    server.push(20308, sandbox::Body().u32(0, 300201, 0, 1).append(who).u64(5));
    player.waitForText(name);
    player.click("firstKill.nameText");
    waitForMenu();
  }
  /// Clicks the middle of a name where the chat box shows it.
  void clickName(const std::string& name) {
    // Takes the box around the first and last characters and clicks halfway between its outer
    // edges. With the first character at x 40 and the last at x 60, 20 wide, the click lands at
    // (40 + 60 + 20) / 2 = 60. The height comes from the first character alone, so the name has to
    // stand on one line.
    player.waitForText(name);
    const auto box = search::byText(name).cast<rt::TextBox>();
    const int at = rt::text::indexOf(box->text(), name);
    // The length is counted by rt::text and not by name.size(), which counts bytes: 海风 is two
    // characters but six bytes in UTF-8, and the last index must be that of a character.
    const auto first = box->getCharBoundaries(at), last = box->getCharBoundaries(at + rt::text::length(name) - 1);
    ASSERT_TRUE(first && last) << name;
    player.clickAt(box->localToGlobal({(first->x + last->x + last->width) / 2, first->y + first->height / 2}));
  }

  // The test framework builds a new fixture for each test, so notes heard in one test don't count
  // in the next.
  const rt::Ref<Overheard> heard = rt::make<Overheard>();

  // The menu is taken as open once its lookinfo button shows; the short pause after it comes
  // before any check of which other buttons are there.
  void waitForMenu() {
    player.waitFor("playbox.lookinfo");
    player.wait(300ms);
  }
  /// 私聊 in the menu of the first friend's row.
  void openPrivateChatWithTheFirstFriend() {
    openFriends();
    // The row is clicked by position, so her name must be there first; index 0 stands for her as
    // long as she heads the list.
    player.waitForText("红胡子安妮");
    player.click("infoplayer.0.playerchoosetbtn");
    waitForMenu();
    player.click("playbox.private");
    player.waitFor("private.plname");
  }
};

TEST_P(FriendsJourney, APickedNameOpensTheMenuThatCopiesBlocksAndAdds) {
  enterTown();
  heard->listen(newmainmenu::MenuNote::SYSTEM_CHAT);
  // The count is taken before the pick, so that the check below measures the one query the pick
  // causes and not those sent earlier.
  const int asked = server.countReceived(kOnlineQuery);
  pickInTheChallenge(200417, "海风");
  EXPECT_EQ(server.countReceived(kOnlineQuery), asked + 1);
  EXPECT_THAT(server.received(kOnlineQuery), Words(0, 200417));
  // A stranger's menu offers adding and blocking but no deletion. A friend's menu, checked in the
  // test of the tabs, has it the other way round for adding and deleting.
  EXPECT_TRUE(player.sees("playbox.btnquick"));
  EXPECT_TRUE(player.sees("playbox.shield"));
  EXPECT_FALSE(player.sees("playbox.delFriend"));
  screenshot("player-menu");
  player.click("playbox.copyName");
  EXPECT_EQ(host.clipboardText, "海风");

  // Blocking asks first.
  pickInTheChallenge(200417, "海风");
  player.click("playbox.shield");
  player.waitForText("加入黑名单吗？");
  // The question is already on screen here, so a count of zero shows that the request waits for
  // the confirming click.
  EXPECT_EQ(server.countReceived(kAddBlack), 0);
  player.click("okBtn");
  player.waitForRequest(kAddBlack);
  player.waitForText("添加成功");
  EXPECT_TRUE(FriendsListVO::contains(FriendsListVO::getInstance()->blackArr, 200417));

  // A player in no list, whom the server leaves to the lists, is not online.
  pickInTheChallenge(300999, "无名氏");
  player.click("playbox.private");
  player.waitForText("该玩家不在线！");

  // He was blocked above, which gives the later check its meaning: adding him as a friend must
  // also take him off the black list.
  pickInTheChallenge(200417, "海风");
  player.click("playbox.btnquick");
  player.waitForRequest(kAddFriend);
  // The player's own id goes before the id of the one to add.
  EXPECT_THAT(server.received(kAddFriend), Words(0, Player::kCharacterId, 200417));
  player.waitForText("添加成功");
  EXPECT_FALSE(FriendsListVO::contains(FriendsListVO::getInstance()->blackArr, 200417));
  // The challenge window is closed and seen to be gone before the friends button of the town is
  // clicked.
  player.click("close");
  player.waitUntilGone("neiRong.firstKill.lookFight");
  openFriends();
  player.waitForText("海风");
  screenshot("friends-window");

  // A friend coming online is announced in the chat.
  server.push(30021, sandbox::onlinePush(*sandbox::findSailor(200418)));
  player.waitUntil("the notice", [&] { return heard->count(newmainmenu::MenuNote::SYSTEM_CHAT) > 0; });
  EXPECT_THAT(rt::toText(heard->last(newmainmenu::MenuNote::SYSTEM_CHAT)),
              testing::HasSubstr("老杰克</font> 上线了！"));
}

TEST_P(FriendsJourney, ANameInTheChatOpensTheMenuOfAnyPlayerAndAFriendOnlineIsAnnounced) {
  enterTown();
  // The same player as in the challenge test, reached by another way: the click on the chat text
  // must send the same query before the menu opens.
  clickName("海风");
  player.waitForRequest(kOnlineQuery);
  EXPECT_THAT(server.received(kOnlineQuery), Words(0, 200417));
  waitForMenu();
  EXPECT_TRUE(player.sees("playbox.btnquick"));
  screenshot("player-menu-chat");
  player.click("playbox.btnquick");
  player.waitForRequest(kAddFriend);
  player.waitForText("添加成功");
  server.push(30021, sandbox::onlinePush(*sandbox::findSailor(200418)));
  player.waitForText("上线了！");
  screenshot("friend-online");
}

TEST_P(FriendsJourney, TheMenuShowsAPlayersPartnersAndOpensAPrivateChatWithAFriend) {
  enterTown();
  clickName("海风");
  waitForMenu();
  // The partners' window is opened and closed again first, so that it is gone when the friends
  // window is opened.
  player.click("playbox.lookinfo");
  player.waitFor("otherPLBG.close");
  player.click("otherPLBG.close");
  player.waitUntilGone("otherPLBG.close");

  openPrivateChatWithTheFirstFriend();
  player.wait(500ms);
  EXPECT_TRUE(player.sees("private.plname"));
  EXPECT_EQ(player.textOf("private.plname"), "红胡子安妮");
}

TEST_P(FriendsJourney, AStrangersUnreadLineBlinksTheFriendsButtonUntilHisRowOpensTheChat) {
  enterTown();
  // Both notes are listened for from the start, so the count of STOP_SHAKE at the end covers the
  // whole test.
  heard->listen({MainType::SHOW, newmainmenu::MenuNote::STOP_SHAKE});
  player.waitForText("有人一起去打海怪吗");
  // The touch build needs the large chat for writing; it is made small again below, before the
  // friends button is clicked.
  if (isTouch()) player.click("minchat.maxchat");
  // The chat's stranger writes after the player's first line; the server lists him as a stranger.
  const auto input = rt::facade()
                         .retrieveMediator(chat::ChatMediator::NAME)
                         ->viewComponent()
                         .cast<chat::ChatPanel>()
                         ->chatWin()
                         ->inputRich()
                         ->textfield();
  // No field holds the keyboard focus when the first Enter arrives, whatever was clicked before.
  rt::stage()->setFocus(nullptr);
  input->setText("有人吗");
  player.pressKey(rt::key::Enter);
  player.pressKey(rt::key::Enter);
  player.waitUntil("the friends button to blink",
                   [&] { return heard->count(MainType::SHOW, newmainmenu::MenuNote::HAS_NEW_PRI_CHAT) > 0; });
  // The blinking alone would not tell who wrote; the model must hold the sender among the
  // strangers as well.
  EXPECT_TRUE(FriendsListVO::contains(FriendsListVO::getInstance()->strangerArr, 200533));
  if (isTouch()) player.click("maxchat.minbtn");

  openFriends();
  player.waitForText("浪里白条");
  EXPECT_TRUE(player.sees("labelist.stranger"));
  screenshot("friends-unread");
  player.click("infoplayer.0.privateBtn");
  player.waitFor("private.plname");
  EXPECT_FALSE(player.sees("goodfriends.close")) << "the friends window stays over the private chat";
  EXPECT_EQ(player.textOf("private.plname"), "浪里白条");
  // Exactly one: opening the chat from the row stops the blinking, and nothing before or after it
  // sent the note again.
  EXPECT_EQ(heard->count(newmainmenu::MenuNote::STOP_SHAKE), 1u);
}

TEST_P(FriendsJourney, TheFriendsWindowShowsTheTabsAndOpensTheMenuOnARow) {
  enterTown();
  openFriends();
  player.waitForText("红胡子安妮");
  player.waitForText("老杰克");
  player.click("labelist.stranger");
  player.waitForText("小海雀");
  player.click("labelist.blackName");
  player.waitForText("黑鲨");
  // Row indices belong to the tab on show, so the friends' tab must be back before row 0 means
  // 红胡子安妮 again.
  player.click("labelist.friend");
  player.click("infoplayer.0.playerchoosetbtn");
  waitForMenu();
  EXPECT_TRUE(player.sees("playbox.delFriend"));
  EXPECT_FALSE(player.sees("playbox.btnquick"));
  // Mail opens the mailbox on its write page, which closes the friends window.
  player.click("playbox.email");
  player.waitFor("writemail.send");
  EXPECT_EQ(player.textOf("writemail.nameadd"), "红胡子安妮");
  player.click("mailPanel.close");
  player.waitUntilGone("writemail.send");
  // The mailbox closed the friends window, so it has to be opened anew for the search field.
  openFriends();

  player.type("found.plname", "浪里白条");
  player.click("found.addfriend");
  player.waitForRequest(kAddByName);
  player.waitForText("添加成功");
  player.waitForText("浪里白条");
  // The floating text is waited out so that it doesn't stand in the screenshot.
  player.waitUntil("the floating text to go", [&] { return !player.seesText("添加成功"); });
  screenshot("friends-added");
  // Closing and reopening shows that the new friend stays on the list, and was not just drawn into
  // the open window.
  player.click("goodfriends.close");
  player.waitUntilGone("goodfriends.close");
  openFriends();
  player.waitForText("浪里白条");
}

// The row's menu stands over the window: the back key takes it first, and only the next press closes the window. Were
// it the other way, the menu would stay live over the bare town.
TEST_P(FriendsJourney, TheBackKeyClosesARowsMenuBeforeTheWindowUnderIt) {
  enterTown();
  openFriends();
  player.waitForText("红胡子安妮");
  player.click("infoplayer.0.playerchoosetbtn");
  waitForMenu();
  player.pressKey(rt::key::Back);
  player.wait(300ms);
  EXPECT_FALSE(player.sees("playbox.lookinfo"));
  EXPECT_TRUE(player.sees("goodfriends.close"));
  player.pressKey(rt::key::Back);
  player.waitUntilGone("goodfriends.close");
  // Checked again after the window has gone, so that a menu coming back with the second press
  // would be noticed.
  EXPECT_FALSE(player.sees("playbox.lookinfo"));
}

// A new captain's lists are empty: each tab says so over its bare rows, until somebody is on it.
TEST_P(FriendsJourney, AnEmptyListSaysThatNobodyIsOnItYet) {
  // Runs before the login, so the captain arrives with the lists already empty. The state is taken
  // by reference, as clearing a copy would change nothing. The strangers are left alone: their
  // filled tab shows that the empty notice goes away between two bare ones.
  server.prepare([](Player& visitor) {
    auto& lists = visitor.state<sandbox::FriendLists>();
    lists.friends.clear();
    lists.black.clear();
  });
  enterTown();
  openFriends();
  EXPECT_TRUE(player.seesText("还没有好友"));
  EXPECT_FALSE(player.seesText("黑名单里没有人"));
  screenshot("friends-nobody");
  player.click("labelist.stranger");
  player.waitForText("小海雀");
  EXPECT_FALSE(player.seesText("还没有好友"));
  EXPECT_FALSE(player.seesText("还没有陌生人")) << "the stranger is there";
  player.click("labelist.blackName");
  player.waitForText("黑名单里没有人");
  player.click("labelist.friend");
  player.waitForText("还没有好友");
  EXPECT_FALSE(player.seesText("黑名单里没有人"));

  player.type("found.plname", "浪里白条");
  player.click("found.addfriend");
  player.waitForText("浪里白条");
  EXPECT_FALSE(player.seesText("还没有好友")) << "a friend is on the list";
}

TEST_P(FriendsJourney, ALargeScreenShowsTheWholeWindow) {
  // Logs in by itself in order to pass the screen size. The bounds below are global, so they
  // compare directly with 1920 and 1080.
  player.logIn(GetParam(), {1920, 1080});
  if (player.sees("max.minbtn")) player.click("max.minbtn");
  openFriends();
  player.waitForText("红胡子安妮");
  const rt::Rect box = player.find("goodfriends")->globalBounds();
  EXPECT_GE(box.x, 0);
  EXPECT_LE(box.x + box.width, 1920);
  EXPECT_LE(box.y + box.height, 1080);
  player.click("infoplayer.0.playerchoosetbtn");
  waitForMenu();
  screenshot("friends-large");
}

// The touch list shows five rows and the mouse build ten fixed ones: at each screen the rows fill the list's panel.
TEST_P(FriendsJourney, TheRowsFillTheListsPanelAtEachScreen) {
  for (const rt::Size screen : {rt::Size{960, 640}, rt::Size{1250, 650}, rt::Size{1920, 1080}}) {
    SCOPED_TRACE(screen.width);
    // The first screen uses the client the test began with; each later size starts a fresh one
    // before its login.
    if (screen.width != 960) restart();
    player.logIn(GetParam(), screen);
    if (player.sees("max.minbtn")) player.click("max.minbtn");
    openFriends();
    player.waitForText("红胡子安妮");
    const rt::Rect panel = player.find("plist.listBg")->globalBounds();
    // Starting from the panel's top, a list without rows leaves the whole height bare and fails
    // the last check too.
    double lowest = panel.y;
    int rows = 0;
    for (const auto& row : player.findAll("playerchoosetbtn")) {
      // A row can be on the stage and still be hidden by a parent, so visibility is followed from
      // the row itself up to the root.
      bool drawn = row->isOnStage();
      for (rt::Ref<rt::Node> up = row; drawn && up; up = up->parent()) drawn = up->visible();
      const rt::Rect box = row->globalBounds();
      // Rows wholly outside the panel are passed over. One that is partly inside is counted and
      // then fails the contains check.
      if (!drawn || !panel.intersects(box)) continue;
      ++rows;
      EXPECT_TRUE(panel.contains(box)) << "a row past the panel";
      lowest = std::max(lowest, box.bottom());
    }
    EXPECT_EQ(rows, isTouch() ? 5 : 10);
    // Up to 8% of the height may stay bare: in a panel 400 high the last row must end within 32 of
    // the bottom.
    EXPECT_LE(panel.bottom() - lowest, 0.08 * panel.height) << "the panel bare below its last row";
  }
}

TEST_P(FriendsJourney, ThePrivateChatsMiddleHoldsTheConversationAndThePartnersCardSideBySide) {
  enterTown();
  openPrivateChatWithTheFirstFriend();
  // Across the middle of the conversation, what the window draws covers its paper from side to side, whichever
  // build's input line lies below: no bare parchment beside the conversation's field, which keeps its one size.
  const rt::Rect paper = player.find("private.privateBg")->globalBounds().inflated(-20, -20),
                 history = player.find("private.maxchat.historyBack")->globalBounds();
  const double line = history.y + history.height / 2;
  const auto background = player.find("private.privateBg");
  // The background itself is excluded, since it would otherwise cover the line everywhere. On 600
  // of paper, more than 540 must be covered by the rest.
  EXPECT_GT(search::coveredShare(background->parent(), line, paper.x, paper.right(), {background}), 0.9)
      << "of the paper's width at y " << line;
}

TEST_P(FriendsJourney, OnALowScreenThePrivateChatStandsClearOfTheChainTracker) {
  server.prepare([](sandbox::Player& peer) { peer.state<sandbox::Tasks>().putTheChainUnderWay(); });
  player.logIn(GetParam(), {800, 480});
  if (player.sees("max.minbtn")) player.click("max.minbtn");
  // The tracker's text must have come before its bounds are measured.
  player.waitUntil("the tracker", [&] { return player.seesText("强化一次武器"); });
  openPrivateChatWithTheFirstFriend();
  const rt::Rect tracker = player.find("RightBtnicon")->globalBounds(),
                 send = player.find("private.input.enter")->globalBounds();
  EXPECT_FALSE(tracker.intersects(send)) << "the tracker ends at " << tracker.bottom() << ", the send starts at "
                                         << send.y;
  EXPECT_TRUE(search::openPointOf(player.find("private.input.enter")));
  // The mouse build's shorter input line leaves room for the whole window left of the tracker.
  if (!isTouch()) {
    const rt::Rect window = player.find("private.privateBg")->globalBounds();
    EXPECT_LE(window.right(), tracker.x) << "the window ends at " << window.right();
  }
}

// TEST_P bodies run only for a suite that is instantiated; this supplies the builds that
// GetParam() returns.
PLAY_IN_BOTH_BUILDS(FriendsJourney);

}  // namespace
}  // namespace kesra::test
