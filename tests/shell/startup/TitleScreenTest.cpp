/*
 * Drives the title screen and its side roads: channel answers, logos, the server list, payments
 * and native dialogs. Each test begins with a launched client that shows the start button. Some
 * tests hand answers straight to the shared AIRInterfaceHelper and listen for the events it sends,
 * while others work the screen through `player`. What the game asked of the channel is read back
 * from the calls that ChannelStandIn recorded.
 */
#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "engine/utils/ValtekDebug.h"
#include "res/native/PlatInfoVO.h"
#include "res/native/ValtekANEManager.h"
#include "res/shared/ResourceVO.h"
#include "runtime/display/Stage.h"
#include "runtime/host/ChannelStandIn.h"
#include "runtime/io/Http.h"
#include "shell/applogin/AIRInterfaceHelper.h"
#include "shell/applogin/AIRLoginEvent.h"
#include "shell/applogin/LogoWin.h"
#include "shell/version/VersionXMLParse.h"
#include "support/driver/Journey.h"
#include "ui/utils/DataHelper.h"

namespace kesra::test {
namespace {

using applogin::AIRInterfaceHelper;
using applogin::AIRLoginEvent;

/// The arguments of every call of a native function, oldest first.
std::vector<rt::ValueList> callsOf(std::string_view function) {
  // Copies the arguments, so the result does not change when further calls are recorded.
  std::vector<rt::ValueList> found;
  for (const auto& call : rt::instance<rt::ChannelStandIn>().calls()) {
    if (call.function == function) found.push_back(call.arguments);
  }
  return found;
}

/// In frames.
constexpr int kFade = 34, kHold = 40, kOneLogo = kFade + kHold + kFade;

/// What lies beside the road through the title screen.
class TitleScreen : public Journey {
 protected:
  void SetUp() override {
    player.launch();
    player.waitFor("pressStart");
  }

  /// The frames until the logo screen ends, with a tap in each of the given frames.
  int playLogos(std::initializer_list<int> taps) {
    // Each run gets a new logo screen, but the end is announced through the shared LogoHelper.
    const auto logos = rt::make<applogin::LogoWin>();
    rt::stage()->addChild(logos);
    int ends = 0, frame = 0;
    applogin::LogoHelper::getInstance()->on(AIRLoginEvent::LOAD_BACKGROUND, {this, [&] { ++ends; }});
    // The limit of 1000 frames stops a screen that never ends; the check of `ends` below then
    // fails.
    for (; ends == 0 && frame < 1000; ++frame) {
      if (std::ranges::count(taps, frame) > 0) {
        rt::stage()->pointerPress({10, 10});
        rt::stage()->pointerRelease({10, 10});
      }
      frames();
      // An untapped run is pictured at frames 34 and 142, where each logo has just finished fading
      // in (34 and 108 + 34).
      if (taps.size() == 0 && frame % kOneLogo == kFade) player.screenshot(frame < kOneLogo ? "logo-1" : "logo-2");
    }
    // The extra time lets a wrongly repeated end event arrive and be counted.
    player.wait(2s);
    EXPECT_EQ(ends, 1);
    // The listener refers to the local `ends`, so it must be gone before this method returns.
    applogin::LogoHelper::getInstance()->offAll(this);
    logos->dispose();
    return frame;
  }
};

TEST_F(TitleScreen, EveryChannelsAnswerEndsInALoginOrARefusal) {
  using Helper = AIRInterfaceHelper;
  const char* const orbel = "GET_ORBEL_SDK_INFO_USERINFO";
  // `outcome` is the user's name after a login, "back" after a refusal and empty when no event is
  // due. Channels differ in what counts as success: 0 is a refusal for `cvResultParse` but a login
  // for `fenResultParse`, which refuses when the result is missing. `pzResultParse` takes the
  // middle part of "uid:12345:x" and refuses a message without colons.
  const struct {
    void (Helper::*handler)(Helper::Text, Helper::Text);
    const char *code, *level, *outcome;
  } answers[] = {
      {&Helper::getOrbelResultParse, orbel, R"({"data":{"token":{"access_token":"secret"},"user":{"id":41}}})", "41"},
      {&Helper::getOrbelResultParse, orbel, "-1", "back"},
      {&Helper::getOrbelResultParse, orbel, "{secret", "back"},
      {&Helper::getOrbelResultParse, "pemb_login", "7", ""},
      {&Helper::pembResultParse, "pemb_login", "a-1", "a-1"},
      {&Helper::pembResultParse, "pemb_login", "-1 timeout", "back"},
      {&Helper::pzResultParse, "ane_pzsdk_login", R"({"result":"1","msg":"uid:12345:x"})", "12345"},
      {&Helper::pzResultParse, "ane_pzsdk_login", R"({"result":1,"msg":"12345"})", "back"},
      {&Helper::wrzResultParse, "login_wrzgame_sdk", R"({"result":1,"msg":"w"})", "w"},
      {&Helper::cvResultParse, "login_cv_sdk", R"({"result":0,"msg":"c"})", "back"},
      {&Helper::fenResultParse, "ACTION_ON_FENWICKSDK", R"({"result":0,"uid":"f"})", "f"},
      {&Helper::fenResultParse, "ACTION_ON_FENWICKSDK", R"({"uid":"f"})", "back"},
      {&Helper::qrvAnalyzeBack, "LOGINQRV", "secret", "secret"},
      {&Helper::qrvAnalyzeBack, "LOGINQRV", "-1", ""},
      {&Helper::qrvAnalyzeBack, "LEAVEPLATFORM", "-1", "back"},
  };
  // Debugging is on so that the search for "secret" below covers debug output as well.
  ValtekDebug::setIsDebug(true);
  const auto parser = Helper::getInstance();
  std::string outcome;
  parser->on(AIRLoginEvent::JUMP_TO_SERVICE, {this, [&] { outcome += resources()->USER_INFO.value().name; }});
  parser->on(AIRLoginEvent::LOGIN_BACK, {this, [&] { outcome += "back"; }});
  for (const auto& answer : answers) {
    (*parser.*answer.handler)(answer.code, answer.level);
    // The exchange empties `outcome` for the next row. It is read straight after the call, so the
    // handlers must send their events before they return.
    EXPECT_EQ(std::exchange(outcome, ""), answer.outcome) << answer.code << " " << answer.level;
  }
  // This login comes from a web answer instead of a channel's, and its numeric kmbid becomes the
  // name.
  parser->completeHandler({"", 200, rt::toBytes(R"({"state":{"code":"1"},"data":{"kmbid":9}})")});
  EXPECT_EQ(outcome, "9");
  EXPECT_FALSE(logged("secret"));
  settle();
}

TEST_F(TitleScreen, ChannelAnswersWithoutALoginShowTheirTextsOrPassTheirDataOn) {
  using Helper = AIRInterfaceHelper;
  const auto parser = Helper::getInstance();
  parser->getOrbelResultParse("GET_ORBEL_SDK_INFO_PAY", R"({"error_code":2})");
  parser->getOrbelResultParse("GET_ORBEL_SDK_INFO_PAY", "-1");
  settle();
  // All three payment texts begin with these characters, so this one check rules out each of them
  // for code 2 and for "-1".
  EXPECT_FALSE(player.seesText("充值"));

  // A payment answer without an error code counts as success, -1 as cancelled and "1" as failed.
  const struct {
    void (Helper::*handler)(Helper::Text, Helper::Text);
    const char *code, *level, *text;
  } texts[] = {
      {&Helper::getOrbelResultParse, "GET_ORBEL_SDK_INFO_PAY", "{}", "充值成功"},
      {&Helper::getOrbelResultParse, "GET_ORBEL_SDK_INFO_PAY", R"({"error_code":-1})", "取消充值"},
      {&Helper::getOrbelResultParse, "GET_ORBEL_SDK_INFO_PAY", R"({"error_code":"1"})", "充值失败"},
      {&Helper::fenResultParse, "LOGOUT_FENWICKSDK", "", "注销成功"},
      {&Helper::qrvAnalyzeBack, "LOGOUT", "", "用户注销成功!"},
  };
  for (const auto& answer : texts) {
    (*parser.*answer.handler)(answer.code, answer.level);
    player.waitForText(answer.text);
  }

  std::vector<std::string> heard;
  for (const auto& type :
       {AIRLoginEvent::JUMP_TO_LOGIN, AIRLoginEvent::REGISTER_USER, AIRLoginEvent::USER_NETSTAGE_ACTION,
        AIRLoginEvent::ANDROID_ACTION_EVENT, AIRLoginEvent::ENTER_GAME_ERROR}) {
    // Writes each event as its type, action type and data. Of a map only the uid is kept.
    parser->on(type, {this, [&heard](const AIRLoginEvent& event) {
                        const rt::Value& data = event.data.isMap() ? event.data["uid"] : event.data;
                        heard.push_back(fmt::format("{} {} {}", event.type(), event.actionType, rt::toText(data)));
                      }});
  }
  ValtekDebug::setIsDebug(true);
  // Six calls give five events, because a logout result of "0" is passed over.
  parser->qrvAnalyzeBack("result_qrvLoginout", "0");
  parser->qrvAnalyzeBack("result_qrvLoginout", "1");
  parser->qrvAnalyzeBack("result_qrvRegister", "r1");
  parser->qrvAnalyzeBack("user_action_confirm", "u1");
  parser->qrvAnalyzeBack("result_getLoginUser", R"({"uid":"q7"})");
  parser->qrvAnalyzeBack("error_enterGame", "no room");
  EXPECT_THAT(heard, testing::ElementsAre("JUMP_TO_LOGIN 0 ", "register_user 0 r1", "user_netstate_action 0 u1",
                                          "android_action_event 2 q7", "enter_game_error 0 "));
  // The error's text goes to the log alone; its event above carries no data.
  EXPECT_TRUE(logged("no room"));
  parser->offAll(this);
  settle();
}

TEST_F(TitleScreen, ATapDuringTheLastPetalsFadeLeavesTheServerListAlone) {
  player.openServerList();
  AIRInterfaceHelper::getInstance()->qrvAnalyzeBack("result_qrvLoginout", "1");
  EXPECT_FALSE(player.sees("recommended"));
  // This answer sends the player back to the title, and the list is reopened without a pause,
  // while the title may still be moving.
  AIRInterfaceHelper::getInstance()->qrvAnalyzeBack("LEAVEPLATFORM", "-1");
  player.openServerList();
  // Whatever the title still had running has ended by now and must not have brought the start
  // button back.
  player.wait(2s);
  EXPECT_FALSE(player.sees("pressStart"));
}

TEST_F(TitleScreen, EachLogoFadesInHoldsAndFadesOutUnlessItIsTapped) {
  rt::stage()->getChildAt(0)->setVisible(false);
  // Two logos of 34 + 40 + 34 = 108 frames make 216, give or take two.
  EXPECT_NEAR(playLogos({}), 2 * kOneLogo, 2);
  // A tap at frame 10 of the fade-in turns it round, so the first logo is gone at about 20. The
  // second tap, at 12, changes nothing.
  EXPECT_NEAR(playLogos({10, 12}), 20 + kOneLogo, 2);
  // This tap falls in the second logo's hold, at frame 147, and the screen ends some 30 frames
  // later, not at 216.
  EXPECT_NEAR(playLogos({kOneLogo + kFade + 5}), kOneLogo + kFade + 5 + 30, 2);
}

TEST_F(TitleScreen, ATopUpTakesAWholeAmountAboveZero) {
  player.openServerList();
  player.pickServer(Scenario::Veteran);
  player.waitForTown();
  DataHelper::getInstance()->enterPaymentToAccount();
  // The last figure is 2^32 + 1, which would pass as 1 if it were cut to 32 bits.
  for (const char* refused : {"0.9", "-3", "ten", "4294967297"}) {
    player.type("inputTxt", refused);
    player.click("payBtn");
    player.waitForText("输入整数大于零的整数");
    EXPECT_TRUE(host.dialogs.empty()) << refused;
  }
  // The field keeps the last figure; on a phone a tap on it and the new figure take its place.
  player.tapAndType("inputTxt", "12.5");
  EXPECT_EQ(player.textOf("inputTxt"), "12.5");
  player.wait(5s);
  player.screenshot("top-up");
  player.click("payBtn");
  EXPECT_FALSE(player.sees("ValtekPaymentWin"));
  const auto pays = callsOf("PAY_ORBEL_SDK");
  ASSERT_EQ(pays.size(), 1u);
  const auto platform = PlatInfoVO::getInstance();
  const std::string user = platform->getOrbelUserId(), server = std::to_string(clientConfig()->server_id);
  ASSERT_FALSE(user.empty());
  // The amount is "1200" for a typed 12.5: the fraction is dropped and 12 is multiplied by 100.
  // The blank before it is the order id.
  rt::ValueList expected = {true, false,  false,  "stand-in", user,  "充值", platform->gameTitle(), role()->roleName(),
                            user, server, server, "",         "1200"};
  ASSERT_EQ(pays[0].size(), expected.size());
  EXPECT_FALSE(pays[0][11].text().empty()) << "the order id";
  // The order id cannot be foreseen, so it is only required to be non-empty and then copied in,
  // which lets the whole lists be compared.
  expected[11] = pays[0][11];
  EXPECT_EQ(pays[0], expected);
  host.answerDialog(true);
  player.waitForText("充值失败");
  EXPECT_FALSE(player.seesText("充值成功"));
}

TEST_F(TitleScreen, TheChannelHearsOfThePaymentAddressAtTheStartAndAgainForThePickedServer) {
  player.openServerList();
  player.pickServer(Scenario::Veteran);
  const std::string exchange =
      version::VersionXMLParse::getInstance()->getPlatformUrl() + "mobileOrbelInfo?scope=basic&act=";
  // Only the notify address may differ between the two calls; the exchange addresses stay those of
  // the platform.
  const auto settingsWith = [&](const std::string& notify) {
    return rt::ValueList{"100",
                         "0",
                         "10",
                         "100",
                         "20001",
                         notify,
                         exchange + "get_token&code=",
                         exchange + "get_user&token=",
                         "is_landscape",
                         "token_info",
                         "orbel_user_info",
                         exchange + "get_info&code="};
  };
  const auto inits = callsOf("init_orbel_SDK");
  ASSERT_EQ(inits.size(), 2u);
  EXPECT_EQ(inits[0], settingsWith(version::VersionXMLParse::getInstance()->getPlatformUrl() + "charge"));
  EXPECT_EQ(inits[1], settingsWith(clientConfig()->checkuserurl + "charge"));
  // The second init must not bring a second login with it.
  EXPECT_THAT(callsOf("login_orbel_SDK"), testing::ElementsAre(rt::ValueList{true, true}));
}

TEST_F(TitleScreen, ANativeDialogIsAnsweredOnlyByItsOwnStatus) {
  std::vector<std::string> answers;
  ValtekANEManager::getInstance()->showAlert(
      {this, [&](const std::string& level, const std::string&) { answers.push_back(level); }}, "标题", "内容");
  // A payment that ends while the dialog is open is no answer to it, and is still reported.
  rt::instance<rt::ChannelStandIn>().raise("GET_ORBEL_SDK_INFO_PAY", R"({"error_code":1})");
  // Once this text shows, the payment's status has been handled, so the empty list below means
  // something.
  player.waitForText("充值失败");
  EXPECT_TRUE(answers.empty());
  host.answerDialog(true);
  settle();
  EXPECT_THAT(answers, testing::ElementsAre("1"));
}

}  // namespace
}  // namespace kesra::test
