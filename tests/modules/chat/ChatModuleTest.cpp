/*
 * Runs the chat box and the private chat window in a touch and a mouse build. Lines enter in two
 * ways: say() hands them straight to the box, while deliver() builds a server reply that passes
 * through the mediator, which holds lines until the face images have come. What the module sends
 * out is caught by a recorder that listens to notifications, and tests decode the recorded
 * requests back into words. Start the module, then open the box or deliver lines, then wait for
 * the faces before reading a delivered text.
 */
#include <gmock/gmock.h>

#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/social/ChatVO.h"
#include "data/model/social/FriendsListVO.h"
#include "engine/display/Graph.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "mdata/SwapNoteStr.h"
#include "modules/chat/controller/ChatCommand.h"
#include "modules/chat/model/ChatRecords.h"
#include "modules/chat/view/ChatMediator.h"
#include "modules/chat/view/ChatPanel.h"
#include "modules/chat/view/ChatWin.h"
#include "modules/chat/view/components/text/RichTextField.h"
#include "modules/chat/view/components/text/SpriteRenderer.h"
#include "modules/chat/view/components/text/TextRenderer.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/Body.h"
#include "support/Overheard.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

using chat::ChatWin;
using testing::ElementsAre;

// One fixed time for every delivered line, so that tests can build the expected private header
// from the same value.
constexpr std::int64_t kChatLineTime = 1'800'000'000'000;

// The scenario parameter picks the build. The two differ in how the box starts, so a test that
// reads the tabs after say() first opens the box itself.
class ChatModuleTest : public ContentTest, public testing::WithParamInterface<Scenario> {
 protected:
  // The player's role is stored before the init command, and the recorder listens before it too,
  // so that requests made while the box is being built are caught. Tests count on role id 7 and
  // the name "Me" to tell the player's own lines from others. With untilBuilt false it returns
  // while the layout may still be coming.
  void start(bool untilBuilt = true) {
    loadContent(GetParam());
    const auto character = rt::make<CMD_MSG_ROLE_DATA>();
    character->roleID = 7;
    character->roleName = "Me";
    ModelLocator::getInstance()->setVO(ModelKey::ROLE_DATA, character);
    layer = rt::make<Graph>();
    root->addChild(layer);
    heard->listen({SwapNoteStr::SWAP_SEND_COMMAND, newmainmenu::MenuNote::BROADCAST});
    rt::facade().registerCommand<chat::ChatCommand>(chat::ChatCommand::CHAT_INIT_COMMAND);
    rt::sendNotification(chat::ChatCommand::CHAT_INIT_COMMAND, layer);
    rt::sendNotification(MainType::SHOW, {}, MainType::CHAT);
    if (untilBuilt) player.waitUntil("the chat box is built", [&] { return win()->isInit() && priWin()->isInit(); });
  }
  bool touch() const { return GetParam() == Scenario::Veteran; }
  // The suffix keeps the two builds from writing to the same picture name.
  void screenshot(const std::string& name) { player.screenshot(name + (touch() ? "-touch" : "-mouse")); }
  static rt::Ref<chat::ChatPanel> panel() {
    const auto mediator = rt::facade().retrieveMediator(chat::ChatMediator::NAME);
    return mediator->viewComponent().cast<chat::ChatPanel>();
  }
  static rt::Ref<ChatWin> win() { return panel()->chatWin(); }
  static rt::Ref<ChatVO> line(int type, const std::string& name) {
    const auto record = rt::make<ChatVO>();
    record->type = type;
    record->personName = name;
    return record;
  }
  // Passes an empty list of faces and goes round the mediator, so these lines never wait for face
  // images. A minimised box still holds them back.
  static void say(int type, const std::string& text) {
    win()->chatUpdata(line(type, "Ann"), "Ann", chat::SmiliesResult{text, {}}, 0);
  }
  static rt::Ref<chat::ChatMediator> mediator() {
    return rt::facade().retrieveMediator(chat::ChatMediator::NAME).cast<chat::ChatMediator>();
  }
  static rt::Ref<chat::PriChatWin> priWin() { return panel()->priWin(); }
  /// Replies 20022 and 20021: a speaker, the line's type and its text.
  static void deliver(int reply, int id, std::string_view name, int type, std::string_view text) {
    // The speaker's id is the second word of the body, followed by the name, and the type, time
    // and text close it. Changing the order here breaks the tests that deliver lines.
    const Body body = Body()
                          .u32(0, id, 0)
                          .sized(Body().text(name))
                          .u32(30, 0, 2, 0, 0, 0, 0)
                          .u32(type)
                          .u64(kChatLineTime)
                          .sized(Body().text(text));
    auto message = rt::make<MessageVO>(reply);
    message->contentData = DataStream(rt::Bytes(body.bytes().begin(), body.bytes().end()));
    rt::sendNotification(SwapNoteStr::forMessage(reply), message);
  }
  // Returns at once when nothing is held, so call it after a line has been delivered; before that
  // it proves nothing about the faces.
  void facesArrive() {
    player.waitUntil("the faces", [] { return mediator()->heldLines() == 0; });
  }
  // Leaves imageID unset. Opening the private window fills it from monsterId, which is why 1001
  // turns up there later.
  static rt::Ref<PriChatInfoVO> partner(int id, const std::string& name) {
    const auto person = rt::make<PriChatInfoVO>();
    person->personId = id;
    person->personName = name;
    person->personLv = 12;
    person->monsterId = 1001;
    return person;
  }
  /// The words of the requests sent with that id.
  std::vector<std::vector<std::int64_t>> requests(int id) const {
    // Keeps the order of sending, one inner list for each request, so a repeated request shows up
    // as a repeated entry.
    std::vector<std::vector<std::int64_t>> found;
    for (const auto& body : heard->bodies(SwapNoteStr::SWAP_SEND_COMMAND)) {
      const auto request = body.cast<MessageVO>();
      if (request->messageID != id) continue;
      const auto& bytes = request->outgoingBody().bytes();
      found.push_back(Body(std::string(bytes.begin(), bytes.end())).words());
    }
    return found;
  }

  // Message ids of all recorded requests, of whatever kind, in the order sent. Clear the recorder
  // first to leave out those made at the start.
  std::vector<int> sent() const {
    std::vector<int> ids;
    for (const auto& body : heard->bodies(SwapNoteStr::SWAP_SEND_COMMAND)) {
      ids.push_back(body.cast<MessageVO>()->messageID);
    }
    return ids;
  }

  rt::Ref<Graph> layer;
  // Collects notifications from start() on; clear() drops what was collected, and the tests then
  // count from zero.
  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_P(ChatModuleTest, TheBuiltBoxAsksForTheNoticesAndStartsOnTheAllTabWithTheWorldChannel) {
  start();
  EXPECT_THAT(requests(chat::kAskNotices), ElementsAre(ElementsAre(0, 0)));
  EXPECT_EQ(win()->currentChannelType(), chat::kAllTab);
  EXPECT_EQ(win()->channelType(), chat::kWorld);
  EXPECT_TRUE(win()->output(0)->visible());
  // The mouse build starts with the box open, the touch build with it folded.
  EXPECT_EQ(win()->maximised(), !touch());
}

TEST_P(ChatModuleTest, EachLineGoesToItsTabsAndATabKeepsItsNewestLines) {
  start();
  // The touch box starts folded and would hold the lines back, leaving the tabs empty.
  win()->changWin("max");
  ASSERT_TRUE(win()->maximised());
  say(chat::kWorld, "w");
  say(chat::kGuild, "g");
  say(chat::kSystemLine, "s");
  // No tab takes type 5, so this line must be missing even from the first tab, which gathers the
  // others.
  say(5, "nothing");
  EXPECT_THAT(win()->tabLines(0), ElementsAre("【世界】Ann: w", "【公会】Ann: g", "【系统】Ann: s"));
  EXPECT_THAT(win()->tabLines(1), ElementsAre("【世界】Ann: w"));
  EXPECT_THAT(win()->tabLines(2), ElementsAre("【公会】Ann: g"));
  EXPECT_TRUE(win()->tabLines(3).empty());

  // For a system text the third argument names the tabs that get it. "0,1,2" leaves out tab 3, and
  // the text appears bare, without channel or speaker.
  win()->chatUpdata(line(ChatVO::kSystemText, ""), "posted", std::string("0,1,2"), 0);
  EXPECT_EQ(win()->tabLines(2).back(), "posted");
  EXPECT_EQ(win()->tabLines(3).size(), 0u);

  // The 37th line leaves the newest 27; lines 38 to 46 are added, and the 47th again leaves 27.
  for (int n = 0; n < 35; ++n) say(chat::kWorld, std::to_string(n));
  // The tab already held "w" and "posted", so 35 more make 37 and trigger the cut to 27.
  EXPECT_EQ(win()->tabLines(1).size(), 27u);
  EXPECT_EQ(win()->tabLines(1).back(), "【世界】Ann: 34");
  // Nine more give 27 + 9 = 36, one below the cut.
  for (int n = 0; n < 9; ++n) say(chat::kWorld, "more");
  EXPECT_EQ(win()->tabLines(1).size(), 36u);
  say(chat::kWorld, "last");
  EXPECT_EQ(win()->tabLines(1).size(), 27u);
  player.screenshot(touch() ? "chat-tabs-touch" : "chat-tabs-mouse");
}

TEST_P(ChatModuleTest, ANewSkillsLineReadsAtTheSizeOfTheChatsLinesInItsOwnColours) {
  start();
  win()->changWin("max");
  say(chat::kWorld, "w");
  // The line comes as the markup of a field of the default size, smaller than the chat's own lines on the touch builds.
  const auto field = rt::make<TextField>();
  field->setHtmlText("<font color='#FFF799'>突破瓶颈！获得新技能 </font><font color='#2FA2FF'>怒涛斩</font>");
  rt::sendNotification("get_Skill", field);
  const auto& text = win()->output(chat::kAllTab)->textfield();
  const int skill = static_cast<int>(text->text().find("突破"));
  // A missing text would come out of the cast as -1, and the world line stands before it, so a
  // good position is above zero.
  ASSERT_GT(skill, 0);
  // The first character belongs to the world line and the last to the new skill's name, so the two
  // formats compare the chat's own size with that of the added markup.
  const auto world = text->getTextFormat(0, 1), line = text->getTextFormat(text->length() - 1, text->length());
  EXPECT_EQ(line.size, world.size);
  EXPECT_EQ(line.color, 0x2FA2FFu);
}

TEST_P(ChatModuleTest, TheFirstEnterFocusesTheInputAndTheSecondSendsWithoutAngleBrackets) {
  start();
  heard->clear();
  // The angle brackets are there to be replaced: the request must carry "hi 《b》", compared byte
  // for byte with one built by lineRequest.
  win()->inputRich()->textfield()->setText("hi <b>");
  win()->enterClick();
  EXPECT_TRUE(sent().empty());
  win()->enterClick();
  ASSERT_THAT(sent(), ElementsAre(chat::kWorldLine));
  const auto request = heard->last(SwapNoteStr::SWAP_SEND_COMMAND).cast<MessageVO>();
  EXPECT_EQ(request->outgoingBody().bytes(), chat::lineRequest(chat::kWorld, "hi 《b》")->outgoingBody().bytes());
  EXPECT_TRUE(win()->inputRich()->text().empty());
  // The sent text has been cleared from the input, so a further Enter has nothing to send and the
  // count stays at one.
  win()->enterClick();
  EXPECT_EQ(sent().size(), 1u);
}

TEST_P(ChatModuleTest, LinesOfAMinimisedBoxWaitAndTheNewestFortyShowWhenItOpens) {
  start();
  win()->changWin("min");
  ASSERT_FALSE(win()->maximised());
  // Of 45 lines the first five are dropped and 5 to 44 are held. They reach no tab until the box
  // opens.
  for (int n = 0; n < 45; ++n) say(chat::kWorld, std::to_string(n));
  EXPECT_EQ(win()->heldCount(), 40u);
  EXPECT_TRUE(win()->tabLines(1).empty());
  // The folded touch box has a small view of its own that shows just the newest line, so 44 is
  // there and 43 is not.
  if (touch()) {
    EXPECT_THAT(win()->minInputRich()->text(), testing::HasSubstr("44"));
    EXPECT_THAT(win()->minInputRich()->text(), testing::Not(testing::HasSubstr("43")));
  }
  win()->changWin("max");
  EXPECT_EQ(win()->heldCount(), 0u);
  // The 37th of the forty trims the tab to 27, and three more follow.
  ASSERT_EQ(win()->tabLines(1).size(), 30u);
  EXPECT_EQ(win()->tabLines(1).back(), "【世界】Ann: 44");
}

TEST_P(ChatModuleTest, PromptsGoToTheTabOnShowAndTheFactionChannelWithoutAFactionSendsNothing) {
  start();
  // Code 1 has a prompt of its own, code 5 adds nothing to this tab, and 99 shows the text passed
  // with it. The prompts appear although the touch box is still folded, so they are not held like
  // ordinary lines.
  win()->chatUpdataErr(1);
  win()->chatUpdataErr(5);
  win()->chatUpdataErr(99, "notice");
  EXPECT_THAT(win()->tabLines(0), ElementsAre("【提示】发送的字数过长！", "notice"));
  heard->clear();
  // The text is passed on unchanged to the broadcast bar's notification.
  win()->immediatelyInfo(2, "【公告】bar");
  EXPECT_EQ(rt::toText(heard->last(newmainmenu::MenuNote::BROADCAST)), "【公告】bar");
}

TEST_P(ChatModuleTest, AWorldLineShowsMarkupAsTextWithItsFacesWhereTheirCodesStoodOnceTheFacesHaveCome) {
  start();
  win()->changWin("max");
  // Lines that come before the faces wait for them and then show in their order, the world's first.
  deliver(chat::kGroupReply, 9, "Gu", chat::kGuild, "guild");
  // The text mixes markup, a quote and two codes. 《01》 becomes a face with a wide blank as its
  // placeholder, 《20》 leaves nothing, and the single quote is shown as a double one.
  deliver(chat::kWorldReply, 8, "A<b>", chat::kWorld, "<i>x</i>《01》'《20》y");
  deliver(chat::kWorldReply, 8, "A<b>", chat::kWorld, "second");
  // All three lines are still held, because the face images are not there yet.
  EXPECT_TRUE(win()->tabLines(0).empty());
  facesArrive();
  const auto lines = win()->tabLines(0);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_THAT(lines[1], testing::HasSubstr("second"));
  EXPECT_THAT(lines[2], testing::HasSubstr("guild"));
  // The name and the text are shown as they were typed, the face between them where its code stood.
  EXPECT_EQ(win()->output(1)->content(), "【世界】A<b>: <i>x</i>\u3000\"y\n【世界】A<b>: second");
  EXPECT_EQ(win()->output(0)->exportXML().size(), 1u);
  // Positions count characters, not bytes: 4 for 【世界】, 4 for A<b>, 2 for the colon and blank and 8
  // for <i>x</i> put the placeholder at 18.
  EXPECT_EQ(win()->output(0)->exportXML()[0].index, 18);
}

TEST_P(ChatModuleTest, APrivateChatOpensOnItsPartnerAndFilesEveryLineOfTheTwo) {
  start();
  // Puts id 300 in the friends list, so that Bo counts as a friend. Id 400 further down is not in
  // it and is treated as a stranger.
  const auto friendEntry = rt::make<FriendsVO>();
  friendEntry->role = rt::make<BaseCharacter>();
  friendEntry->role->roleId = 300;
  FriendsListVO::getInstance()->friendsArr.push_back(friendEntry);
  heard->listen({"Refresh_Friends_List", "Add_Shake_List", MainType::SHOW, "ADD_FRIEND", "ADD_BLACK"});

  const auto bo = partner(300, "Bo");
  rt::sendNotification(MainType::SHOW, bo, MainType::PRICHAT);
  player.waitUntil("the private window", [] { return priWin()->isShowing(); });
  EXPECT_EQ(bo->imageID, 1001);
  EXPECT_EQ(priWin()->widget<TextField>("private.upperinfo.plname")->text(), "Bo");
  EXPECT_EQ(priWin()->widget<TextField>("private.upperinfo.level_Text")->text(), "Lv.12");

  // His line and the player's own, both redrawn at once; no reminder while he is on show.
  deliver(chat::kGroupReply, 300, "Bo", chat::kPrivate, "hi《01》<u>");
  facesArrive();
  deliver(chat::kGroupReply, 7, "Me", chat::kPrivate, "yo");
  const auto header = chat::privateHeader("Bo", kChatLineTime);
  // The shown header equals privateHeader's text less one byte, the sixth from the end; a header
  // of 20 bytes loses the one at index 14.
  const auto shownHeader = [](std::string header) { return header.erase(header.size() - 6, 1); };
  EXPECT_EQ(priWin()->output()->content(),
            shownHeader(header) + "\nhi\u3000<u>\n" + shownHeader(chat::privateHeader("我", kChatLineTime)) + "\nyo");
  // His line and the player's answer are filed under the same partner, not one entry for each
  // speaker.
  ASSERT_EQ(mediator()->personObjArr().size(), 1u);
  EXPECT_EQ(mediator()->personObjArr()[0].chatInfoArr.size(), 2u);
  // "hi" fills positions 0 and 1, so the face's place is 2.
  EXPECT_EQ(mediator()->personObjArr()[0].chatInfoArr[0].smilies.at(0).index, 2);
  EXPECT_EQ(heard->count("Refresh_Friends_List"), 0u);
  player.wait(rt::Millis(100));
  screenshot("chat-private-conversation");

  // The window sends to him, and shows his absence in red.
  heard->clear();
  priWin()->input()->textfield()->setText("back《02》");
  // As in the main box, the first Enter takes the focus and the second sends, so two calls make
  // one request.
  priWin()->enterClick();
  priWin()->enterClick();
  ASSERT_EQ(requests(chat::kPrivateLine).size(), 1u);
  EXPECT_EQ(requests(chat::kPrivateLine)[0][1], 300);
  // A refusal with 5 as its second word makes the open window add the line that its partner is not
  // online.
  const Body offline = Body().u32(0, 5).u64(0);
  auto refusal = rt::make<MessageVO>(chat::kRefused);
  refusal->contentData = DataStream(rt::Bytes(offline.bytes().begin(), offline.bytes().end()));
  rt::sendNotification(SwapNoteStr::forMessage(chat::kRefused), refusal);
  EXPECT_THAT(priWin()->output()->text(), testing::EndsWith("Bo不在线，消息发送失败！"));

  // Hidden, he lights his entry and the menu; a stranger is asked after each time.
  player.click("private.close");
  deliver(chat::kGroupReply, 300, "Bo", chat::kPrivate, "there?");
  // With the window closed, the same kind of line that raised no reminder before now refreshes the
  // friends list and marks his entry.
  EXPECT_EQ(rt::toInt(heard->last("Refresh_Friends_List")), 1);
  EXPECT_EQ(friendEntry->isPri, 1);
  rt::sendNotification("isCurrentPriChat", 300);
  // The count is taken after both the hidden line and the question about id 300: together they
  // raise one menu reminder.
  EXPECT_EQ(heard->count(MainType::SHOW, newmainmenu::MenuNote::HAS_NEW_PRI_CHAT), 1u);
  deliver(chat::kGroupReply, 400, "Cy", chat::kPrivate, "who?");
  deliver(chat::kGroupReply, 400, "Cy", chat::kPrivate, "you?");
  // The words hold the player's id and the stranger's. Two lines from him make two requests but a
  // single conversation entry.
  EXPECT_THAT(requests(chat::kListAsStranger), ElementsAre(ElementsAre(0, 7, 400), ElementsAre(0, 7, 400)));
  ASSERT_EQ(mediator()->personObjArr().size(), 2u);
  EXPECT_EQ(mediator()->personObjArr()[1].person->personName, "Cy");

  // Opened again, his window looks him up, befriends and blocks him, and closes on the look.
  rt::sendNotification(MainType::SHOW, bo, MainType::PRICHAT);
  player.waitUntil("the private window", [] { return priWin()->isShowing(); });
  EXPECT_THAT(priWin()->output()->text(), testing::EndsWith("there?"));
  // The widget names do not tell what these buttons do: the first two send ADD_FRIEND and
  // ADD_BLACK with his id, and "comprehensive" opens the look at him and closes the window.
  player.click("private.upperinfo.guildchannel");
  player.click("private.upperinfo.channelworld");
  EXPECT_EQ(rt::toInt(heard->last("ADD_FRIEND")), 300);
  EXPECT_EQ(rt::toInt(heard->last("ADD_BLACK")), 300);
  player.click("private.upperinfo.comprehensive");
  EXPECT_EQ(rt::toText(heard->last(MainType::SHOW, MainType::COMPANION)["name"]), "Bo");
  EXPECT_FALSE(priWin()->isShowing());
}

TEST_P(ChatModuleTest, ANameOpensThePlayerMenuAtThePointerUnlessItIsTheOwn) {
  start();
  heard->listen(MainType::SHOW);
  const auto click = [](std::string link) {
    rt::TextEvent event(rt::Link.name, std::move(link));
    win()->output(0)->textfield()->dispatch(event);
  };
  // The link reads id, name, quality. Id 7 is the player's own, so no menu opens.
  click("7,Me,2");
  EXPECT_EQ(heard->count(MainType::SHOW, MainType::INTERACITON), 0u);
  // The name itself holds a comma: the id ends at the first comma and the quality starts after the
  // last, which leaves "Mr, Big" whole.
  click("12,Mr, Big,3");
  const auto open = heard->last(MainType::SHOW, MainType::INTERACITON);
  EXPECT_EQ(rt::toInt(open["id"]), 12);
  EXPECT_EQ(rt::toText(open["name"]), "Mr, Big");
  EXPECT_EQ(rt::toInt(open["quality"]), 3);
  EXPECT_EQ(rt::toInt(open["type"]), 1);
  EXPECT_TRUE(open["pt"].holds<rt::Point>());
}

TEST_P(ChatModuleTest, OtherModulesFoldTheBoxOnlyInTheMouseBuildAndAnEmptyPostShowsNothing) {
  start();
  const bool wasOpen = win()->maximised();
  // Asks for the opposite of the present state, so a build that obeys must change and one that
  // ignores the request must not.
  rt::sendNotification("ChatChangeWin", {}, wasOpen ? "min" : "max");
  EXPECT_EQ(win()->maximised(), touch() ? wasOpen : !wasOpen);
  // The mouse box was just folded and the touch box never opened; both must be open for the posted
  // text to reach the tabs at once.
  win()->changWin("max");
  // Without a body nothing is added, not even an empty line, so the text posted next is the sole
  // entry.
  rt::sendNotification(newmainmenu::MenuNote::SYSTEM_CHAT, {}, "0");
  rt::sendNotification(newmainmenu::MenuNote::SYSTEM_CHAT, std::string("posted"), "0,3");
  EXPECT_THAT(win()->tabLines(0), ElementsAre("posted"));
  EXPECT_THAT(win()->tabLines(3), ElementsAre("posted"));
}

TEST_P(ChatModuleTest, OnlyTheControlsAndNamesOfTheBoxTakePresses) {
  // The touch builds' full view covers the screen while it is open.
  if (touch()) GTEST_SKIP() << "the mouse build's box lies over its windows";
  start();
  deliver(chat::kWorldReply, 8, "Ann", chat::kWorld, "plain words");
  facesArrive();
  const auto& history = win()->output(0)->textfield();
  // Gives the screen point in the middle of a character. In "【世界】Ann: plain words" index 5 falls
  // on the name and index 12 inside "plain".
  const auto at = [&](int index) {
    const auto box = history->getCharBoundaries(index).value();
    return history->localToGlobal({box.x + box.width / 2, box.y + box.height / 2});
  };
  // The plain text of a line, and the empty history below it, leave the press to what lies under the box.
  const rt::Rect view = history->globalBounds();
  const rt::Point below{view.x + 120, view.y + view.height - 10};
  for (const auto point : {at(12), below}) EXPECT_FALSE(rt::stage()->pointerTargetAt(point)->isWithin(*win()));
  EXPECT_TRUE(rt::stage()->pointerTargetAt(at(5))->isWithin(*win())) << "the name";
  // The pointer over the box shows its arrows and backdrop, which go when it leaves.
  const auto arrow = win()->widget("maxchat.arrow.cuparrow");
  // Moves to the empty part of the history, where a press passes through: the box still notices
  // the pointer there.
  rt::stage()->pointerMove(below);
  EXPECT_TRUE(arrow->visible());
  EXPECT_EQ(win()->widget("maxchat.diashy")->alpha(), 1);
  rt::stage()->pointerMove({1000, 100});
  EXPECT_FALSE(arrow->visible());
  EXPECT_EQ(win()->widget("maxchat.diashy")->alpha(), 0);

  // A window over the box keeps the pointer: the box beneath it stays as it is, and lights up once the window goes.
  const auto window = rt::make<Graph>();
  // The fill covers the whole area of the history, so the point used before now lies on this
  // window.
  window->graphics().beginFill(0x604020);
  window->graphics().drawRect(view.x, view.y, view.width, view.height);
  rt::stage()->addChild(window);
  rt::stage()->pointerMove(below);
  EXPECT_FALSE(arrow->visible());
  EXPECT_EQ(win()->widget("maxchat.diashy")->alpha(), 0);
  window->detach();
  // The window is gone, but the check follows a new move of the pointer, two pixels on.
  rt::stage()->pointerMove({below.x + 2, below.y});
  EXPECT_TRUE(arrow->visible());
}

TEST_P(ChatModuleTest, APrivateChatOpenedBeforeItsLayoutShowsOnceTheLayoutHasCome) {
  start(false);
  // Makes sure that the line and the request to open below really come before the layout;
  // otherwise the test would show nothing about waiting.
  ASSERT_FALSE(priWin()->isInit());
  deliver(chat::kGroupReply, 300, "Bo", chat::kPrivate, "early");
  rt::sendNotification(MainType::SHOW, partner(300, "Bo"), MainType::PRICHAT);
  player.waitUntil("the private window", [] { return priWin()->isShowing(); });
  EXPECT_EQ(priWin()->widget<TextField>("private.upperinfo.plname")->text(), "Bo");
  facesArrive();
  EXPECT_THAT(priWin()->output()->text(), testing::EndsWith("early"));
}

TEST_P(ChatModuleTest, APrivateLineOfFacesOnlyShowsThemUnderItsHeader) {
  start();
  rt::sendNotification(MainType::SHOW, partner(300, "Bo"), MainType::PRICHAT);
  deliver(chat::kGroupReply, 300, "Bo", chat::kPrivate, "《01》《02》");
  facesArrive();
  // A line with text after the faces shows that the next header starts on a row of its own.
  deliver(chat::kGroupReply, 300, "Bo", chat::kPrivate, "ok");
  const auto shown = [](std::string header) { return header.erase(header.size() - 6, 1); };
  const auto header = shown(chat::privateHeader("Bo", kChatLineTime));
  EXPECT_EQ(priWin()->output()->content(), header + "\n\u3000\u3000\n" + header + "\nok");
  const auto faces = priWin()->output()->exportXML();
  ASSERT_EQ(faces.size(), 2u);
  // The first face stands right after the header and its line break, hence the length plus one.
  EXPECT_EQ(faces[0].index, rt::text::length(header) + 1);
}

TEST_P(ChatModuleTest, ThePrivateArrowsScrollTheConversationWithItsFacesOverTheirPlaces) {
  start();
  rt::sendNotification(MainType::SHOW, partner(300, "Bo"), MainType::PRICHAT);
  deliver(chat::kGroupReply, 300, "Bo", chat::kPrivate, "0《01》");
  facesArrive();
  // The first line waited for the faces; these eleven come after them and make the conversation
  // longer than the view.
  for (int line = 1; line < 12; ++line) {
    deliver(chat::kGroupReply, 300, "Bo", chat::kPrivate, std::to_string(line) + "《01》");
  }
  const auto& output = priWin()->output();
  const auto& text = output->textfield();
  // Every face that shows stands over its own placeholder, and only those of the lines in view show.
  const auto facesInPlace = [&] {
    player.wait(rt::Millis(50));
    int shown = 0;
    for (const auto& placed : output->sprites()->sprites()) {
      const int line = text->getLineIndexOfChar(placed.index);
      // Line indexes count from 0 and scroll positions from 1. With scrollV 3 and bottomScrollV 9
      // the lines in view are 2 to 8.
      const bool inView = line >= text->scrollV() - 1 && line < text->bottomScrollV();
      // A face whose line is out of view is taken off its parent, not merely covered.
      EXPECT_EQ(placed.sprite->parent() != nullptr, inView) << placed.index;
      if (!inView) continue;
      ++shown;
      // Boxes count from the top of the text, above the lines scrolled away.
      const auto box = text->getCharBoundaries(placed.index).value();
      const auto centre = text->localToGlobal({box.x + box.width / 2, box.y + box.height / 2 - text->scrollHeight()});
      EXPECT_TRUE(placed.sprite->globalBounds().contains(centre)) << placed.index;
    }
    // The callers ask for more than zero, so that the checks cannot pass with no face in view.
    return shown;
  };
  ASSERT_GT(text->maxScrollV(), 7);
  // New lines leave the conversation at its end, so the up arrow has to be tried before the down
  // arrow.
  EXPECT_EQ(text->scrollV(), text->maxScrollV());
  EXPECT_GT(facesInPlace(), 0);
  const int bottom = text->scrollV();
  player.click("private.maxchat.arrow.cuparrow");
  EXPECT_EQ(text->scrollV(), bottom - chat::PriChatWin::kScrolledLines);
  EXPECT_GT(facesInPlace(), 0);
  player.click("private.maxchat.arrow.cdownarrow");
  EXPECT_EQ(text->scrollV(), bottom);
}

// Every test of the fixture is listed twice, ending in Touch or Mouse after its scenario.
INSTANTIATE_TEST_SUITE_P(, ChatModuleTest, testing::Values(Scenario::Veteran, Scenario::MouseVeteran),
                         [](const auto& build) { return build.param == Scenario::Veteran ? "Touch" : "Mouse"; });

}  // namespace
}  // namespace kesra::test
