/*
 * Drives the main menu as a player would and checks what its buttons do. The tables pair a
 * button's key with the notifications that one click should cause. MenuButtons connects the two:
 * SetUp names the notifications to listen for, clickOn clicks and returns what was heard, and
 * turnTo first brings a button of a folding menu within reach. Other tests look at what no
 * notification tells, such as pages opened in the browser, positions, visibility and stored
 * switches.
 */
#include <span>

#include "MenuTest.h"
#include "data/model/ClientConfigVO.h"
#include "data/model/ModelLocator.h"
#include "data/model/ServerClock.h"
#include "data/model/connect/CMD_MSG_Account.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/MenuSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/StateImage.h"
#include "engine/display/ToggleButton.h"
#include "modules/newmainmenu/view/NewMainMenuPanel.h"
#include "modules/newmainmenu/view/mainbutton/MainBarSlots.h"
#include "modules/newmainmenu/view/mainbutton/NewMainButtonWnd.h"
#include "modules/newmainmenu/view/mediator/ButtonActions.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWnd.h"
#include "res/native/PlatInfoManager.h"
#include "runtime/codec/Digest.h"
#include "sandbox/server/features/Events.h"
#include "ui/story/PlotHelper.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/PlayerSwitches.h"
#include "world/scene/role/CMD_MSG_RESTPLAYER_COORD.h"
#include "world/screen/BtnStateVO.h"

namespace kesra::test {
namespace {

using namespace newmainmenu;
using Expected = std::pair<const char*, const char*>;

// The order matters: the carousel test walks this table and mainBarSlots() in step, so a button
// added to one must take the same place in the other.
constexpr Expected kMainBarClicks[] = {
    {"corsair", "ShipPanelShow"},
    {"email", "show mail"},
    {"guild", "show union"},
    {"intensify", "SHOW_EQUIP"},
    {"heChengBtn", "SHOW_TELM"},
    {"mybag", "show bag"},
    {"jingji", "show arena"},
    {"lineup", "show lineup"},
    {"wpBingQi", "show treasure"},
    {"experience", "show experience"},
    {"ibSkill", "InitPartnerSkillWnd -1"},
    {"Gj", "show gangjin"},
    {"renWuTask", "show Task"},
    {"haoYouFriends", "show friends"},
    {"gamingBtn", "show eat"},
    {"zhengduo", "show rob"},
    {"companion", "show companion"},
};

// An argument follows the notification's name after a space, and several notifications from one
// click are joined by a semicolon in the order heard. tiaoZhanBtn thus has to open its window
// first and hide warcraft_small second.
constexpr Expected kDailyClicks[] = {
    {"evydaytask", "show dailyTask"},
    {"fishing", "show fishing"},
    {"treasureHunt", "show revealer"},
    {"everyday", "DailyActivityPanelShowNotification"},
    {"logBookBtn", "show log -1"},
    {"tiaoZhanBtn", "OpenPassingThroughWnd; hide warcraft_small"},
    {"iconPirate", "SHOW_EXPLORE_MAP"},
    {"InfluenceBattle", "show forces_war_entry"},
    {"CrossServerbtn", "show crossServerWarEntry"},
};

// A dotted key is a path through a parent, needed where names repeat: SecondCashRankSP and
// ThirdCashRankSP both hold a SecondCashRank, and they open different windows.
constexpr Expected kEventClicks[] = {
    {"dailybonus", "show Dailybonus"},
    {"Continuous", "show continuous"},
    {"giftBagBtn", "ActivityModPanelShowNote SpreeWin"},
    {"designation", "msg10206; msg10207; dailybonus_data 10214"},
    {"firstCZBtn", "ActivityModPanelShowNote RechargeWin"},
    {"secondaryCZBtn", "ActivityModPanelShowNote SecondRechargeWin"},
    {"advanceVip.advanceVip", "ActivityModPanelShowNote VipAwardWin"},
    {"weixinBtn", "ActivityModPanelShowNote WeixinWIn"},
    {"turnplateBtn", "OpenTurnPlateWnd 1"},
    {"turnplateBtna", "OpenTurnPlateWnd 2"},
    {"jumpDudur", "show acitvity_mali"},
    {"serviveEnter", "show activity_resurrect"},
    {"GoldMains", "show activity_gold"},
    {"chargerank.chargerank", "show charge_rank"},
    {"chargerank2.chargerank2", "show charge_rank_two"},
    {"Shop.Shop", "show shop"},
    {"Rank", "show rank"},
    {"Credit", "show integral -1"},
    {"CashRank", "show consume_rank"},
    {"SecondCashRankSP.SecondCashRank", "show consume_rank_1"},
    {"ThirdCashRankSP.SecondCashRank", "show consume_rank_2"},
    {"HanRen", "show hanren"},
    {"ChiJiu", "show chijiu"},
    {"ZhaoMu", "show shegnjiang_zhaomu"},
    {"ZhenBao", "show zhenbao"},
    {"Libao.Libao", "ActivitySendMessage 10151"},
    {"answer", "show answer_online"},
};

// Clicked only in the mouse build. Several open what a button of another table opens too, as
// athletics and jingji both show the arena. intensify.1 is a different button from the bar's
// intensify.0.
constexpr Expected kOtherClicks[] = {
    {"worldmap", "show world_map"},     {"taskPanel", "show Task"},
    {"friendsBtn", "show friends"},     {"activity", "ActivityModPanelShowNote record"},
    {"worldBoss", "show activity 1"},   {"guildBoss", "show activity 2"},
    {"buttonSiege", "show activity 3"}, {"Set", "OpenOptionWnd"},
    {"GuoQing", "show fuli"},           {"intensify.1", "SHOW_EQUIP"},
    {"scrambleSp", "show rob"},         {"cateMachine", "show eat"},
    {"athletics", "show arena"},        {"entership", "ShipPanelShow"},
};

constexpr Expected kHeadClicks[] = {
    {"playerVIP.vipBtn", "show openVIP"},
    {"plHead", "openInfoPannel"},
    {"promoteBtn", "show log 1"},
};

// The 77 and the name come from the record that the test sends with callOtherPlayers, so they must
// change together.
constexpr Expected kCardClicks[] = {
    {"lookData", "show companion record"},
    {"addFriendTextBtn", "ADD_FRIEND 77"},
    {"sendingEmail", "mailInterface 安妮"},
    {"viewWhisper", "show prichat record"},
};

class MenuButtons : public MenuTest {
 protected:
  // A click whose notification is not named here reads as silence, so a new button in the tables
  // may need its notification added to this list as well.
  void SetUp() override {
    overhear({"show",
              "hide",
              "ShipPanelShow",
              "SHOW_EQUIP",
              "SHOW_TELM",
              "InitPartnerSkillWnd",
              "OpenTurnPlateWnd",
              "DailyActivityPanelShowNotification",
              "ActivityModPanelShowNote",
              "OpenQelActivityWnd",
              "msg10206",
              "msg10207",
              "dailybonus_data",
              "OpenPassingThroughWnd",
              "SHOW_EXPLORE_MAP",
              "OpenOptionWnd",
              "ActivitySendMessage",
              "openInfoPannel",
              "ADD_FRIEND",
              "mailInterface",
              "PVP_CD_COST",
              "EQUIP_CD_COST"});
  }

  // Reading empties the record, so the first call throws away what was sent before the click and
  // the second returns only what the click caused.
  std::string clickOn(std::string_view key) {
    heard();
    player.click(key);
    return heard();
  }

  /// Opens the menu with every event running and every reward waiting.
  void openFullMenu(Scenario scenario) {
    // Set on the server's player before the menu opens, so that the events are already running
    // when it does.
    server.prepare([](sandbox::Player& player) {
      auto& events = player.state<sandbox::Events>();
      events.activities = {83, 87, 113, 123, 124, 133, 167, 168, 170, 211, 213, 214, 219, 301, 302, 303};
      events.worldBoss = events.siege = sandbox::Events::kOpen;
    });
    openMenu(scenario);
    // These flags belong to the client and are cleared once the menu is open. The update call and
    // the notification come last, so that they work on the new values.
    MainMenuManage& hidden = *MainMenuManage::getInstance();
    hidden.dailyBonus_flag = hidden.designation_flag = hidden.continuousTime_flag = hidden.unionBoss_flag = false;
    hidden.firstCharge_flag = hidden.secondCharge_flag = hidden.mobileGift_flag = false;
    role()->vipDayInterval = 0;
    menu->secondaryButtonWnd()->updateCurrTime(0, 0, 0);
    rt::sendNotification("updateVIPAwardBtn");
  }

  /// Opens a folding menu, and swipes it until the button stands near its top.
  void turnTo(std::string_view opener, FoldingMenuId id, std::string_view key) {
    const FoldingMenu& folding = menu->secondaryButtonWnd()->menu(id);
    // A choice folds the menu, so a loop over a table has to open it again for each button.
    if (!folding.view->visible()) player.click(opener);
    const rt::Point grip = folding.view->localToGlobal({45, 200});
    const auto button = player.waitFor(key);
    // Near means within 110 px of the grip on either side, a band wider than one swipe of 100, so
    // a swipe does not carry the button across it. From 350 px below, full swipes leave 250, 150
    // and then 50, where the loop ends. The limit of 40 keeps a button that never arrives from
    // hanging the test.
    for (int swipes = 0; swipes < 40 && std::abs(button->globalBounds().y - grip.y) > 110; ++swipes) {
      player.dragFrom(grip, grip + rt::Point{0, button->globalBounds().y > grip.y ? -100.0 : 100.0});
      // Stops the glide, so that the next round measures a list at rest.
      menu->secondaryButtonWnd()->clearScrollMove();
      frames();
    }
  }

  // Finds a part even while it is invisible, so a test can ask for its position or its visible
  // state.
  rt::Ref<rt::Node> secondary(std::string_view key) const { return menu->secondaryButtonWnd()->part(key); }
};

TEST_F(MenuButtons, EveryButtonOfTheMouseBuildSendsItsNotification) {
  openFullMenu(Scenario::MouseVeteran);
  player.screenshot("menu-every-button");

  for (const auto& [key, sent] : kMainBarClicks) EXPECT_EQ(clickOn(std::string(key) + ".0"), sent) << key;
  // The tables differ in length and therefore in type; spans let one loop walk them all.
  for (const auto table :
       std::initializer_list<std::span<const Expected>>{kDailyClicks, kEventClicks, kOtherClicks, kHeadClicks}) {
    for (const auto& [key, sent] : table) EXPECT_EQ(clickOn(key), sent) << key;
  }
  // These open web pages instead of sending a notification. The host records the addresses in the
  // order of the clicks.
  for (const char* link : {"luntan", "gmButton", "homePage"}) player.click(link);
  const auto config = clientConfig();
  EXPECT_THAT(host.browsed, testing::ElementsAre(config->bbsUrl, config->gmUrl, config->homePageUrl));

  role()->equipCDstart = serverNow();
  role()->equipCDtime = 600'000;
  role()->pvpCDTime = 600'000;
  for (const auto& [key, sent] :
       {Expected{"athleticsSp.jumpButton", "PVP_CD_COST"}, {"intensifySp.jumpButton", "EQUIP_CD_COST"}}) {
    // The jump button itself sends nothing; the cost notification goes out only when okBtn is
    // pressed.
    EXPECT_EQ(clickOn(key), "");
    EXPECT_EQ(clickOn("okBtn"), sent);
  }
}

TEST_F(MenuButtons, EveryButtonOfTheFoldingMenusCanBeSwipedToAndSendsItsNotification) {
  openFullMenu(Scenario::Veteran);
  for (const auto& [key, sent] : kDailyClicks) {
    turnTo("riChangLei", FoldingMenuId::Daily, key);
    EXPECT_EQ(clickOn(key), sent) << key;
  }
  for (const auto& [key, sent] : kEventClicks) {
    turnTo("huoDongLei", FoldingMenuId::Activities, key);
    EXPECT_EQ(clickOn(key), sent) << key;
  }
  EXPECT_EQ(clickOn("Set"), "OpenOptionWnd");
}

TEST_F(MenuButtons, TheHeadAndAnotherPlayersCardSendTheirNotifications) {
  openMenu();
  for (const auto& [key, sent] : kHeadClicks) EXPECT_EQ(clickOn(key), sent) << key;
  const auto other = rt::make<CMD_MSG_RESTPLAYER_COORD>();
  other->roleID = 77;
  other->roleName = "安妮";
  other->roleType = 1002;
  rt::sendNotification("callOtherPlayers", other);
  for (const auto& [key, sent] : kCardClicks) EXPECT_EQ(clickOn(key), sent) << key;
}

// Fits showPaymentWin and turns the call into a notification, so that clickOn can report it. The
// amount callback is never run.
void askForAmount(const rt::Ref<rt::Container>&, const DataHelper::OnAmount&) { rt::sendNotification("amountAsked"); }

TEST_F(MenuButtons, TheTopUpOpensTheSignedPageOnlyForItsOperator) {
  openMenu(Scenario::MouseVeteran);
  PlatInfoManager::getInstance()->initPlatInfo();
  overhear({"amountAsked"});
  DataHelper::getInstance()->showPaymentWin = &askForAmount;
  const auto account = rt::make<CMD_MSG_Account>();
  account->platformID = 12;
  account->serverID = 7;
  account->accountName = "abc";
  // The locator shares this object, so the change of platformID further down takes effect without
  // a second setVO.
  ModelLocator::getInstance()->setVO(ModelKey::ACCOUNT_DATA, account);

  EXPECT_EQ(clickOn("recharge"), "");
  const std::string query = "gameId=50&gateWayId=s7&uid=abc";
  // The signature is the MD5 of the query with & and the key behind it; the key itself does not go
  // into the address. The name abc needs no encoding, so the signed and the sent query are the
  // same here.
  const std::string sign = rt::md5(query + "&5a4d0b0c5a4d0b0c5a4d0b0c5a4d0b0c");
  EXPECT_THAT(host.browsed, testing::ElementsAre(clientConfig()->rechargeUrl + "?" + query + "&sign=" + sign));

  account->platformID = 11;
  EXPECT_EQ(clickOn("recharge"), "amountAsked");
  EXPECT_EQ(host.browsed.size(), 1);
}

TEST_F(MenuButtons, TheCarouselBringsEveryButtonToTheMiddleAndASwipeOpensNothing) {
  openMenu();
  for (int slot = 0; const auto& [key, sent] : kMainBarClicks) {
    rt::sendNotification("GotoBtnScrollIndexByName", mainBarSlots()[slot++].gate.menuName);
    frames();
    // This is the button's left edge: 1050 / 2 + 65 = 590.
    EXPECT_EQ(player.waitFor(key)->globalBounds().x, 1050 / 2 + 65) << key;
    EXPECT_EQ(clickOn(key), sent);
  }

  // The loop ended on companion, so it stands in the middle, where the drag can start on it.
  const auto partners = player.waitFor("companionSp");
  const double before = partners->x();
  player.drag("companion", rt::Point{-120, 0});
  EXPECT_EQ(heard(), "");
  player.wait(1s);
  EXPECT_LT(partners->x(), before - 100);
  EXPECT_EQ(clickOn("companion"), "show companion");
}

TEST_F(MenuButtons, TheGuideHidesWhileABarGlides) {
  openMenu();
  std::string guide;
  // The callback gets 0 to hide the guide and 1 to show it. Joined into a string, the calls keep
  // their order and number: 01 is one hiding and one showing for the whole glide.
  PlotHelper::getInstance()->hideOrShowGuide = {this, [&guide](int show) { guide += std::to_string(show); }};
  player.drag("companion", rt::Point{-120, 0});
  player.wait(2s);
  EXPECT_EQ(guide, "01");

  // A folding menu tells the guide on every frame in which it scrolls.
  player.click("huoDongLei");
  player.wait(2s);
  // Drops what the opening of the menu reported, so that only the scroll counts.
  guide.clear();
  const rt::Point grip = menu->secondaryButtonWnd()->menu(FoldingMenuId::Activities).view->localToGlobal({45, 200});
  player.dragFrom(grip, grip + rt::Point{0, -100});
  player.wait(2s);
  // The number of frames is not fixed, so the pattern asks for at least three hidings in a row and
  // a single showing at the end.
  EXPECT_THAT(guide, testing::MatchesRegex("[01]*0001"));
}

TEST_F(MenuButtons, AFoldingMenuScrollsAndFoldsOnAChoiceOrAPressElsewhere) {
  openMenu();
  EXPECT_FALSE(player.sees("fishing"));
  player.click("riChangLei");
  const double before = secondary("fishingSp")->y();
  heard();
  player.drag("fishing", rt::Point{0, -40});
  player.wait(1s);
  EXPECT_EQ(heard(), "");
  EXPECT_LT(secondary("fishingSp")->y(), before - 30);
  EXPECT_EQ(clickOn("fishing"), "show fishing");
  EXPECT_FALSE(player.sees("threeButtonView"));

  player.click("riChangLei");
  // Opening the second menu folds the first: threeButtonView belongs to the daily buttons,
  // twoButtonView to the events.
  player.click("huoDongLei");
  EXPECT_FALSE(player.sees("threeButtonView"));
  EXPECT_TRUE(player.sees("twoButtonView"));
  player.clickAt({500, 300});
  EXPECT_FALSE(player.sees("twoButtonView"));
  // The mouse build's table expects ActivityModPanelShowNote for this same key.
  EXPECT_EQ(clickOn("activity"), "OpenQelActivityWnd");
}

TEST_F(MenuButtons, TheScenesRowDecidesWhatShows) {
  openMenu(Scenario::MouseVeteran);
  rt::sendNotification("main_menu_manage", XMLHelper::getSceneButtonVO(8));
  EXPECT_TRUE(player.sees("mybag"));
  EXPECT_TRUE(player.sees("mapNameText"));
  for (const char* key : {"jingji", "GuoQing", "athletics"}) EXPECT_FALSE(player.sees(key)) << key;

  // Scene 7 takes both windows off the stage, not only some of their buttons.
  rt::sendNotification("main_menu_manage", XMLHelper::getSceneButtonVO(7));
  EXPECT_FALSE(menu->mainButtonWnd()->isOnStage());
  EXPECT_FALSE(menu->secondaryButtonWnd()->isOnStage());

  rt::sendNotification("main_menu_manage");
  for (const char* key : {"jingji", "worldmap", "GuoQing", "athletics"}) EXPECT_TRUE(player.sees(key)) << key;
}

TEST_F(MenuButtons, TheMailButtonFlashesUntilTheMailIsRead) {
  openMenu(Scenario::MouseVeteran);
  const auto mail = menu->mainButtonWnd()->part<StateImage>("emailSp.email");
  const auto unlit = mail->texture();
  rt::sendNotification("show", {}, "hasNewMail");
  player.waitUntil(
      "the lit button", [&] { return mail->texture() != unlit; }, 300ms);
  player.waitUntil(
      "the unlit button", [&] { return mail->texture() == unlit; }, 300ms);
  player.wait(200ms);
  rt::sendNotification("show", {}, "noNewMail");
  // The first check comes before any frame runs, so noNewMail must put the unlit texture back at
  // once; the frames after it show that the flashing does not resume.
  for (int frame = 0; frame < 15; ++frame, frames()) ASSERT_EQ(mail->texture(), unlit);
}

TEST_F(MenuButtons, TheSelectedSwitchHidesTheOtherPlayersAndIsStored) {
  openMenu(Scenario::MouseVeteran);
  EXPECT_EQ(BtnStateVO::HIDEBTNSATE(), 0);
  player.click("concealBtn");
  EXPECT_EQ(BtnStateVO::HIDEBTNSATE(), 1);
  // The two values run opposite ways: state 1 goes with the other players shown, state 0 with them
  // hidden.
  EXPECT_FALSE(PlayerSwitches::hidesOtherPlayers());
  player.click("concealBtn");
  EXPECT_EQ(BtnStateVO::HIDEBTNSATE(), 0);
  EXPECT_TRUE(PlayerSwitches::hidesOtherPlayers());
}

TEST_F(MenuButtons, ARefreshKeepsTheSwitchesThatWereStoredElsewhere) {
  openMenu(Scenario::MouseVeteran);
  // Written straight to the store, past the buttons. The refresh must take these values over and
  // not put the buttons' earlier state back.
  PlayerSwitches::setSoundOn(false);
  PlayerSwitches::setHidesOtherPlayers(false);
  role()->gold += 1;
  rt::sendNotification("main_menu_manage");
  EXPECT_EQ(BtnStateVO::HIDEBTNSATE(), 1);
  // Selected means muted, so the click that follows turns the sound on.
  EXPECT_TRUE(player.waitFor("loudspeaker").cast<ToggleButton>()->isSelected());
  player.click("loudspeaker");
  EXPECT_TRUE(PlayerSwitches::isSoundOn());
}

TEST_F(MenuButtons, TheCrossServerButtonFollowsTheWarsStage) {
  openMenu(Scenario::MouseVeteran);
  const auto pushStage = [&](int stage) {
    // The stage is the second of the two 32-bit values. frames() lets the client take in the
    // message before the button is read.
    server.push(30256, Body().u32(0, stage).u64(0));
    frames();
    return secondary("CrossServerbtnSp.CrossServer")->visible();
  };
  EXPECT_TRUE(secondary("CrossServerbtnSp.CrossServer")->visible());
  EXPECT_FALSE(pushStage(1));
  EXPECT_TRUE(pushStage(16));
  EXPECT_FALSE(pushStage(17));
  EXPECT_FALSE(pushStage(20));
  EXPECT_EQ(clickOn("CrossServerbtn"), "");
  // The inner part is invisible at 20 and at 99 alike, yet the click does nothing at 20 and opens
  // the entry at 99, so visibility alone does not tell whether the button answers.
  EXPECT_FALSE(pushStage(99));
  EXPECT_EQ(clickOn("CrossServerbtn"), "show crossServerWarEntry");
}

// Needs no menu, as the address is made from the arguments alone. A bare & in the name would end
// the uid value early, so it is sent as %26 and the space as %20, while the MD5 is taken over the
// raw a&b c.
TEST(TopUpAddress, SignsTheRawNameAndEncodesIt) {
  CMD_MSG_Account account;
  account.serverID = 7;
  account.accountName = "a&b c";
  EXPECT_EQ(topUpAddress("https://pay.example/go", account, "key"),
            "https://pay.example/go?gameId=50&gateWayId=s7&uid=a%26b%20c&sign=" +
                rt::md5(std::string_view("gameId=50&gateWayId=s7&uid=a&b c&key")));
}

}  // namespace
}  // namespace kesra::test
