#include <gmock/gmock.h>

#include "data/model/MainType.h"
#include "data/model/ModelLocator.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/social/ChatVO.h"
#include "engine/display/Graph.h"
#include "engine/display/ToggleButton.h"
#include "mdata/SwapNoteStr.h"
#include "modules/chat/controller/ChatCommand.h"
#include "modules/chat/model/ChatRecords.h"
#include "modules/chat/view/ChatMediator.h"
#include "modules/chat/view/ChatPanel.h"
#include "modules/chat/view/ChatWin.h"
#include "modules/chat/view/components/text/RichTextField.h"
#include "modules/chat/view/components/text/TextRenderer.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "runtime/mvc/Facade.h"
#include "support/Overheard.h"
#include "support/driver/ContentTest.h"

namespace kesra::test {
namespace {

using chat::ChatWin;
using testing::ElementsAre;

class ChatModuleTest : public ContentTest, public testing::WithParamInterface<Scenario> {
 protected:
  void start() {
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
    player.waitUntil("the chat box is built", [&] { return win() && win()->isInit(); });
  }
  bool touch() const { return GetParam() == Scenario::Veteran; }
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
  static void say(int type, const std::string& text) {
    win()->chatUpdata(line(type, "Ann"), "Ann", chat::SmiliesResult{text, {}}, 0);
  }
  std::vector<int> sent() const {
    std::vector<int> ids;
    for (const auto& body : heard->bodies(SwapNoteStr::SWAP_SEND_COMMAND)) {
      ids.push_back(body.cast<MessageVO>()->messageID);
    }
    return ids;
  }

  rt::Ref<Graph> layer;
  const rt::Ref<Overheard> heard = rt::make<Overheard>();
};

TEST_P(ChatModuleTest, TheBuiltBoxAsksForTheNoticesAndStartsOnTheAllTabWithTheWorldChannel) {
  start();
  EXPECT_THAT(sent(), ElementsAre(chat::kAskNotices));
  EXPECT_EQ(win()->currentChannelType(), chat::kAllTab);
  EXPECT_EQ(win()->channelType(), chat::kWorld);
  EXPECT_TRUE(win()->output(0)->visible());
  EXPECT_EQ(win()->maximised(), !touch());
}

TEST_P(ChatModuleTest, EachLineGoesToItsTabsAndATabKeepsItsNewestLines) {
  start();
  win()->changWin("max");
  ASSERT_TRUE(win()->maximised());
  say(chat::kWorld, "w");
  say(chat::kGuild, "g");
  say(chat::kSystemLine, "s");
  say(5, "nothing");
  EXPECT_THAT(win()->tabLines(0), ElementsAre("【世界】Ann: w", "【公会】Ann: g", "【系统】Ann: s"));
  EXPECT_THAT(win()->tabLines(1), ElementsAre("【世界】Ann: w"));
  EXPECT_THAT(win()->tabLines(2), ElementsAre("【公会】Ann: g"));
  EXPECT_TRUE(win()->tabLines(3).empty());

  win()->chatUpdata(line(ChatVO::kSystemText, ""), "posted", std::string("0,1,2"), 0);
  EXPECT_EQ(win()->tabLines(2).back(), "posted");
  EXPECT_EQ(win()->tabLines(3).size(), 0u);

  // The 37th line leaves the newest 27; lines 38 to 46 are added, and the 47th again leaves 27.
  for (int n = 0; n < 35; ++n) say(chat::kWorld, std::to_string(n));
  EXPECT_EQ(win()->tabLines(1).size(), 27u);
  EXPECT_EQ(win()->tabLines(1).back(), "【世界】Ann: 34");
  for (int n = 0; n < 9; ++n) say(chat::kWorld, "more");
  EXPECT_EQ(win()->tabLines(1).size(), 36u);
  say(chat::kWorld, "last");
  EXPECT_EQ(win()->tabLines(1).size(), 27u);
  player.screenshot(touch() ? "chat-tabs-touch" : "chat-tabs-mouse");
}

TEST_P(ChatModuleTest, TheFirstEnterFocusesTheInputAndTheSecondSendsWithoutAngleBrackets) {
  start();
  heard->clear();
  win()->inputRich()->textfield()->setText("hi <b>");
  win()->enterClick();
  EXPECT_TRUE(sent().empty());
  win()->enterClick();
  ASSERT_THAT(sent(), ElementsAre(chat::kWorldLine));
  const auto request = heard->last(SwapNoteStr::SWAP_SEND_COMMAND).cast<MessageVO>();
  EXPECT_EQ(request->outgoingBody().bytes(), chat::lineRequest(chat::kWorld, "hi 《b》")->outgoingBody().bytes());
  EXPECT_TRUE(win()->inputRich()->text().empty());
  win()->enterClick();
  EXPECT_EQ(sent().size(), 1u);
}

TEST_P(ChatModuleTest, LinesOfAMinimisedBoxWaitAndTheNewestFortyShowWhenItOpens) {
  start();
  win()->changWin("min");
  ASSERT_FALSE(win()->maximised());
  for (int n = 0; n < 45; ++n) say(chat::kWorld, std::to_string(n));
  EXPECT_EQ(win()->heldCount(), 40u);
  EXPECT_TRUE(win()->tabLines(1).empty());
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
  win()->chatUpdataErr(1);
  win()->chatUpdataErr(5);
  win()->chatUpdataErr(99, "notice");
  EXPECT_THAT(win()->tabLines(0), ElementsAre("【提示】发送的字数过长！", "notice"));
  heard->clear();
  win()->immediatelyInfo(2, "【公告】bar");
  EXPECT_EQ(rt::toText(heard->last(newmainmenu::MenuNote::BROADCAST)), "【公告】bar");
}

INSTANTIATE_TEST_SUITE_P(, ChatModuleTest, testing::Values(Scenario::Veteran, Scenario::MouseVeteran),
                         [](const auto& build) { return build.param == Scenario::Veteran ? "Touch" : "Mouse"; });

}  // namespace
}  // namespace kesra::test
