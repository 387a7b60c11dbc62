/*
 * Turns a click anywhere on the menu's panel into the action of the button that was hit. Constant
 * tables, grouped by window, pair the path of a button with an Action, which either sends one
 * notification or calls a function. For each click, handle looks up the clicked node in the tables
 * one after another, performs the action found and, where the route asks for it, folds the
 * secondary bar's menus. The tables tied to a bar are left out when that bar's last click belonged
 * to a swipe.
 */
#include "modules/newmainmenu/view/mediator/NewMainMenuOnMouseClickEventListener.h"

#include <algorithm>
#include <optional>
#include <span>

#include "data/model/MainType.h"
#include "data/model/activity/ActivityMessages.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "modules/newmainmenu/view/NewMainMenuPanel.h"
#include "modules/newmainmenu/view/mainbutton/NewMainButtonWnd.h"
#include "modules/newmainmenu/view/mainmenuleft/NewMainMenuLeftWnd.h"
#include "modules/newmainmenu/view/mediator/ButtonActions.h"
#include "modules/newmainmenu/view/playerhead/NewPlayerHeadWnd.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWnd.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Notification.h"

namespace kesra::newmainmenu {
namespace {

/// What a button does: one notification, or else a function.
struct Action {
  std::string_view name = {}, type = {};
  // Optional because no number is free to mean "none": -1 is a real body, sent for the log book
  // among others.
  std::optional<int> number = {};
  /// The body names this window of the activity module.
  std::string_view activityWindow = {};
  // A plain function pointer keeps Action usable in constexpr tables; whatever the function needs
  // at run time comes in through the panel.
  void (*function)(NewMainMenuPanel&) = nullptr;

  void perform(NewMainMenuPanel& menu) const {
    // A function takes precedence, and the notification fields are then ignored.
    if (function) return function(menu);
    rt::Value body;
    if (number) body = *number;
    // The object is created at the click, since a constexpr table can hold only the window's name.
    // It would replace a number set above, but none of the helpers below sets both.
    if (!activityWindow.empty()) body = rt::make<activity::ActionVO>(activityWindow);
    rt::sendNotification(name, body, type);
  }
};

// The window goes into the type and the optional number into the body: show(MainType::LOG, -1)
// sends SHOW with the type LOG and the body -1. Without a number the body stays empty.
constexpr Action show(std::string_view type, std::optional<int> body = {}) { return {MainType::SHOW, type, body}; }
constexpr Action notify(std::string_view name, std::optional<int> body = {}) { return {name, {}, body}; }
constexpr Action showActivity(std::string_view window) { return {ActivityNote::SHOW_PANEL, {}, {}, window}; }
constexpr Action run(void (*function)(NewMainMenuPanel&)) { return {.function = function}; }

// A function pointer cannot carry an argument, so the menu's id is a template parameter and each
// id gets a function of its own. Routes that use it must not fold, because folding follows the
// action and would close the menu just opened.
template <FoldingMenuId Id>
void unfold(NewMainMenuPanel& menu) {
  menu.secondaryButtonWnd()->openMenu(Id);
}

/// Afterwards the secondary bar folds its menus.
constexpr bool kFold = true;

// The key is a path that the window's part() resolves to a node. Within a table the first route
// whose node was clicked wins, so a second route for the same node would never be reached.
struct Route {
  std::string_view key;
  Action action;
  bool folds = false;
};

// None of these routes folds the secondary bar's menus.
constexpr Route kMainBarRoutes[] = {
    {"mybagSp.mybag", show(MainType::BAG)},
    {"guildSp.guild", show(MainType::UNION)},
    {"experienceSp.experience", show(MainType::EXPERIENCE)},
    {"companionSp.companion", show(MainType::COMPANION)},
    {"GjSp.Gj", show(MainType::GANGJIN)},
    {"emailSp.email", show("mail")},
    {"lineupSp.lineup", show(MainType::LINEUP)},
    {"corsairSp.corsair", notify("ShipPanelShow")},
    {"ibSkillSp.ibSkill", notify("InitPartnerSkillWnd", -1)},
    {"jingjiSp.jingji", show(MainType::ARENA)},
    {"intensifySp.intensify", notify(MenuNote::SHOW_EQUIP)},
    {"gamingBtnSp.gamingBtn", show(MainType::EAT)},
    {"zhengduoSp.zhengduo", show(MainType::ROB)},
    {"haoYouFriendsSp.haoYouFriends", show(MainType::FRIENDS)},
    {"renWuTaskSp.renWuTask", show("Task")},
    {"heChengBtnSp.heChengBtn", notify(MenuNote::SHOW_TELM)},
    {"weaponSp.wpBingQi", show(MainType::TREASURE)},
};

// Several buttons may share a window and differ only in the body: worldBoss, guildBoss and
// buttonSiege all show ACTIVITY, with 1, 2 and 3. A new button that should close the open menu
// after its action needs kFold, as the default is to leave the menus alone.
constexpr Route kSecondaryBarRoutes[] = {
    {"worldmap", show(MainType::WORLD_MAP), kFold},
    {"evydaytaskSp.evydaytask", show("dailyTask"), kFold},
    {"dailybonusSp.dailybonus", show("Dailybonus"), kFold},
    {"taskPanelSp.taskPanel", show("Task"), kFold},
    {"fishingSp.fishing", show(MainType::FISHING), kFold},
    {"friendsBtnSp.friendsBtn", show(MainType::FRIENDS), kFold},
    {"treasureHuntSp.treasureHunt", show("revealer"), kFold},
    {"everydaySp.everyday", notify("DailyActivityPanelShowNotification"), kFold},
    {"activitySp.activity", run(ButtonActions::openActivities)},
    {"ContinuousMain.Continuous", show(MainType::CONTINUOUS), kFold},
    {"giftBagBtnSp.giftBagBtn", showActivity("SpreeWin"), kFold},
    {"designationSp.designation", run(ButtonActions::claimRankSalary)},
    {"concealBtnSp.concealBtn", run(ButtonActions::switchOtherPlayers)},
    {"onlineAwardSp.onlineAward", run(ButtonActions::claimOnlineReward), kFold},
    {"oneMinPanel.jiangLiLeiSp.jiangLiLei", run(unfold<FoldingMenuId::Rewards>)},
    {"twoMinPanel.huoDongLeiSp.huoDongLei", run(unfold<FoldingMenuId::Activities>)},
    {"threeMinPanel.riChangLeiSp.riChangLei", run(unfold<FoldingMenuId::Daily>)},
    {"logBookBtnSp.logBookBtn", show(MainType::LOG, -1), kFold},
    {"worldBossSp.worldBoss", show(MainType::ACTIVITY, 1), kFold},
    {"guildBossSp.guildBoss", show(MainType::ACTIVITY, 2), kFold},
    {"buttonSiegeSp.buttonSiege", show(MainType::ACTIVITY, 3), kFold},
    {"firstCZBtnSp.firstCZBtn", showActivity("RechargeWin"), kFold},
    {"secondaryCZBtnSp.secondaryCZBtn", showActivity("SecondRechargeWin"), kFold},
    {"advanceVip.advanceVip", showActivity("VipAwardWin"), kFold},
    {"weixinSp.weixinBtn", showActivity("WeixinWIn"), kFold},
    {"luntanSp.luntan", run(ButtonActions::openForum), kFold},
    {"gmButtonSp.gmButton", run(ButtonActions::openCustomerService), kFold},
    {"homePageSp.homePage", run(ButtonActions::openHomePage), kFold},
    {"turnplateBtnSp.turnplateBtn", notify("OpenTurnPlateWnd", 1), kFold},
    {"turnplateBtnSp1.turnplateBtna", notify("OpenTurnPlateWnd", 2), kFold},
    {"jumpDudurSp.jumpDudur", show(MainType::ACTIVITY_MALI), kFold},
    {"serviveEnterSp.serviveEnter", show(MainType::ACTIVITY_RESURRECT)},
    {"GoldMain.GoldMains", show(MainType::ACTIVITY_GOLD)},
    {"tiaoZhanBtnSp.tiaoZhanBtn", run(ButtonActions::openStageChallenge)},
    {"answerSP.answer", run(ButtonActions::openQuiz)},
    {"iconpirate.iconPirate", notify("SHOW_EXPLORE_MAP")},
    {"chargerank.chargerank", show(MainType::CHARGE_RANK)},
    {"chargerank2.chargerank2", show(MainType::CHARGE_RANK_TWO)},
    {"Shop.Shop", show(MainType::SHOP)},
    {"Libao.Libao", run(ButtonActions::claimMobileGift)},
    {"RankSP.Rank", show(MainType::RANK)},
    {"InfluenceBattleSP.InfluenceBattle", show(MainType::FORCES_WAR_ENTRY)},
    {"CreditSP.Credit", show(MainType::INTEGRAL, -1)},
    {"CashRankSP.CashRank", show(MainType::CONSUME_RANK)},
    {"SecondCashRankSP.SecondCashRank", show(MainType::CONSUME_RANK_1)},
    {"ThirdCashRankSP.SecondCashRank", show(MainType::CONSUME_RANK_2)},
    {"HanRenSP.HanRen", show(MainType::HANREN)},
    {"ChiJiuSP.ChiJiu", show(MainType::CHIJIU)},
    {"SetSp.Set", notify("OpenOptionWnd")},
    {"GuoQingSP.GuoQing", show(MainType::FULI)},
    {"CrossServerbtnSp.CrossServerbtn", run(ButtonActions::openCrossServerWar)},
    {"ZhaoMuSP.ZhaoMu", show(MainType::ANIT_ADDITTON_SHENJING)},
    {"ZhenBaoSP.ZhenBao", show(MainType::ZHENBAO)},
};

constexpr Route kLeftPanelRoutes[] = {
    {"athleticsSp.jumpButton", run(ButtonActions::skipArenaCooldown)},
    {"intensifySp.jumpButton", run(ButtonActions::skipStrengtheningCooldown)},
    {"scrambleSp", show(MainType::ROB)},
    {"scrambleSp.scramble", show(MainType::ROB)},
    {"cateMachineSp", show(MainType::EAT)},
    {"cateMachineSp.cateMachine", show(MainType::EAT)},
    {"athleticsSp", show(MainType::ARENA)},
    {"athleticsSp.athletics", show(MainType::ARENA)},
    {"intensifySp", notify(MenuNote::SHOW_EQUIP)},
    {"intensifySp.intensify", notify(MenuNote::SHOW_EQUIP)},
};

constexpr Route kHeadRoutes[] = {
    {"playerHead.playerVIP.vipBtn", show("openVIP")},
    {"playerHead.loudspeaker", run(ButtonActions::switchSound)},
    {"playerHead.recharge", run(ButtonActions::topUp)},
    {"playerHead.plHead", notify("openInfoPannel")},
    {"playerHead.increase", run(ButtonActions::buyVigour)},
    {"playerHead.qianBaoBtn", run(ButtonActions::toggleWallet)},
    {"otherPL.lookData", run(ButtonActions::viewPartners)},
    {"otherPL.addFriendTextBtn", run(ButtonActions::addFriend)},
    {"otherPL.sendingEmail", run(ButtonActions::writeMail)},
    {"otherPL.viewWhisper", run(ButtonActions::whisper)},
};

// Two buttons of the head count as a bar's, so that a swipe on that bar blocks them too.
constexpr Route kHeadWithMainBar[] = {{"seaship.entership", notify("ShipPanelShow")}};
// Opens the log with the body 1, where the secondary bar's own log button sends -1.
constexpr Route kHeadWithSecondaryBar[] = {{"teamFighting.promoteBtn", show(MainType::LOG, 1), kFold}};

}  // namespace

NewMainMenuOnMouseClickEventListener::NewMainMenuOnMouseClickEventListener(const rt::Ref<NewMainMenuPanel>& panel)
    : BasicEventListener(panel, rt::Click), panel_(panel) {}

void NewMainMenuOnMouseClickEventListener::handle(rt::Event& click) {
  // One listener on the panel serves all buttons, so the target tells which node was hit.
  const auto clicked = click.target().cast<rt::Node>();
  ValtekDebug::log(clicked, clicked->name());
  // Sent for every click, including those that hit no button or end a swipe.
  rt::sendNotification("hideAllMenuTips");

  const auto follow = [&](const rt::Ref<MenuWindow>& window, std::span<const Route> routes) {
    // Paths are resolved anew at each click, so no node is kept between clicks.
    const auto route = std::ranges::find_if(routes, [&](const Route& r) { return window->part(r.key) == clicked; });
    if (route == routes.end()) return;
    // The action runs before the folding, so it still finds the menus as the player left them.
    route->action.perform(*panel_);
    if (route->folds) panel_->secondaryButtonWnd()->miniAllMenu();
  };
  const auto head = panel_->playerHeadWnd();
  // After a swipe the bar's buttons stay silent, and so do the head's buttons that count with it;
  // clearScrollMove is skipped as well. A swipe on one bar does not block the other.
  if (const auto bar = panel_->mainButtonWnd(); !bar->m_bMovingLastClick) {
    follow(bar, kMainBarRoutes);
    // A hit in one table does not end the search: the same node is still looked up in the tables
    // that follow.
    follow(head, kHeadWithMainBar);
    bar->clearScrollMove();
  }
  if (const auto bar = panel_->secondaryButtonWnd(); !bar->m_bMovingLastClick) {
    follow(bar, kSecondaryBarRoutes);
    follow(head, kHeadWithSecondaryBar);
    bar->clearScrollMove();
  }
  // The left panel and the remaining buttons of the head stand outside both checks, so they
  // respond even when a bar has just been swiped.
  follow(panel_->mainMenuLeftWnd(), kLeftPanelRoutes);
  follow(head, kHeadRoutes);
}

}  // namespace kesra::newmainmenu
