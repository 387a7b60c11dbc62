/*
 * Takes the server's replies about activities, rewards, guild and cross-server events and turns
 * them into button states. Replies that matter later are stored in the shared menu state even when
 * the secondary bar is not ready, and the bar is touched only if secondaryBar() returns it. Flags
 * in MainMenuManage hide a button when true, so conditions are written for hiding and are set
 * before the refresh. The cross-server war instead draws its button directly from a table of
 * stages.
 */
#include "modules/newmainmenu/view/mediator/EventStateNotifications.h"

#include "data/model/activity/ActivityMessages.h"
#include "data/model/daily/DailyBonusMessages.h"
#include "data/model/daily/DailyEventStates.h"
#include "data/model/daily/QuizMessages.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/SceneSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/StateImage.h"
#include "mdata/message/CrossServerWarState.h"
#include "mdata/message/UnionMessages.h"
#include "modules/newmainmenu/model/Announcements.h"
#include "modules/newmainmenu/model/NewMainMenuProxy.h"
#include "modules/newmainmenu/view/NewMainMenuPanel.h"
#include "modules/newmainmenu/view/mainbutton/NewMainButtonWnd.h"
#include "modules/newmainmenu/view/secondarybutton/NewSecondaryButtonWnd.h"

namespace kesra::newmainmenu {
namespace {

constexpr int kStageMapType = 2;
constexpr std::string_view kCrossServerLabel = "CrossServerbtnSp.CrossServerState";

/// What the cross-server war's button says in a stage, and whether the player has something to do then.
struct StageLook {
  int label;
  bool beckons;
};

constexpr int kSignUpStage = 1, kClosedStage = 20;
constexpr StageLook kSignUpOpen{0, true};
/// From stage 1 on. Each round of the bracket has three: teams are uploaded, the upload closes, the results show.
constexpr StageLook kStageLooks[] = {
    {1, false}, {2, false}, {3, true},  // signed up, sign-up closed, qualifiers
    {4, true},  {4, false}, {4, true},  // last 32
    {5, true},  {5, false}, {5, true},  // last 16
    {6, true},  {6, false}, {6, true},  // last 8
    {7, true},  {7, false}, {7, true},  // last 4
    {8, true},  {8, false}, {8, true},  // final
    {9, false}, {9, false},             // ended, closed
};
// The table is indexed by stage minus 1. This stops the build if a row is added or dropped without
// moving the closing stage, which would otherwise read beyond the end or leave rows unused.
static_assert(std::size(kStageLooks) == kClosedStage);

void markClaimed(const rt::Ref<MessageVO20150>& list, int activityID) {
  if (!list || !list->activityGroupVO) return;
  for (const auto& activity : list->activityGroupVO->activityDataList) {
    // Changes the stored entries in place, so whoever holds the same list sees the claim without a
    // new list from the server.
    if (activity->activityId == activityID) activity->activityType = ClaimState::kClaimed;
  }
}

}  // namespace

rt::Ref<NewSecondaryButtonWnd> EventStateNotifications::secondaryBar() const {
  const auto& bar = panel_->secondaryButtonWnd();
  // A bar without its dic counts as absent, so callers need only one test for null.
  return bar && bar->dic ? bar : nullptr;
}

void EventStateNotifications::onActivityList(const rt::Notification& note) {
  const auto list = note.body.as<MessageVO20150>();
  NewMainMenuProxy::state().m_Msg20150 = list;
  if (const auto bar = secondaryBar()) {
    bar->update_ActivityStatus(list);
    panel_->refresh(bar);
  }
}

void EventStateNotifications::onActivityClaim(const rt::Notification& note) {
  const NewMainMenuVO& state = NewMainMenuProxy::state();
  const auto claim = note.body.as<MessageVO20151>();
  // The reply must be a success and for the mobile gift; other claims leave the stored list as it
  // was. The bar is drawn again in either case.
  if (claim && claim->result == 0 && claim->activityId == ActivityDataVO::kMobileGift) {
    markClaimed(state.m_Msg20150, ActivityDataVO::kMobileGift);
  }
  if (const auto bar = secondaryBar()) {
    bar->update_ActivityStatus(state.m_Msg20150);
    bar->update_SpreeStatus(state.m_Msg20157);
    panel_->refresh(bar);
  }
}

void EventStateNotifications::onGiftPacks(const rt::Notification& note) {
  const auto packs = note.body.as<MessageVO20157>();
  NewMainMenuProxy::state().m_Msg20157 = packs;
  if (const auto bar = secondaryBar()) bar->update_SpreeStatus(packs);
}

void EventStateNotifications::onOnlineReward(const rt::Notification& note) {
  const auto reply = note.body.cast<Msg20282DailyBonusResultMessageVO>();
  const auto bar = secondaryBar();
  if (!bar) return;
  if (reply->result == reply->Result_OK) {
    bar->onRecieveOnlineReward();
  } else {
    // Gives back the flag that ButtonActions::claimOnlineReward cleared when it sent the request,
    // so the player can try again.
    bar->m_bOnlineRewardable = true;
  }
}

void EventStateNotifications::onQuiz(const rt::Notification& note) {
  const auto progress = note.body.cast<QuizProgress>();
  if (const auto bar = secondaryBar()) bar->updateCurrTime(progress->time, progress->nums, progress->result);
}

void EventStateNotifications::onGuildBonus(const rt::Notification& note) {
  NewMainMenuVO& state = NewMainMenuProxy::state();
  state.m_Msg20333 = note.body.as<Msg20333>();
  if (const auto& bar = panel_->mainButtonWnd()) bar->flashGuild(state.bUnionFlash());
}

void EventStateNotifications::onGuildBoss(const rt::Notification& note) {
  const int bossState = rt::toInt(note.body["isBoss"]);
  const bool summoned = bossState == 1;
  // The state is replaced and compared in one step, so the chat line appears only on a change:
  // going from 0 to 1 announces the boss, and a second 1 is silent. Values other than 1 count as
  // not summoned.
  if (std::exchange(NewMainMenuProxy::state().m_UnionBossState, bossState) != bossState) {
    rt::sendNotification(MenuNote::SYSTEM_CHAT,
                         summoned ? "<font color='#ff9900'><b>公会BOSS已被召唤</b>请火速前往战斗！</font>"
                                  : "<font color='#ff9900'><b>公会BOSS战</b>已结束！</font>",
                         "0,2");
  }
  const rt::Value rules = XMLHelper::findData("UnionSystem_UnionBossConfigTemp", 1);
  const bool mayChallenge = rules && rt::toNumber(rules["Challenge_Count"]) > rt::toNumber(note.body["atBossNum"]);
  // The button shows only while the boss is there and attempts remain. With a Challenge_Count of 3
  // it shows after 2 fights and hides after 3; without the rules row it stays hidden.
  MainMenuManage::getInstance()->unionBoss_flag = !(summoned && mayChallenge);
  panel_->refresh(secondaryBar());
}

void EventStateNotifications::onIslandWar(const rt::Notification& note) {
  const bool open = rt::toInt(note.body["open"]) == 1;
  rt::sendNotification(DailyIslandsWarVO::NOTE, rt::make<DailyIslandsWarVO>(open));
  role()->islandsWarState = open;
  NewMainMenuVO& state = NewMainMenuProxy::state();
  // Compared with the old state before that is overwritten, so repeated messages that the war is
  // open announce it once.
  if (open && !state.m_bIslandBattle) announce(kIslandWarOpens);
  state.m_bIslandBattle = open;
  // Sent after the state is stored, since ControlNotifications::onUpdateDailyActivityState reads
  // m_bIslandBattle.
  rt::sendNotification(MenuNote::UPDATE_DAILY_ACTIVITY);
}

void EventStateNotifications::onDailyBonusState(const rt::Notification& note) {
  const auto bonuses = note.body.cast<Msg30214>();
  constexpr int kClaimable = Msg30214::kClaimable;
  MainMenuManage& hidden = *MainMenuManage::getInstance();
  // The salary needs both a claimable reward and a rank of at least 1. The daily bonus below hides
  // only when neither the ordinary nor the VIP bonus can be claimed.
  hidden.designation_flag = bonuses->canMRankReward() != kClaimable || role()->militaryRank() < 1;
  hidden.dailyBonus_flag = bonuses->canReward() != kClaimable && bonuses->canVipReward() != kClaimable;
  const auto map = XMLHelper::findRow<WorldMapVO>(role()->mapID());
  // On a stage map, or without a row for the map, the flags are kept but the bar is not refreshed
  // now.
  if (map && map->Map_Type != kStageMapType) panel_->refresh(secondaryBar());
}

void EventStateNotifications::onRankSalary(const rt::Notification& note) {
  // A paid salary hides its button; any other result leaves it showing.
  MainMenuManage::getInstance()->designation_flag = note.body.cast<Msg20207>()->result == 0;
  panel_->refresh(secondaryBar());
}

bool EventStateNotifications::hasCrossServerButton() const {
  return secondaryBar() && secondaryBar()->part(kCrossServerLabel);
}

void EventStateNotifications::onCrossServerState(const rt::Notification& note) {
  // Without the button the whole message is dropped, the hiding flag included.
  if (!hasCrossServerButton()) return;
  const auto war = wire::reply<M20318>(note);
  MainMenuManage::getInstance()->kuafuzhan_flag = war.isSign != 0;
  showCrossServerStage(war.stateID, war.isSignUp);
}

void EventStateNotifications::onCrossServerStage(const rt::Notification& note) {
  // This message carries only the stage, so the player is taken as signed up: stage 1 then shows
  // label 1 and not the open sign-up.
  if (hasCrossServerButton()) showCrossServerStage(wire::reply<M30256>(note).stateID, true);
}

void EventStateNotifications::showCrossServerStage(int stage, bool signedUp) {
  // Used unchecked below, so callers must have asked hasCrossServerButton() first.
  const auto bar = secondaryBar();
  if (const auto button = bar->part<Sprite>("CrossServerbtnSp.CrossServerbtn")) button->setObj(stage != kClosedStage);
  bool beckons = false;
  if (stage >= kSignUpStage && stage <= kClosedStage) {
    // Stage 4 reads index 3, label 4 with a call to act. Stage 1 without a sign-up is the one
    // exception to the table: label 0, and it beckons.
    const StageLook look = stage == kSignUpStage && !signedUp ? kSignUpOpen : kStageLooks[stage - kSignUpStage];
    bar->part<StateImage>(kCrossServerLabel)->selectState(look.label);
    beckons = look.beckons;
  }
  // Also runs for a stage outside 1 to 20, which keeps the old label but removes the beckoning
  // sign.
  bar->showPart("CrossServerbtnSp.CrossServer", beckons);
}

}  // namespace kesra::newmainmenu
