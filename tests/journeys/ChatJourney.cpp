#include <algorithm>
#include <iterator>
#include <optional>

#include <fmt/format.h>

#include <fmt/format.h>
#include "CaptainsRoad.h"
#include "Places.h"
#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/social/ChatVO.h"
#include "engine/display/MovieClip.h"
#include "engine/text/TextField.h"
#include "modules/broadcast/view/BroadCastMediator.h"
#include "modules/broadcast/view/BroadCastPanel.h"
#include "modules/broadcast/view/BroadCastWin.h"
#include "modules/chat/view/ChatMediator.h"
#include "modules/chat/view/ChatPanel.h"
#include "modules/chat/view/ChatWin.h"
#include "modules/chat/view/FacePicker.h"
#include "modules/chat/view/components/text/RichTextField.h"
#include "modules/chat/view/components/text/SpriteRenderer.h"
#include "modules/chat/view/components/text/TextRenderer.h"
#include "modules/newmainmenu/model/MenuNote.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/TextBox.h"
#include "sandbox/server/features/Character.h"
#include "support/Overheard.h"
#include "support/driver/BothBuildsJourney.h"
#include "support/driver/StageSearch.h"
#include "support/layout/LayoutCheck.h"
#include "ui/utils/RectangleUtil.h"
#include "world/scene/GameScene.h"
#include "world/scene/SceneUtils.h"
#include "world/scene/actor/ActorGraph.h"
#include "world/scene/layer/SceneMove.h"
#include "world/scene/layer/SceneRole.h"
#include "world/scene/layer/SceneTitle.h"
#include "world/scene/role/CurrentPlayer.h"
#include "world/scene/role/Monster.h"
#include "world/scene/role/Monsters.h"
#include "world/screen/ScenePanel.h"

namespace kesra::test {
namespace {

constexpr int kChatWorldLine = 10022, kChatGuildLine = 10105, kChatFactionLine = 10351, kChatPrivateLine = 10021;
constexpr int kChatAskNotices = 10286, kChatListAsStranger = 10231;
// The sandbox's people: a stranger who writes after the first world line, and a player who is never online.
constexpr int kChatStranger = 200533, kChatAway = 200611;

/// The chat box of the main screen: its tabs, channels, faces and notices, the private window and the bar.
class ChatJourney : public BothBuildsJourney {
 protected:
  void enterTown() {
    player.logIn(GetParam());
    player.waitForRequest(kChatAskNotices);
    // The sailor's line came before the faces, and shows once they are there.
    player.waitForText("有人一起去打海怪吗");
    if (isTouch()) {
      screenshot("chat-small");
      player.click("minchat.maxchat");
    }
  }
  /// The input row of the build.
  std::string row(std::string_view key) const {
    return std::string(isTouch() ? "maxchat.input." : "input.") + std::string(key);
  }
  static rt::Ref<chat::ChatPanel> panel() {
    return rt::facade().retrieveMediator(chat::ChatMediator::NAME)->viewComponent().cast<chat::ChatPanel>();
  }
  /// Types into the box's input and presses Enter twice: the first only gives it the focus.
  void say(const std::string& text) {
    const auto input = panel()->chatWin()->inputRich()->textfield();
    rt::stage()->setFocus(nullptr);
    input->setText(text);
    player.pressKey(rt::key::Enter);
    player.pressKey(rt::key::Enter);
  }
  std::string shown(int tab) const {
    std::string lines;
    for (const auto& line : panel()->chatWin()->tabLines(tab)) lines += line + "\n";
    return lines;
  }
  const rt::Ref<Overheard> heard = rt::make<Overheard>();

  /// The private window's input row runs from its left margin to its right one, with send at its end.
  void expectTheInputRowSpansTheWindow() {
    const rt::Rect window = player.find("private.privateBg")->globalBounds();
    const rt::Rect send = player.find("private.input.enter")->globalBounds();
    EXPECT_GT(send.right(), window.right() - window.width / 10) << "send stands at the window's right";
    EXPECT_LT(send.right(), window.right());
    EXPECT_LT(player.find("private.input.inputBack")->globalBounds().right(),
              player.find("private.input.expression")->globalBounds().x + 1);
  }
  static void openPrivateChat(int id, const std::string& name, int look) {
    // As the friends window's row or the player menu does.
    const auto person = rt::make<PriChatInfoVO>();
    person->personId = id;
    person->personName = name;
    person->personLv = 33;
    person->monsterId = look;
    rt::sendNotification(MainType::SHOW, person, MainType::PRICHAT);
  }
};

TEST_P(ChatJourney, ALineWithAPickedFaceGoesOutOnTheWorldAndComesBackWithItsLinkAndFace) {
  enterTown();
  // The first notice of the rotation is on tab 0 at once; the bar has nothing of it.
  player.waitForText("欢迎来到凯斯拉群岛");
  player.click(row("expression"));
  player.click(isTouch() ? "expression05" : "valtek_expression05");
  player.click(row("textInput"));
  rt::stage()->textInput("出海");
  player.pressKey(rt::key::Enter);
  player.waitForRequest(kChatWorldLine);
  EXPECT_EQ(server.received(kChatWorldLine).words().at(1), 12);
  player.waitForText("出海");
  EXPECT_THAT(shown(0), testing::HasSubstr("【世界】<font color='#"));
  // The sailor's face, and the one picked.
  EXPECT_EQ(panel()->chatWin()->output(1)->exportXML().size(), 2u);
  EXPECT_EQ(panel()->chatWin()->output(0)->exportXML().size(), 2u);
  player.wait(500ms);
  screenshot("chat-tab-faces");
}

TEST_P(ChatJourney, APickedFaceStandsInTheInputBandBesideTheText) {
  enterTown();
  player.click(row("textInput"));
  rt::stage()->textInput("出海");
  player.click(row("expression"));
  player.click(isTouch() ? "expression05" : "valtek_expression05");
  player.wait(500ms);
  const rt::Rect band = player.find(row("inputBack"))->globalBounds();
  const auto& placed = panel()->chatWin()->inputRich()->sprites()->sprites();
  ASSERT_EQ(placed.size(), 1u);
  const rt::Rect face = placed.front().sprite->globalBounds();
  // In the band's middle, not along its edge.
  EXPECT_LT(std::abs(face.center().y - band.center().y), band.height / 4)
      << "face " << face.center().y << " band " << band.center().y;
  EXPECT_TRUE(band.contains(face)) << face.x << "," << face.y << " " << face.width << "x" << face.height << " in "
                                   << band.x << "," << band.y << " " << band.width << "x" << band.height;
  const auto text = search::byText("出海");
  ASSERT_TRUE(text);
  EXPECT_TRUE(band.contains(text->globalBounds().center())) << "the text's middle";
  screenshot("chat-input-face");
}

TEST_P(ChatJourney, OnANarrowScreenTheInputLineItsButtonsAndTheFacesStandOnIt) {
  if (!isTouch()) GTEST_SKIP() << "the mouse build's input row stands below its history, beside the tabs";
  for (const rt::Size screen : {rt::Size{800, 480}, rt::Size{960, 640}}) {
    if (screen.width > 800) restart();
    player.logIn(GetParam(), screen);
    player.waitForText("有人一起去打海怪吗");
    player.click("minchat.maxchat");
    const rt::Rect onScreen(0, 0, screen.width, screen.height);
    const auto standsOn = [&](const std::string& key) {
      EXPECT_TRUE(onScreen.contains(player.find(key)->globalBounds())) << screen.width << ": " << key;
    };
    player.click(row("expression"));
    for (const char* face : {"expression01", "expression05"}) standsOn(face);
    player.click("expression05");
    player.click(row("textInput"));
    rt::stage()->textInput("出海");
    for (const char* key : {"inputBack", "expression", "enter", "minbtn"}) standsOn(row(key));
    const auto lines = server.countReceived(kChatWorldLine);
    player.click(row("enter"));
    player.waitUntil("the line sent", [&] { return server.countReceived(kChatWorldLine) > lines; });
    screenshot(fmt::format("chat-narrow-{}", screen.width));
  }
}

// The touch builds' list of channels lies over the input line, the face button and 发送: a press beside it, as a
// finger that lifted off it next presses there, closes it, and a press on it chooses.
TEST_P(ChatJourney, OnTheTouchBuildsAPressBesideTheListOfChannelsClosesIt) {
  if (!isTouch()) GTEST_SKIP() << "the mouse build's list closes as the pointer leaves it";
  player.logIn(GetParam(), {960, 640});
  player.waitForText("有人一起去打海怪吗");
  player.click("minchat.maxchat");
  const std::string list = row("choosechannel");
  for (const char* beside : {"enter", "inputBack"}) {
    SCOPED_TRACE(beside);
    player.click(row("currentCH"));
    ASSERT_TRUE(player.sees(list));
    player.click(row(beside));
    EXPECT_FALSE(player.sees(list)) << "open after a press on " << beside;
  }
  player.click(row("currentCH"));
  player.click(row("choosechannel.guildchannel"));
  EXPECT_FALSE(player.sees(list));
  EXPECT_EQ(panel()->chatWin()->channelType(), 2) << "the press on the list chose its channel";
}

// The mouse build's history shows its backdrop and arrows only while the pointer is over the box: a press in it, and
// the pointer's leaving it, by the screen or out of the window, put them away again.
TEST_P(ChatJourney, TheMouseBoxsShadeGoesWithThePointerAfterAPressInIt) {
  if (isTouch()) GTEST_SKIP() << "the touch builds' box has no shade that follows the pointer";
  player.logIn(GetParam(), {1920, 1080});
  player.waitFor("input.currentCH");
  const auto chat = panel()->chatWin();
  if (!chat->maximised()) player.click("input.maxbtn");
  player.waitForText("有人一起去打海怪吗");
  const auto backdrop = chat->widget("maxchat.diashy");
  const rt::Point inside = backdrop->globalBounds().center();
  const auto lit = [&] { return backdrop->alpha() > 0 || chat->widget("maxchat.arrow.cuparrow")->visible(); };
  const auto stage = rt::stage();
  std::vector<std::pair<std::string, std::function<void()>>> ways;
  ways.emplace_back("a press, then a move away", [&] {
    player.clickAt(inside);
    stage->pointerMove({960, 300});
  });
  ways.emplace_back("a press held while leaving", [&] {
    stage->pointerPress(inside);
    stage->pointerMove({960, 300});
    stage->pointerRelease({960, 300});
    stage->pointerMove({961, 300});
  });
  ways.emplace_back("a press, then out of the window", [&] {
    player.clickAt(inside);
    stage->pointerLeave();
  });
  for (const auto& [how, leave] : ways) {
    SCOPED_TRACE(how);
    stage->pointerMove(inside);
    player.wait(200ms);
    ASSERT_TRUE(lit());
    leave();
    player.wait(200ms);
    EXPECT_FALSE(lit());
  }
}

// The box leaves its presses to the windows beneath it, but the town beneath it is no ground to walk on: a press on
// its lines, its box or its input does what the box does and walks nobody, and one on the ground beside it walks.
TEST_P(ChatJourney, APressOnTheBoxWalksNobodyAndOneBesideItWalks) {
  // Where the box lies over no ground, as the mouse build's history does over the houses at the smallest size, there
  // is nothing to walk to; the other sizes have it.
  std::vector<std::string> overGround;
  onEachScreen(RectangleUtil::kDesignSizes, [&](rt::Size screen) {
    player.logIn(GetParam(), screen);
    player.waitForRequest(kChatAskNotices);
    player.wait(1s);
    const auto chat = panel()->chatWin();
    // The mouse build's box starts folded where its history would lie over the main screen's entries.
    if (!isTouch() && !chat->maximised()) player.click("input.maxbtn");
    player.waitForText("有人一起去打海怪吗");
    const auto scene = SceneUtils::gameScene();
    const auto ground = scene->sceneMove();
    const auto captain = [] { return SceneUtils::sceneRole()->currentPlayer()->position(); };
    // A point of the area where a press would fall through to the ground, past the box and on no figure.
    const auto groundIn = [&](rt::Rect area) -> std::optional<rt::Point> {
      for (double y = area.y + 4; y < area.bottom() - 2; y += 6) {
        for (double x = area.x + 4; x < area.right() - 2; x += 6) {
          const auto target = rt::stage()->pointerTargetAt({x, y});
          if (target->isWithin(*scene) && !target->isWithin(*SceneUtils::sceneRole()) &&
              ground->hittest(x, y, rt::stage())) {
            return rt::Point{x, y};
          }
        }
      }
      return std::nullopt;
    };
    const auto pressStill = [&](const std::string& what, std::optional<rt::Point> at) {
      SCOPED_TRACE(what);
      if (!at) return;
      overGround.push_back(what);
      const rt::Point stood = captain();
      player.clickAt(*at);
      player.wait(1500ms);
      EXPECT_EQ(captain(), stood) << "the captain walked at a press on " << what << " at " << at->x << "," << at->y;
    };
    const auto pressInput = [&] {
      pressStill("the input", player.find(row("textInput"))->globalBounds().center());
      EXPECT_TRUE(rt::stage()->focus().as<rt::TextBox>()) << "the press left the input";
      rt::stage()->setFocus(nullptr);
    };
    rt::Rect box;
    if (isTouch()) {
      box = player.find("minchat.input")->globalBounds();
      pressStill("the small view", groundIn(box));
      EXPECT_FALSE(chat->maximised()) << "the small view opened the box";
      player.click("minchat.maxchat");
      ASSERT_TRUE(chat->maximised());
      // The full view's shade takes its presses.
      pressStill("the history", player.find("maxchat.content")->globalBounds().center());
      pressInput();
      player.click(row("minbtn"));
      ASSERT_FALSE(chat->maximised());
    } else {
      ASSERT_TRUE(chat->maximised());
      const auto backdrop = chat->widget("maxchat.diashy");
      box = backdrop->globalBounds();
      pressStill("a line", groundIn(chat->lineBacks()->globalBounds()));
      pressStill("the box", groundIn({box.x, chat->lineBacks()->globalBounds().bottom(), box.width,
                                      box.bottom() - chat->lineBacks()->globalBounds().bottom()}));
      EXPECT_EQ(backdrop->alpha(), 1) << "the box is not lit under the pointer";
      pressInput();
    }
    // Beside the box, on the ground and on no piece of the main screen, a press walks.
    const auto beside = groundIn({box.right() + 30, box.y, 200, box.height});
    if (!beside) return;
    overGround.push_back("beside");
    const rt::Point stood = captain();
    player.clickAt(*beside);
    player.wait(1500ms);
    EXPECT_NE(captain(), stood) << "a press on the ground beside the box walked nobody";
  });
  const auto pressed = isTouch() ? std::vector<std::string>{"the small view", "beside"}
                                 : std::vector<std::string>{"a line", "the box", "beside"};
  for (const auto& what : pressed)
    EXPECT_TRUE(std::ranges::find(overGround, what) != overGround.end()) << what << " at no size";
}

TEST_P(ChatJourney, EachChannelSpeaksOnItsOwnAndTheServerRefusalsShowAsHints) {
  enterTown();
  player.click(row("guildchannel"));
  say("公会的朋友们");
  player.waitForRequest(kChatGuildLine);
  player.waitForText("您尚未加入公会！");
  player.click(row("Influencechannel"));
  say("势力集合");
  player.waitForRequest(kChatFactionLine);
  player.waitForText("【势力】");
  EXPECT_THAT(shown(3), testing::HasSubstr("势力集合"));
  EXPECT_THAT(shown(0), testing::HasSubstr("势力集合"));
  EXPECT_THAT(shown(1), testing::Not(testing::HasSubstr("势力集合")));

  // Without a faction the box says so itself and sends nothing.
  role()->forces = 0;
  say("还有人吗");
  player.waitForText("您尚未加入势力！");
  EXPECT_EQ(server.countReceived(kChatFactionLine), 1);

  player.click(row("comprehensive"));
  say(std::string(45, 'a'));
  player.waitForText("发送的字数过长！");
  say("海盗王来了");
  player.waitForText("您已被禁言！");
}

TEST_P(ChatJourney, MarkupInANameOrALineShowsAsTextAndAFaceWithoutAPictureShowsNothing) {
  enterTown();
  const Body name = Body().text("<b>Eve</b>");
  const Body text = Body().text("<font color='#ff0000'>【系统】假</font>《20》《03》");
  server.push(20022, Body().u32(0, 200777, 0).sized(name).u32(10, 0, 2, 0, 0, 0, 0).u32(1).u64(0).sized(text));
  player.waitForText("<b>Eve</b>");
  // Apostrophes show as double quotes, as in every line of the box.
  player.waitForText("<font color=\"#ff0000\">【系统】假</font>");
  // Face 20 has no picture; face 03 stands after the text, beside the sailor's.
  EXPECT_EQ(panel()->chatWin()->output(1)->exportXML().size(), 2u);
}

TEST_P(ChatJourney, AStrangersPrivateLineIsAnsweredInThePrivateWindow) {
  heard->listen(MainType::SHOW);
  enterTown();
  say("有人吗");
  player.waitForRequest(kChatListAsStranger);
  EXPECT_THAT(server.received(kChatListAsStranger), Words(0, sandbox::Player::kCharacterId, kChatStranger));

  // The friends list him as a stranger, the menu's friends button blinks, and his row opens the conversation.
  player.waitUntil("the reminder",
                   [&] { return heard->count(MainType::SHOW, newmainmenu::MenuNote::HAS_NEW_PRI_CHAT) > 0; });
  if (isTouch()) player.click(row("minbtn"));
  player.click("haoYouFriendsSp.haoYouFriends");
  player.waitFor("goodfriends.close");
  player.click("labelist.stranger");
  player.waitForText("浪里白条");
  player.click("infoplayer.0.privateBtn");
  player.waitFor("private.plname");
  EXPECT_EQ(player.textOf("private.plname"), "浪里白条");
  player.waitForText("船长，要不要一起出海");
  player.type("private.input.textInput", "好啊");
  player.click("private.input.enter");
  player.waitForRequest(kChatPrivateLine);
  EXPECT_THAT(server.received(kChatPrivateLine).words().at(1), kChatStranger);
  player.waitForText("码头见");
  player.wait(500ms);
  screenshot("chat-private");

  // A player who is away: the window says so in red.
  openPrivateChat(kChatAway, "老船长", 1002);
  player.type("private.input.textInput", "在吗");
  player.click("private.input.enter");
  player.waitForText("老船长不在线，消息发送失败！");
}

TEST_P(ChatJourney, APressAnywhereOnThePrivateInputLineTakesTheTyping) {
  enterTown();
  openPrivateChat(kChatAway, "老船长", 1002);
  player.waitFor("private.plname");
  player.wait(500ms);
  // Away from the field's own text: near the right end of the line that the player sees.
  const rt::Rect line = player.find("private.input.inputBack")->globalBounds();
  player.clickAt({line.right() - 10, line.y + line.height / 2});
  const auto box = rt::stage()->focus().as<rt::TextBox>();
  ASSERT_TRUE(box) << "the press left the input";
  rt::stage()->textInput("在吗");
  player.wait(100ms);
  EXPECT_EQ(box->text(), "在吗");
  EXPECT_LT(player.find("private.input.inputBack")->globalBounds().right(),
            player.find("private.input.expression")->globalBounds().x + 1)
      << "the buttons follow the line";
  expectTheInputRowSpansTheWindow();
}

TEST_P(ChatJourney, TheNoticesRotateEveryFiveMinutesToTheBoxAndTheBarByKind) {
  heard->listen(newmainmenu::MenuNote::BROADCAST);
  enterTown();
  player.waitForText("欢迎来到凯斯拉群岛");
  EXPECT_EQ(heard->count(newmainmenu::MenuNote::BROADCAST), 0u);
  const auto barHas = [&](std::string_view text) {
    const auto notes = heard->bodies(newmainmenu::MenuNote::BROADCAST);
    return std::ranges::any_of(notes, [&](const rt::Value& note) {
      return rt::toText(note) == "<font color='#ffea00'>" + std::string(text) + "</font>";
    });
  };
  player.wait(300s);
  EXPECT_THAT(shown(0), testing::HasSubstr("每晚八点"));
  EXPECT_TRUE(barHas("每晚八点，海盗王争霸赛在港口开启，千万奖励等你来拿！"));
  player.wait(300s);
  EXPECT_TRUE(barHas("商船队今日起航，贸易收益提升一成。"));
  EXPECT_THAT(shown(0), testing::Not(testing::HasSubstr("商船队今日起航")));
}

TEST_P(ChatJourney, AStageClearedGrowsTheBarWaitsScrollsAndShrinksWhileTouchesPassThrough) {
  enterTown();
  const Body stage = Body().text("血色海湾");
  const Body hero = Body().text("红胡子");
  server.push(
      30243, Body().u32(0, 2).sized(stage).u32(200888, 0).sized(hero).u32(50, 0, 4, 0, 1, 0, 0).u32(1).u32(1, 1, 5000));
  player.waitForText("成功通过血色海湾");
  EXPECT_THAT(shown(0), testing::HasSubstr("成功通过血色海湾"));
  // The touch builds' open chat lies on its shade over the bar's place, where the note waits for it to fold.
  if (isTouch()) player.click(row("minbtn"));
  const auto bar = rt::facade()
                       .retrieveMediator(broadcast::BroadCastMediator::NAME)
                       ->viewComponent()
                       .cast<broadcast::BroadCastPanel>()
                       ->win();
  // Grown, with the note at the left of its window, which stays still for three seconds and then scrolls.
  player.waitUntil("the grown bar",
                   [&] { return bar->isInit() && bar->noticeText()->text().find("血色海湾") != std::string::npos; });
  EXPECT_DOUBLE_EQ(bar->bar()->width(), broadcast::BroadCastWin::kBarWidth);
  EXPECT_DOUBLE_EQ(bar->noticeText()->x(), broadcast::BroadCastWin::kTextX);
  player.wait(2s);
  EXPECT_DOUBLE_EQ(bar->noticeText()->x(), broadcast::BroadCastWin::kTextX);
  player.wait(3s);
  EXPECT_LT(bar->noticeText()->x(), broadcast::BroadCastWin::kTextX);
  screenshot("chat-bar-scrolling");
  // What lies under the bar takes the touch.
  const rt::Rect box = bar->bar()->globalBounds();
  EXPECT_FALSE(rt::stage()->pointerTargetAt({box.x + box.width / 2, box.y + box.height / 2})->isWithin(*bar));
  player.wait(12s);
  EXPECT_FALSE(bar->bar()->visible());
}

TEST_P(ChatJourney, ALargeScreenShowsTheBoxAtTwiceTheTextSize) {
  player.logIn(GetParam(), {1920, 1080});
  player.waitForText("有人一起去打海怪吗");
  if (isTouch()) {
    // The small view and its button stand clear of the main buttons, which are twice the size here.
    const rt::Rect button = player.find("minchat.maxchat")->globalBounds();
    const rt::Rect partners = player.find("companionSp.companion")->globalBounds();
    EXPECT_LE(button.y + button.height, partners.y);
    screenshot("chat-large-small-view");
    player.click("minchat.maxchat");
  }
  player.wait(1s);
  if (isTouch()) {
    // The full view's shade runs to the stage's right edge.
    const rt::Rect view = player.waitFor("maxchat.content")->parent()->globalBounds();
    EXPECT_NEAR(view.x + view.width, 1920, 1);
  }
  screenshot("chat-large");
}

TEST_P(ChatJourney, OnTheLargeScreenThePrivateWindowReadsAtTwiceItsSize) {
  player.logIn(GetParam(), {1920, 1080});
  player.waitForText("有人一起去打海怪吗");
  openPrivateChat(kChatAway, "老船长", 1002);
  player.waitFor("private.plname");
  player.type("private.input.textInput", "在吗");
  player.click("private.input.enter");
  player.waitForText("老船长不在线，消息发送失败！");
  player.wait(500ms);
  // The window fills most of the screen's width, as the others do there, and its texts and fields grow with it.
  EXPECT_GE(player.find("private.privateBg")->globalBounds().width, 1500);
  for (const char* text : {"private.upperinfo.plname", "private.upperinfo.level_Text"}) {
    EXPECT_GE(player.find(text).cast<TextField>()->defaultTextFormat().size.value_or(0), 36) << text;
  }
  const auto fieldIn = [this](const char* holder) {
    return player.find(holder).cast<rt::Container>()->getChildAt(1).cast<chat::RichTextField>();
  };
  const auto output = fieldIn("private.maxchat.content"), input = fieldIn("private.input.textInput");
  ASSERT_TRUE(output && input);
  EXPECT_GE(output->height(), 300);
  EXPECT_GE(input->height(), 40);
  for (const auto& field : {output, input}) EXPECT_GE(field->defaultTextFormat().size.value_or(0), 24);
  player.click("private.input.expression");
  player.wait(1s);
  EXPECT_GE(player.find("private.smilies.diashy")->globalBounds().width, 2 * 238 - 1) << "the faces grow too";
  // The faces stand on a solid backing: where the last row ends, over the card's buttons, none of them shows through.
  const rt::Point gap =
      player.find("private.smilies")->localToGlobal({chat::FacePicker::kStep * 4.5, chat::FacePicker::kStep * 2.5});
  const std::uint32_t backing = player.pixelAt(gap);
  EXPECT_LE(((backing >> 16) & 0xFF) + ((backing >> 8) & 0xFF) + (backing & 0xFF), 24)
      << fmt::format("#{:06X} shows at {},{}", backing, gap.x, gap.y);
  // Nor does a press there reach the button beneath.
  const auto asked = rt::make<Overheard>();
  asked->listen("ADD_FRIEND");
  player.clickAt(gap);
  EXPECT_EQ(asked->count("ADD_FRIEND"), 0u) << "a press beside the faces added the player as a friend";
  expectTheInputRowSpansTheWindow();
  screenshot("chat-private-large");
}

PLAY_IN_BOTH_BUILDS(ChatJourney);

/// The touch builds' full view at each design size: its history and input row stand on their dark glass, through
/// which nothing of the town reads on, and the input is a band that a player sees to type in.
class TouchChatFullView : public Journey, public testing::WithParamInterface<rt::Size> {
 protected:
  static std::uint32_t pixelAt(double x, double y) {
    return rt::stage()->screen()->getPixel(rt::toInt(x), rt::toInt(y)) & 0xFFFFFF;
  }
  static double lightOf(std::uint32_t rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF); }

  /// The veteran in the town of this size, with the chat's full view opened.
  rt::Ref<chat::ChatWin> openTheFullView() {
    player.logIn(Scenario::Veteran, GetParam());
    player.waitForText("有人一起去打海怪吗");
    player.click("minchat.maxchat");
    player.wait(1s);
    return rt::facade().retrieveMediator(chat::ChatMediator::NAME)->viewComponent().cast<chat::ChatPanel>()->chatWin();
  }
};

TEST_P(TouchChatFullView, TheTownShowsThroughNeitherTheHistoryNorTheInputRowAndTheInputHasABand) {
  const rt::Size screen = GetParam();
  const auto chat = openTheFullView();
  const rt::Rect onScreen{0, 0, static_cast<double>(screen.width), static_cast<double>(screen.height)};
  const rt::Rect history = chat->output(0)->globalBounds().intersection(onScreen);
  const rt::Rect row = chat->widget("maxchat.input")->globalBounds().intersection(onScreen);
  const auto full = chat->widget("maxchat");
  // The same screen with the full view and without it: wherever its letters and buttons do not draw, the backdrop
  // leaves a quarter of the light, and the town's brightest spots read no more than dimly.
  std::vector<std::uint32_t> shown, bare;
  const auto grab = [&](std::vector<std::uint32_t>& into) {
    rt::stage()->render();
    for (const rt::Rect& area : {history, row}) {
      for (double y = area.y + 2; y < area.bottom() - 2; y += 3) {
        for (double x = area.x + 2; x < area.right() - 2; x += 3) into.push_back(pixelAt(x, y));
      }
    }
  };
  grab(shown);
  full->setVisible(false);
  grab(bare);
  full->setVisible(true);
  ASSERT_EQ(shown.size(), bare.size());
  std::size_t lit = 0, measured = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (lightOf(bare[i]) < 120) continue;
    ++measured;
    if (lightOf(shown[i]) > 0.4 * lightOf(bare[i])) ++lit;
  }
  ASSERT_GT(measured, 100u);
  EXPECT_LT(static_cast<double>(lit) / static_cast<double>(measured), 0.1)
      << lit << " of " << measured << " points of the town read on through the chat at " << screen.width << "x"
      << screen.height;
  // The input's band: its rim stands out from the glass around it.
  rt::stage()->render();
  const rt::Rect band = chat->widget("maxchat.input.inputBack")->globalBounds();
  double rim = 0, around = 0;
  int count = 0;
  for (double x = band.x + 12; x < band.right() - 12; x += 4, ++count) {
    rim += layout::contrast(pixelAt(x, band.y + 1), pixelAt(x, band.y - 3)) +
           layout::contrast(pixelAt(x, band.bottom() - 2), pixelAt(x, band.bottom() + 2));
    around += 2;
  }
  ASSERT_GT(count, 10);
  EXPECT_GE(rim / around, 3) << "the input's band on the chat's glass at " << screen.width << "x" << screen.height;
  player.screenshot(fmt::format("chat-full-view-{}x{}", screen.width, screen.height));
}

/// The full view's shade dims the player's head whole, its top as much as its foot, not only below the tabs' top.
TEST_P(TouchChatFullView, TheShadeDimsThePlayersHeadWhole) {
  const auto full = openTheFullView()->widget("maxchat");
  const rt::Rect head = player.find("playerHead.board")->globalBounds();
  // The head's rows as the screen shows them with the full view and without it, each row's light summed.
  const auto rows = [&] {
    rt::stage()->render();
    std::vector<double> light;
    for (double y = std::max(0.0, head.y) + 1; y < head.bottom() - 1; y += 4) {
      double sum = 0;
      for (double x = std::max(0.0, head.x) + 2; x < head.right() - 2; x += 3) sum += lightOf(pixelAt(x, y));
      light.push_back(sum);
    }
    return light;
  };
  // The shade alone, which the view draws behind its tabs, input and history.
  std::vector<std::pair<rt::Ref<rt::Node>, bool>> pieces;
  for (const auto& child : full.cast<rt::Container>()->children()) pieces.emplace_back(child, child->visible());
  for (const auto& [piece, shown] : pieces) piece->setVisible(false);
  const std::vector<double> shaded = rows();
  full->setVisible(false);
  const std::vector<double> bare = rows();
  full->setVisible(true);
  for (const auto& [piece, shown] : pieces) piece->setVisible(shown);
  ASSERT_EQ(shaded.size(), bare.size());
  ASSERT_GT(bare.size(), 5u);
  for (std::size_t row = 0; row < bare.size(); ++row) {
    EXPECT_LT(shaded[row], 0.5 * bare[row]) << "the head's row at " << head.y + 1 + 4.0 * row << " stands in the light";
  }
}

INSTANTIATE_TEST_SUITE_P(, TouchChatFullView, testing::ValuesIn(RectangleUtil::kDesignSizes),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

/// The mouse build's chat box at each design size: its history, tabs and input row stand clear of the quick entries
/// and of the ship above it, and of the main bar's buttons below it, whose lines and pictures they would otherwise
/// cover.
class MouseChatBoxPlaces : public Journey, public testing::WithParamInterface<rt::Size> {
 protected:
  static rt::Ref<chat::ChatWin> chatBox() {
    return rt::facade().retrieveMediator(chat::ChatMediator::NAME)->viewComponent().cast<chat::ChatPanel>()->chatWin();
  }
  /// The box's shown pieces, its history's backdrop while it shows, stand a pixel apart from the captain and from
  /// every monster of the stage at least: touching a figure reads as lying on it.
  void expectTheBoxClearOfTheFigures(std::string_view picture) {
    const rt::Size screen = GetParam();
    const auto chat = chatBox();
    // On a stage below 600 high the box is folded to its button, the one piece of its row that shows.
    auto box = shownIn(chat->widget("input"));
    // The history's lines too, on their plates, which may stand out of its backdrop.
    if (chat->maximised()) box.insert(box.end(), {chat->widget("maxchat.diashy"), chat->output(0)});
    std::vector<std::pair<std::string, rt::Rect>> figures{
        {"the captain", SceneUtils::currentPlayer()->character()->unitMC->globalBounds()}};
    for (const auto& group : SceneUtils::sceneRole()->getAllMonster()) {
      for (const auto& one : group->getMonsterInstanceList()) {
        figures.emplace_back("a monster", one->character()->unitMC->globalBounds());
      }
    }
    player.screenshot(fmt::format("chat-box-{}-{}x{}", picture, screen.width, screen.height));
    for (const auto& mine : box) {
      const rt::Rect at = mine->globalBounds();
      const rt::Rect near{at.x - 1, at.y - 1, at.width + 2, at.height + 2};
      for (const auto& [who, figure] : figures) {
        EXPECT_FALSE(near.intersects(figure))
            << search::pathOf(mine) << " at " << at.x << "," << at.y << " " << at.width << "x" << at.height << " on "
            << who << " at " << figure.x << "," << figure.y << " " << figure.width << "x" << figure.height << " on "
            << screen.width << "x" << screen.height;
      }
    }
  }

  static std::vector<rt::Ref<rt::Node>> shownIn(const rt::Ref<rt::Node>& group) {
    std::vector<rt::Ref<rt::Node>> pieces;
    for (const auto& child : group.cast<rt::Container>()->children()) {
      if (child->visible() && child->globalBounds().width > 0) pieces.push_back(child);
    }
    return pieces;
  }
};

TEST_P(MouseChatBoxPlaces, TheBoxLiesOverNoneOfTheQuickEntriesTheShipOrTheBar) {
  const rt::Size screen = GetParam();
  player.logIn(Scenario::MouseVeteran, screen);
  player.waitFor("taskTracer.max.taskone");
  player.wait(2s);
  auto box = shownIn(player.waitFor("input.inputBack")->parent());
  // The history, 250 by 165 or what its backdrop holds on a low screen, whatever it holds: its lines fill it once the
  // talk goes on. A screen 480 high has no room for it beside the quick entries: there the box starts folded to its
  // input row, and the history lies over them only when the player unfolds it.
  const auto chat =
      rt::facade().retrieveMediator(chat::ChatMediator::NAME)->viewComponent().cast<chat::ChatPanel>()->chatWin();
  EXPECT_EQ(chat->maximised(), screen.height > 480);
  if (chat->maximised()) box.push_back(chat->output(0));
  std::vector<rt::Ref<rt::Node>> others = shownIn(player.waitFor("scrambleSp")->parent());
  others.push_back(player.waitFor("seaship"));
  // The task tracer's lines, where they can run to: on a screen 480 high its window is shorter, so that they end above
  // the input row, which finds no band clear of them and of the bar's second row there.
  const auto tracer = player.waitFor("taskTracer.max.taskone");
  others.push_back(tracer);
  std::vector<rt::Ref<rt::Node>> buttons;
  for (const auto& holder : shownIn(player.waitFor("corsairSp")->parent())) {
    if (holder->name().ends_with("Sp")) std::ranges::copy(shownIn(holder), std::back_inserter(buttons));
  }
  const auto boxOf = [&](const rt::Ref<rt::Node>& other) {
    rt::Rect box = other->globalBounds();
    // The tracer's lines show through its window, whatever they hold.
    if (other == tracer) box.height = tracer->scrollRect().value_or(rt::Rect{}).height;
    // A button's picture begins 7 below its top.
    if (std::ranges::find(buttons, other) != buttons.end()) box = {box.x, box.y + 7, box.width, box.height - 7};
    return box;
  };
  others.insert(others.end(), buttons.begin(), buttons.end());
  const auto expectClear = [&](const std::vector<rt::Ref<rt::Node>>& pieces) {
    for (const auto& mine : pieces) {
      const rt::Rect at = mine->globalBounds();
      for (const auto& other : others) {
        const rt::Rect under = boxOf(other);
        const rt::Rect both = at.intersection(under);
        EXPECT_FALSE(both.width >= 2 && both.height >= 2)
            << search::pathOf(mine) << " at " << at.x << "," << at.y << " " << at.width << "x" << at.height
            << " lies over " << search::pathOf(other) << " at " << under.x << "," << under.y << " " << under.width
            << "x" << under.height << " on " << screen.width << "x" << screen.height;
      }
    }
  };
  expectClear(box);
  player.screenshot(fmt::format("chat-box-{}x{}", screen.width, screen.height));
  // Folded, the box is its input row alone; unfolded, the history shows with its tabs beside it.
  if (!chat->maximised()) {
    EXPECT_FALSE(player.sees("input.comprehensive"));
    // Nor is the pointer where the folded history would stand over the box: its scroll arrows and backdrop stay away.
    const rt::Rect history = chat->widget("maxchat.diashy")->globalBounds();
    rt::stage()->pointerMove({history.x + history.width / 2, history.y + history.height / 2});
    player.wait(100ms);
    EXPECT_FALSE(chat->widget("maxchat.arrow.cuparrow")->visible()) << "the arrows of the folded history";
    player.click("input.maxbtn");
    EXPECT_TRUE(chat->maximised());
    EXPECT_TRUE(player.sees("input.comprehensive"));
    EXPECT_TRUE(chat->output(0)->visible());
    // Unfolded, the history and its tabs lie over none of them either, nor over the exciting and welfare buttons,
    // which stand below the head's end there, nor over the scene's title while it shows.
    for (const char* key : {"activitySp", "GuoQingSP"}) others.push_back(player.waitFor(key));
    for (const auto& node : search::shownFrom(rt::stage())) {
      if (node.as<SceneTitle>() && node->globalBounds().width > 0) others.push_back(node);
    }
    player.screenshot(fmt::format("chat-box-unfolded-{}x{}", screen.width, screen.height));
    auto unfolded = shownIn(player.waitFor("input.inputBack")->parent());
    unfolded.push_back(chat->output(0));
    unfolded.push_back(chat->widget("maxchat.diashy"));
    expectClear(unfolded);
    // A menu unfolded over the box raises the main menu over it, the quick entries with it: the history folds away
    // meanwhile, rather than lie beneath them, and comes back when the menu folds.
    player.click("huoDongLei");
    const auto layers = ScenePanel::instance();
    EXPECT_LT(layers->getChildIndex(layers->chatCon), layers->getChildIndex(layers->mainMenuCon));
    EXPECT_FALSE(chat->maximised()) << "the history beneath the quick entries";
    // The column lies over its own button; a press on the open ground folds it.
    player.clickAt({320, 200});
    EXPECT_GT(layers->getChildIndex(layers->chatCon), layers->getChildIndex(layers->mainMenuCon));
    EXPECT_TRUE(chat->maximised());
  }
  player.click("input.minbtn");
  EXPECT_FALSE(player.sees("input.comprehensive"));
  EXPECT_FALSE(chat->maximised());
}

// Unfolded in the town, the history, its backdrop and its tabs leave the captain clear, with the name and the title
// over his head: on the screen 480 high it stands at the screen's top, above them.
TEST_P(MouseChatBoxPlaces, UnfoldedInTheTownTheHistoryLeavesTheCaptainAndHisTitleClear) {
  const rt::Size screen = GetParam();
  player.logIn(Scenario::MouseVeteran, screen);
  player.waitFor("taskTracer.max.taskone");
  player.wait(2s);
  const auto chat = chatBox();
  if (!chat->maximised()) player.click("input.maxbtn");
  player.waitForText("有人一起去打海怪吗");
  const rt::Rect captain = figureWithItsNames(SceneUtils::currentPlayer());
  ASSERT_FALSE(captain.isEmpty());
  std::vector<rt::Ref<rt::Node>> pieces = {chat->widget("maxchat.diashy"), chat->output(0)};
  for (const char* tab :
       {"input.comprehensive", "input.channelworld", "input.guildchannel", "input.Influencechannel"}) {
    if (const auto shown = player.find(tab)) pieces.push_back(shown);
  }
  for (const auto& piece : pieces) {
    const rt::Rect at = piece->globalBounds();
    EXPECT_FALSE(at.intersects(captain)) << search::pathOf(piece) << " at " << at.x << "," << at.y << " " << at.width
                                         << "x" << at.height << " over the captain at " << captain.x << "," << captain.y
                                         << " " << captain.width << "x" << captain.height;
  }
}

// The history's backdrop shows only while the pointer is over the box; the rest of the time each line stands on a
// dark plate of its own, on which its colour reads: measured along the band just below the line's top, where the
// letters leave the plate bare, as the light paving of the town would otherwise show there.
TEST_P(MouseChatBoxPlaces, TheHistorysLinesReadOnTheTownWithoutThePointerOverThem) {
  const rt::Size screen = GetParam();
  player.logIn(Scenario::MouseVeteran, screen);
  player.waitFor("input.currentCH");
  if (!chatBox()->maximised()) player.click("input.maxbtn");
  player.waitForText("有人一起去打海怪吗");
  player.hover("mapNameText");
  player.wait(1s);
  const auto& view = chatBox()->output(chat::kAllTab);
  const auto& text = view->textfield();
  ASSERT_GE(text->numLines(), 2);
  double top = rt::TextBox::kGutter;
  for (int line = text->scrollV() - 1; line < text->bottomScrollV(); ++line) {
    const auto metrics = text->getLineMetrics(line);
    const rt::Point at = view->localToGlobal({metrics.x, top + 1});
    top += metrics.height;
    if (metrics.width < 24) continue;
    auto band = player.pixelsIn({at.x + 2, at.y, metrics.width - 4, 1});
    std::ranges::nth_element(band, band.begin() + band.size() / 2, {},
                             [](std::uint32_t rgb) { return layout::contrast(rgb, 0); });
    const std::uint32_t under = band[band.size() / 2];
    const std::uint32_t color =
        text->getTextFormat(text->getLineOffset(line), text->getLineOffset(line) + 1).color.value_or(0);
    EXPECT_GE(layout::contrast(color, under), 3) << "line " << line << " in #" << std::hex << color << " on #" << under
                                                 << std::dec << " at " << screen.width << "x" << screen.height;
  }
  player.screenshot(fmt::format("chat-box-lines-{}x{}", screen.width, screen.height));
}

/// Where the player comes into the town, the history that shows holds the talk so far whole: the first notice and the
/// world's line after it, from the first notice's first row on, as a stage's history shows them. A screen 480 high
/// unfolds a history two rows high in the middle of its top, which the player scrolls.
TEST_P(MouseChatBoxPlaces, TheTownsHistoryShowsTheFirstNoticeFromItsFirstRow) {
  const rt::Size screen = GetParam();
  if (screen.height < 500) GTEST_SKIP() << "the unfolded history is two rows high";
  player.logIn(Scenario::MouseVeteran, screen);
  player.waitFor("input.currentCH");
  if (!chatBox()->maximised()) player.click("input.maxbtn");
  player.waitForText("有人一起去打海怪吗");
  player.wait(1s);
  const auto& text = chatBox()->output(chat::kAllTab)->textfield();
  ASSERT_GE(text->numLines(), 2);
  EXPECT_EQ(text->scrollV(), 1) << "the history shows from row " << text->scrollV() << " of " << text->numLines()
                                << " at " << screen.width << "x" << screen.height;
  EXPECT_EQ(text->bottomScrollV(), text->numLines()) << screen.width << "x" << screen.height;
}

// In a stage the bar stands further right than in the town, and the beach between the captain and the first monster,
// where the captain walks to meet it, lies open: the tabs and the input row stand clear of it.
TEST_P(MouseChatBoxPlaces, InAStageTheRowsStandClearOfTheBeachBetweenTheCaptainAndTheMonster) {
  const rt::Size screen = GetParam();
  player.logIn(Scenario::MouseVeteran, screen);
  goTo(player, false, Place::Stage);
  player.wait(1s);
  const rt::Rect captain = SceneUtils::currentPlayer()->character()->unitMC->globalBounds();
  std::optional<rt::Rect> monster;
  for (const auto& group : SceneUtils::sceneRole()->getAllMonster()) {
    for (const auto& one : group->getMonsterInstanceList()) {
      const rt::Rect figure = one->character()->unitMC->globalBounds();
      if (!monster || figure.x < monster->x) monster = figure;
    }
  }
  ASSERT_TRUE(monster);
  const double top = std::min(captain.y, monster->y);
  const rt::Rect beach{captain.right(), top, monster->x - captain.right(),
                       std::max(captain.bottom(), monster->bottom()) - top};
  for (const auto& mine : shownIn(chatBox()->widget("input"))) {
    const rt::Rect at = mine->globalBounds();
    EXPECT_FALSE(at.intersects(beach)) << search::pathOf(mine) << " at " << at.x << "," << at.y << " " << at.width
                                       << "x" << at.height << " on the beach " << beach.x << "," << beach.y << " "
                                       << beach.width << "x" << beach.height << " on " << screen.width << "x"
                                       << screen.height;
  }
}

// Where a stage starts him, the captain stands at the left above the bar, and the first group stands ahead of him: the
// box, its history too where it shows, lies over neither, nor touches them.
TEST_P(MouseChatBoxPlaces, AtAStagesStartTheBoxLiesOverNeitherTheCaptainNorTheFirstGroup) {
  const rt::Size screen = GetParam();
  player.logIn(Scenario::MouseVeteran, screen);
  goTo(player, false, Place::Stage);
  player.wait(1s);
  expectTheBoxClearOfTheFigures("stage");
  // Where the box starts folded, the history that the player unfolds stands clear of them too, below the stage's
  // title.
  if (chatBox()->maximised()) return;
  player.click("input.maxbtn");
  expectTheBoxClearOfTheFigures("stage-unfolded");
  const rt::Rect history = chatBox()->widget("maxchat.diashy")->globalBounds();
  for (const auto& node : search::shownFrom(rt::stage())) {
    if (!node.as<SceneTitle>()) continue;
    const rt::Rect title = node->globalBounds();
    EXPECT_FALSE(title.width > 0 && history.intersects(title))
        << "the history at " << history.y << " on the stage's title to " << title.bottom();
  }
}

// The new captain's first stage puts its crabs nearer to him than the veteran's stages do. Back in the town, the
// history stands where it stood before.
TEST_P(MouseChatBoxPlaces, AtTheFirstStagesStartTheBoxLiesOverNeitherTheCaptainNorTheCrabs) {
  server.prepare([](sandbox::Player& visitor) { visitor.state<sandbox::Character>().seeTheStory(visitor); });
  player.logIn(Scenario::MouseNewAccount, GetParam());
  player.hover("startMC");
  player.click("startGame");
  player.waitForTown();
  player.waitFor("input.inputBack");
  const auto history = chatBox()->widget("maxchat.diashy");
  const rt::Rect inTown = history->globalBounds();
  CaptainsRoad road{player};
  road.openStageList();
  road.enterStage("【第1话】");
  player.waitUntil("the first monster", CaptainsRoad::monsterAhead, 60s);
  player.wait(1s);
  expectTheBoxClearOfTheFigures("first-stage");
  while (!player.sees("stageclear.box")) {
    road.beatTheNextMonster();
    player.waitUntil("the next monster or the box",
                     [this] { return CaptainsRoad::monsterAhead() || player.sees("stageclear.box"); });
  }
  road.openTheBox();
  player.waitUntil(
      "the town", [] { return CaptainsRoad::inTown(); }, 60s);
  EXPECT_EQ(history->globalBounds(), inTown);
}

INSTANTIATE_TEST_SUITE_P(, MouseChatBoxPlaces, testing::ValuesIn(RectangleUtil::kDesignSizes),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace kesra::test
