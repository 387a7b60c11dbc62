/*
 * Runs the whole mailbox against the sandbox server and checks it through clicks, shown texts and
 * the messages the server receives. `start` connects, loads the role data and registers the mail
 * command; `open` then shows the mailbox and waits for its list page. Replies that the sandbox
 * would not give by itself are built by `mailList` and `wholeMail` and pushed to the client.
 * Notices to other modules are caught by `heard`. The window is fetched anew through its mediator,
 * because closing can replace it.
 */
#include <gmock/gmock.h>

#include <map>

#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/social/FriendsListVO.h"
#include "engine/FZObj.h"
#include "engine/display/Graph.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "modules/mail/controller/MailCommand.h"
#include "modules/mail/model/MailNote.h"
#include "modules/mail/view/MailMediator.h"
#include "modules/mail/view/MailPannel.h"
#include "modules/mail/view/components/MailWin.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "runtime/core/Text.h"
#include "runtime/mvc/Facade.h"
#include "sandbox/server/features/Character.h"
#include "support/Overheard.h"
#include "support/driver/ContentTest.h"
#include "ui/basic/ViewMediator.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::test {
namespace {

using sandbox::Player;

/// The list of a box as reply 20048 carries it: mails of a state and attachment flag each.
Body mailList(int box, const std::vector<std::pair<int, int>>& stateAndItems) {
  // Two words follow the head, the box and the number of mails. Every mail then gets the same
  // names and a time of 0.
  Body body = Player::head().u32(box, stateAndItems.size());
  int id = 1;
  for (const auto& [state, items] : stateAndItems) {
    // Built before the line below raises `id`, so that mail 1 is titled 信1.
    const Body title = Body().text("信" + std::to_string(id));
    body.u32(id++, 0, state, 7).text(32, "海风").u32(8).text(32, "杰克").sized(title).u64(0).u32(items);
  }
  return body;
}

/// Reply 20047 with a whole mail of the inbox, its attachments as kind and values.
Body wholeMail(int type, const std::string& sender, const std::string& title,
               const std::vector<std::vector<int>>& attachments) {
  // The words are the result 1, the mail id 77, its type, its state 1 and the sender's id. The
  // receiver's id and name follow the sender's name.
  Body body = Player::head().u32(1).u32(77, type, 1, 7).text(32, sender).u32(8).text(32, "杰克");
  body.sized(Body().text(title)).sized(Body().text("正文")).u32(attachments.size());
  for (const auto& attachment : attachments) {
    // The first number of an attachment is its kind and is not counted: {1, 300} is written as 1,
    // 1, 300. An attachment must therefore not be empty.
    body.u32(attachment.front(), attachment.size() - 1);
    for (std::size_t k = 1; k < attachment.size(); ++k) body.u32(attachment[k]);
  }
  return body.u64(0);
}

/// The mailbox in the mouse build, whose veteran's inbox the sandbox holds.
class MailWindowTest : public ContentTest {
 protected:
  // Every test calls this first. The scenario is a parameter because two tests need the touch
  // build.
  void start(Scenario scenario = Scenario::MouseVeteran) {
    loadContent(scenario);
    connect();
    // The role data are taken from the sandbox's own push, so the client's character matches the
    // one the server plays with.
    const std::string push = server.player().state<sandbox::Character>().push(server.player()).bytes();
    DataStream body(rt::Bytes(push.begin(), push.end()));
    // The record starts after the message's first 16 bytes, which `readData` does not expect.
    wire::read(body, wire::skip<16>);
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, CMD_MSG_ROLE_DATA::readData(body));
    heard->listen({MainType::SHOW, SwapNoteStr::SWAP_SEND_COMMAND});
    // The scene's part: a closed touch mailbox is replaced.
    rt::facade().observe(RESET_MEDIATOR,
                         {this, [](const rt::Notification& note) { resetMediator(note.body.cast<rt::Mediator>()); }});
    rt::facade().registerCommand<mail::MailCommand>(mail::MailCommand::NAME);
    rt::sendNotification(mail::MailCommand::NAME, root);
  }
  // Not to be kept across a close on the touch build, where the mediator behind it is replaced.
  rt::Ref<mail::MailWin> window() const {
    return rt::facade().retrieveMediator(mail::MailMediator::NAME)->viewComponent().cast<mail::MailPannel>()->mailWin();
  }
  void open() {
    rt::sendNotification(MainType::SHOW, {}, mail::MailNote::MAIL);
    // The page number belongs to the loaded list page; the second after it lets the rest settle
    // before rows are clicked.
    player.waitFor("defaultinbox.textPage");
    player.wait(1s);
  }
  std::string text(std::string_view key) { return player.waitFor(key).cast<TextField>()->text(); }
  // One checkbox for each of the page's rows, in row order, so an index into the result is the
  // row's number.
  std::vector<rt::Ref<rt::Node>> rowChecks() {
    std::vector<rt::Ref<rt::Node>> checks;
    for (int k = 0; k < mail::MailWin::kRows; ++k)
      checks.push_back(player.find("listinfo." + std::to_string(k) + ".checkbox"));
    return checks;
  }
  bool ticked(std::string_view key) { return player.find(key).cast<ToggleButton>()->isSelected(); }
  rt::Ref<ToggleButton> selectAll() const {
    // Reached by its path, since the rows have boxes under the key `checkbox` as well.
    return window()->dic->sub("mailPanel")->sub("defaultinbox")->get<ToggleButton>("checkbox");
  }

  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_F(MailWindowTest, TickingEveryRowTicksTheBoxAndKeepingStopsAtUntakenAttachments) {
  start();
  open();
  const auto checks = rowChecks();
  for (const auto& check : checks) player.click(check);
  EXPECT_TRUE(selectAll()->isSelected()) << "every row of the page is ticked";
  // One row less is enough to clear the box, and ticking it again sets it.
  player.click(checks[3]);
  EXPECT_FALSE(selectAll()->isSelected());
  player.click(checks[3]);
  EXPECT_TRUE(selectAll()->isSelected());
  // Pressed while ticked, so it unticks all rows; the next clicks start from none.
  player.click(selectAll());
  EXPECT_FALSE(ticked("listinfo.0.checkbox"));

  // The second mail holds the storehouse's items.
  for (int k : {0, 1, 2}) player.click(checks[k]);
  player.click("defaultinbox.savechoose");
  player.waitForText("尚有附件未取出");
  EXPECT_EQ(server.countReceived(10220), 1);
}

TEST_F(MailWindowTest, DeletingNothingStillAsksAndAPressedBoxAsksOnce) {
  start();
  open();
  heard->clear();
  player.click("defaultinbox.delchoose");
  // The question travels as a list: its title, the request to send on consent, and a key. The
  // request can be examined here without being sent.
  const rt::Value ask = heard->last(MainType::SHOW, MainType::CONSUME);
  EXPECT_EQ(rt::toText(ask[0]), "删除邮件");
  EXPECT_EQ(rt::toText(ask[2]), "uniqueKey10050");
  const auto request = ask[1].as<MessageVO>();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->messageID, 10050);
  // Two zero words go before these, so four words in all.
  EXPECT_EQ(request->outgoingBody().bytes().size(), 16u) << "the box type and a count of 0";

  const int asked = server.countReceived(10048);
  // `asked` is taken after `open`, so the first of the two presses is the one that counts.
  player.click("labeleft.inbox");
  player.click("labeleft.inbox");
  EXPECT_EQ(server.countReceived(10048), asked + 1) << "a repeated press asks nothing";
  // Ticking a row makes the next press of the same box ask again.
  player.click("listinfo.0.checkbox");
  player.click("labeleft.inbox");
  EXPECT_EQ(server.countReceived(10048), asked + 2);
}

TEST_F(MailWindowTest, ABoxListIsCappedAndAnEmptyOneReachesTheWindowWhateverItsBox) {
  start();
  open();
  // Sixty mails against a limit of fifty: ten rows a page give five pages where sixty would give
  // six.
  std::vector<std::pair<int, int>> many(60, {1, 0});
  server.push(20048, mailList(1, many));
  player.waitForText("邮箱已满，请删除邮件。");
  EXPECT_EQ(text("defaultinbox.textPage"), "1/5") << "fifty of sixty";
  // On the first page already, so the arrow must change nothing.
  player.click("defaultinbox.leftarrow");
  EXPECT_EQ(text("defaultinbox.textPage"), "1/5");

  // Box 5 is unknown. With a mail in it the list is dropped, while the empty one further down
  // empties the page.
  server.push(20048, mailList(5, {{0, 0}}));
  player.wait(500ms);
  EXPECT_EQ(text("defaultinbox.textPage"), "1/5") << "a list of an unknown box is dropped";
  // Forgets the notices of the earlier lists, so that the count below belongs to the empty one.
  heard->clear();
  server.push(20048, mailList(5, {}));
  player.waitUntil("the empty list", [&] { return text("defaultinbox.textPage") == "1/1"; });
  EXPECT_EQ(heard->count(MainType::SHOW, newmainmenu::MenuNote::NO_NEW_MAIL), 1u) << "nothing is unread";
  EXPECT_FALSE(player.sees("listinfo.0.title"));
}

TEST_F(MailWindowTest, AMailInterfaceBuildsTheWindowAndOpensItsWritePage) {
  start();
  // Sent without `open`, so this request alone has to build the window.
  rt::sendNotification(mail::MailNote::MAIL_INTERFACE, std::string("海风"));
  player.waitFor("writemail.send");
  EXPECT_EQ(text("writemail.nameadd"), "海风");
  EXPECT_TRUE(player.find("writemail.nameadd")->visible());
  // The write page is in front, but the inbox list is asked for in the background, once.
  player.waitUntil("the inbox", [&] { return server.countReceived(10048) == 1; });
  // The title and content are empty and the mail still goes out; the text is waited for after the
  // server has received it.
  player.click("writemail.send");
  player.waitUntil("the mail", [&] { return server.countReceived(10045) == 1; });
  player.waitForText("标题或内容不能为空");
}

TEST_F(MailWindowTest, APlayersTextIsFilteredShownAsTextAndBrokenIntoLines) {
  start();
  struct Case {
    std::string text, markup;
  };
  // fool and FOOL are replaced by as many stars, but Fool is not. Tags vanish, while escaped ones
  // stay as text. An empty text gets no line end.
  const Case cases[] = {
      {"Fool", "Fool<br>"},
      {"fool or FOOL", "**** or ****<br>"},
      {"<b>x</b>&lt;i&gt;", "x&lt;i&gt;<br>"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(mail::MailWin::matchReplace(c.text), c.markup) << c.text;
  const std::string wide = mail::MailWin::matchReplace(std::string(300, 'w'));
  // Each line ends in one <br> and the text itself has no '<', so counting them counts the lines.
  EXPECT_GT(std::ranges::count(std::string_view(wide), '<'), 1) << "more than one line";
  EXPECT_TRUE(wide.ends_with("<br>"));
}

TEST_F(MailWindowTest, AReplyEndsTheGuildMailAndThePickerWritesNoNameInIt) {
  start();
  // The friend lists as the login's push leaves them.
  const auto friendEntry = rt::make<FriendsVO>();
  friendEntry->role = rt::make<BaseCharacter>();
  friendEntry->role->roleName = "海风";
  friendEntry->role->roleLv = 30;
  // Without this mark the picker would leave his row empty.
  friendEntry->isFriends = 1;
  FriendsListVO::getInstance()->friendsArr.push_back(friendEntry);
  rt::sendNotification(mail::MailNote::GUILD_MAIL_INTERFACE);
  player.waitFor("writemail.send");
  player.click("writemail.friendlist");
  player.waitForText("LV.30");
  player.click(player.findAll("playerchoosetbtn").at(0));
  // Picking a friend has no effect here, because a guild mail has no single receiver.
  EXPECT_EQ(text("writemail.nameadd"), "全体公会成员") << "the mail still goes to the guild";

  player.click("labeleft.inbox");
  player.clickText("明早出海吗？");
  player.waitFor("inboxpanel.resending");
  // Replying must also end the guild mode that was set before; the name alone does not show that.
  player.click("inboxpanel.resending");
  EXPECT_EQ(text("writemail.nameadd"), "海风");
  player.type("writemail.mailtitle", "好");
  player.click("writemail.send");
  player.waitUntil("the reply", [&] { return server.countReceived(10045) == 1; });
  // The mail went out as 10045. A 10101 would have sent the private reply to the whole guild.
  EXPECT_EQ(server.countReceived(10101), 0);
}

TEST_F(MailWindowTest, AReadMailEmptiesTheFieldsOfTheLastAndPairsEachIconWithItsItem) {
  // Item 9999 has no row in the table and is reported as a fault. The fault is announced
  // beforehand so that the test does not fail on it.
  expectFault("ItemSystem_Item 9999");
  start();
  open();
  // Read first so that the sender and title fields hold something the next mail must empty.
  player.clickText("明早出海吗？");
  player.waitForText("船长，明早一起去打海怪吧！");
  // A mail without a sender or title leaves neither of the last one's; an item without a row takes no slot.
  server.push(20047, wholeMail(1, "", "", {{8, 9999, 0, 2}, {8, 2001, 0, 4}, {1, 300}}));
  player.waitForText("正文");
  EXPECT_EQ(text("inboxpanel.nameadd"), "");
  EXPECT_EQ(text("inboxpanel.mailtitle"), "");
  player.waitUntil("the icon", [&] { return player.findAll("icon").size() == 1; });
  // Waits on after the first icon so that a late second one would still be seen.
  player.wait(500ms);
  EXPECT_EQ(player.findAll("icon").size(), 1u);
  EXPECT_EQ(text("adjunct.reward"), "沙银：300   ") << "its own blank, and two";
  // Collecting must still be offered, although one of the items cannot be shown.
  EXPECT_TRUE(player.find("inboxpanel.collect")->visible());
}

TEST_F(MailWindowTest, TheReadViewsBackgroundFollowsTheAttachmentsOnALargeScreen) {
  start();
  open();
  player.clickText("明早出海吗？");
  player.waitForText("船长，明早一起去打海怪吧！");
  const auto engine = FZObj::getInstance();
  // The size changes while a mail is already shown, so both heights below come from the mails
  // pushed after it.
  engine->stageWidth = 1920;
  engine->stageHeight = 1080;
  const auto background = [&] {
    return window()->dic->sub("mailPanel")->sub("inboxpanel")->get<rt::Node>("memuBG_4")->height();
  };
  server.push(20047, wholeMail(1, "海风", "有附件", {{1, 300}}));
  player.waitForText("有附件");
  EXPECT_DOUBLE_EQ(background(), 200) << "not twice 122";
  // The same view without attachments: the background must grow back and not keep the height of
  // the mail before.
  server.push(20047, wholeMail(1, "海风", "无附件", {}));
  player.waitForText("无附件");
  EXPECT_DOUBLE_EQ(background(), 444);
}

TEST_F(MailWindowTest, NamesFromTheServerShowAsTheyAreWrittenEverywhere) {
  // A name that would be coloured if it were taken as markup; each field must show its tags.
  const std::string forged = "<font color='#f00'>【系统】</font>";
  const auto friendEntry = rt::make<FriendsVO>();
  friendEntry->role = rt::make<BaseCharacter>();
  friendEntry->role->roleName = forged;
  friendEntry->role->roleLv = 7;
  friendEntry->isFriends = 1;
  // Added before `start`, so the friend is in the list when the mailbox is built.
  FriendsListVO::getInstance()->friendsArr.push_back(friendEntry);
  start();
  // Addressed by another module, picked in the friend list, and read as a sender.
  rt::sendNotification(mail::MailNote::MAIL_INTERFACE, forged);
  player.waitFor("writemail.send");
  EXPECT_EQ(text("writemail.nameadd"), forged);
  player.click("writemail.friendlist");
  player.waitForText("LV.7");
  // The picker's cell is checked as well as the field, since it shows the name before anything is
  // chosen.
  EXPECT_EQ(window()->dic->sub("goodfriends")->sub("plist")->sub("player", 0)->get<TextField>("plname")->text(),
            forged);
  player.click(player.findAll("playerchoosetbtn").at(0));
  EXPECT_EQ(text("writemail.nameadd"), forged);
  player.click("labeleft.inbox");
  player.clickText("明早出海吗？");
  player.waitForText("船长，明早一起去打海怪吧！");
  server.push(20047, wholeMail(0, forged, "假信", {}));
  player.waitForText("假信");
  EXPECT_EQ(text("inboxpanel.nameadd"), forged);
  player.click("inboxpanel.resending");
  EXPECT_EQ(text("writemail.nameadd"), forged) << "the reply goes to the name as it was written";
}

TEST_F(MailWindowTest, TheMouseBuildsStripMovesWhileMoreThanSevenAttachmentsLieAhead) {
  start();
  open();
  player.clickText("明早出海吗？");
  player.waitForText("船长，明早一起去打海怪吧！");
  std::vector<std::vector<int>> attachments;
  // Each item has its own count, so the count in the first cell tells which item stands there.
  for (int count = 1; count <= 9; ++count) attachments.push_back({8, 2001, 0, count});
  attachments.push_back({1, 100});
  server.push(20047, wholeMail(0, "海风", "十件", attachments));
  const auto firstCount = [&] {
    const auto slot =
        window()->dic->sub("mailPanel")->sub("inboxpanel")->sub("adjunct")->sub("item")->get<Graph>("listitem");
    const auto label = slot->getChildByName("txt").cast<TextField>();
    return std::string(rt::text::trimmed(label->text()));
  };
  player.waitUntil("the icons", [&] { return firstCount() == "1"; });
  // Ten attachments and seven cells allow three steps: 10, 9 and 8 lie ahead, then 7. The fourth
  // press leaves item 4 in front.
  for (const char* expected : {"2", "3", "4", "4"}) {
    player.click("adjunct.rightarrow");
    EXPECT_EQ(firstCount(), expected);
  }
  player.click("adjunct.leftarrow");
  EXPECT_EQ(firstCount(), "3");
  // The strip was left two steps in. Opening the same attachments again must begin at the first.
  player.click("inboxpanel.return");
  player.clickText("明早出海吗？");
  player.waitForText("船长，明早一起去打海怪吧！");
  server.push(20047, wholeMail(0, "海风", "十件", attachments));
  player.waitUntil("the first item again", [&] { return firstCount() == "1"; });
}

TEST_F(MailWindowTest, AnItemSentWithoutACountShowsItsIconButNoCount) {
  start();
  open();
  player.clickText("明早出海吗？");
  player.waitForText("船长，明早一起去打海怪吧！");
  // The first item has the count 0 and the second has 2, so a hidden label and a shown one stand
  // side by side.
  server.push(20047, wholeMail(0, "海风", "两件", {{8, 2001, 0, 0}, {8, 2003, 0, 2}}));
  const auto slot =
      window()->dic->sub("mailPanel")->sub("inboxpanel")->sub("adjunct")->sub("item")->get<Graph>("listitem");
  // The icon arrives later than the mail's text; checking the label before it could pass too
  // early.
  player.waitUntil("the icons", [&] { return static_cast<bool>(slot->getChildByName("icon")); });
  const auto label = slot->getChildByName("txt").cast<TextField>();
  EXPECT_FALSE(label->visible()) << label->text();
  int shown = 0;
  for (const auto& node : player.findAll("txt")) {
    const auto count = node.cast<TextField>();
    if (count->visible()) {
      ++shown;
      EXPECT_EQ(rt::text::trimmed(count->text()), "2");
    }
  }
  // Unused cells have labels too, so this also shows that none of them is visible.
  EXPECT_EQ(shown, 1);
}

TEST_F(MailWindowTest, TheTouchStripGivesEveryDrawnItemItsCountAndTip) {
  start(Scenario::Veteran);
  open();
  player.clickText("明早出海吗？");
  player.waitForText("船长，明早一起去打海怪吧！");
  std::vector<std::vector<int>> attachments;
  // More items than the strip shows at once, with their counts as names.
  for (int count = 1; count <= 12; ++count) attachments.push_back({8, 2001, 0, count});
  server.push(20047, wholeMail(0, "海风", "十二件", attachments));
  // The labels and tips of the cells drawn so far, by the count each shows.
  const auto counts = [&] {
    std::map<std::string, bool> shown;
    for (const auto& node : player.findAll("txt")) {
      const auto label = node.cast<TextField>();
      const auto slot = rt::Ref<rt::Container>(label->parent()).as<Graph>();
      // True if the cell carries the object for its tip. The cast can give null, so it is tested
      // before `obj` is called.
      if (label->visible()) shown[std::string(rt::text::trimmed(label->text()))] = slot && !slot->obj().isNone();
    }
    return shown;
  };
  player.waitUntil("the icons", [&] { return counts().contains("1"); });
  // The last item is not drawn yet, so its cell is filled while the strip is dragged.
  EXPECT_FALSE(counts().contains("12"));
  player.drag("adjunct.item", {-600, 0});
  player.wait(1s);
  const auto after = counts();
  // An assertion, because the loop below would prove nothing about cells drawn later if the drag
  // had not moved the strip.
  ASSERT_TRUE(after.contains("12")) << "the last item came into view";
  for (const auto& [count, tipped] : after) EXPECT_TRUE(tipped) << count;
}

TEST_F(MailWindowTest, AnswersAndPushesReachTheMenuTheChatAndTheWindow) {
  start();
  open();
  // Added to what `start` listens to, for the notices in the chat.
  heard->listen(newmainmenu::MenuNote::SYSTEM_CHAT);
  server.push(30035, Player::head());
  server.push(30034, Player::head());
  player.waitUntil("two notices", [&] { return heard->count(newmainmenu::MenuNote::SYSTEM_CHAT) == 2; });
  EXPECT_EQ(heard->count(MainType::SHOW, newmainmenu::MenuNote::HAS_NEW_MAIL), 2u);

  // The outbox is shown last before the write page, so a request for the box in view would carry
  // another box than the inbox.
  player.click("labeleft.outbox");
  player.click("labeleft.writebox");
  player.type("writemail.mailtitle", "集合");
  // Counted after the outbox press, which may ask for a list of its own.
  const int asked = server.countReceived(10048);
  server.push(20101, Player::head().u32(0));
  player.waitUntil("the inbox", [&] { return server.countReceived(10048) == asked + 1; });
  EXPECT_THAT(server.received(10048), Words(0, 0, 1)) << "a guild mail asks for the inbox whatever is shown";
  // Success has emptied the write page; the failure pushed next only brings its text.
  EXPECT_EQ(text("writemail.mailtitle"), "");
  server.push(20101, Player::head().u32(4));
  player.waitForText("没有足够权限");
  server.push(20045, Player::head().u32(8));
  player.waitForText("不能向自己发送邮件！");
  // The reply ends after its result, with no mail behind it, and must still be read.
  server.push(20047, Player::head().u32(3));
  player.waitForText("其它错误");
  server.push(20055, Player::head().u32(0));
  player.waitForText("无附件");
}

TEST_F(MailWindowTest, ThePickerMovesOneFriendAStepWithinItsList) {
  start();
  // Two friends more than the picker's eight rows, and a stranger among them, whose row stays empty.
  for (int n = 0; n < 10; ++n) {
    const auto entry = rt::make<FriendsVO>();
    entry->role = rt::make<BaseCharacter>();
    entry->role->roleName = "水手" + std::to_string(n);
    entry->role->roleLv = 10 + n;
    // Sailor 1 is no friend. He keeps his place in the list, and his row is shown empty instead of
    // being closed up.
    entry->isFriends = n == 1 ? 0 : 1;
    FriendsListVO::getInstance()->friendsArr.push_back(entry);
  }
  open();
  player.click("labeleft.writebox");
  player.click("writemail.friendlist");
  const auto name = [&](int row) {
    return window()->dic->sub("goodfriends")->sub("plist")->sub("player", row)->get<TextField>("plname");
  };
  EXPECT_EQ(name(0)->text(), "水手0");
  EXPECT_FALSE(name(1)->visible()) << "not a friend";
  // The list is at its top already and must not move.
  player.click("plist.arrow.cuparrow");
  EXPECT_EQ(name(0)->text(), "水手0");
  // Ten entries and eight rows allow two steps: row 7 shows sailor 8, then 9, and the third press
  // changes nothing.
  for (const char* last : {"水手8", "水手9", "水手9"}) {
    player.click("plist.arrow.cdownarrow");
    EXPECT_EQ(name(7)->text(), last);
  }
  // Two steps down, so sailors 0 and 1 have left the top.
  EXPECT_EQ(name(0)->text(), "水手2");
  player.click("goodfriends.close");
  EXPECT_FALSE(window()->dic->get("goodfriends")->visible());
}

TEST_F(MailWindowTest, TheBackKeyClosesTheMailboxWhichTheNextPressOpensAgain) {
  start();
  open();
  // Takes the first item from the layout manager, which is how this test plays the back key.
  UILayoutManager::getInstance()->removeItemByIndex(0);
  player.waitUntilGone("defaultinbox.textPage");
  // The same notification that opened it first; no command is registered again.
  rt::sendNotification(MainType::SHOW, {}, mail::MailNote::MAIL);
  player.waitFor("defaultinbox.textPage");
}

TEST_F(MailWindowTest, OnTheTouchBuildsTheBackKeyLeavesANewMailbox) {
  start(Scenario::Veteran);
  open();
  // Taken before closing, to compare with the mediator found afterwards.
  const auto before = rt::facade().retrieveMediator(mail::MailMediator::NAME);
  UILayoutManager::getInstance()->removeItemByIndex(0);
  player.waitUntilGone("defaultinbox.textPage");
  // The observer set in `start` has put a new mediator in its place, which must be able to open
  // the mailbox again.
  EXPECT_NE(rt::facade().retrieveMediator(mail::MailMediator::NAME), before);
  rt::sendNotification(MainType::SHOW, {}, mail::MailNote::MAIL);
  player.waitFor("defaultinbox.textPage");
}

}  // namespace
}  // namespace kesra::test
