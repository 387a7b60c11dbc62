/*
 * Runs the guild war page on the panel it shares with the guild's other mediator. Window events
 * come in through onAction and become requests or notifications; the replies and the battle state
 * come back as notifications. updateState draws the page from the role data, and only while that
 * page is the chosen menu. onRegister binds the mediator to the current window and runs again when
 * a new panel is announced.
 */
#include "modules/guild/view/UnionBattleMediator.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/guild/UnionRecords.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/utils/ValtekDebug.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/WireMessage.h"
#include "mdata/message/UnionMessages.h"
#include "modules/guild/view/UnionEvent.h"
#include "modules/guild/view/UnionPanel.h"
#include "ui/custom/CompHelper.h"
#include "ui/utils/InfoText.h"

namespace kesra::guild {
namespace {

constexpr char kTabOpenBattle[] = "OpenUnionBattleWnd";
constexpr char kTabBattleState[] = "union_battle_state";
// Phases of the war, compared with unionBattleResult.
constexpr int kTabEnrollOpen = 1, kTabEnrollClosed = 2, kTabFighting = 3, kTabOver = 4;
// The player's own sign-up, compared with unionBattleState. The numbers overlap with the phases,
// so the two sets must not be mixed.
constexpr int kTabEnrolled = 1, kTabNotEnrolled = 2;

/// The countdown to the war's start, shown in state 2, and to the end of sign-up, shown in state 1.
constexpr std::string_view kTabStartCountdown[] = {
    "joinguild.encounterWar.battleFighting.timeNumber.0", "joinguild.encounterWar.battleFighting.timeNumber.1",
    "joinguild.encounterWar.battleFighting.timeNumber.2", "joinguild.encounterWar.battleFighting.timeNumber.3",
    "joinguild.encounterWar.battleFighting.twoPoint",     "joinguild.encounterWar.battleFighting.numberFight"};
constexpr std::string_view kTabSignUpCountdown[] = {
    "joinguild.encounterWar.listRanking.timeNumber.0", "joinguild.encounterWar.listRanking.timeNumber.1",
    "joinguild.encounterWar.listRanking.timeNumber.2", "joinguild.encounterWar.listRanking.timeNumber.3",
    "joinguild.encounterWar.listRanking.twoPoint",     "joinguild.encounterWar.listRanking.numberFight"};

/// The floating text of a sign-up result; empty for none.
std::string_view tabEnterText(int result) {
  // Result 1 and unknown values give an empty text, for which onEnterResult shows nothing.
  switch (result) {
    case 2:
      return "角色不存在";
    case 3:
      return "不再报名时间内";
    case 4:
      return "其它错误";
    case 5:
      return "已经报名";
    default:
      return {};
  }
}

/// The raw reply, its body at its start.
rt::Ref<MessageVO> tabReply(const rt::Notification& note) {
  wire::body(note);
  return note.body.as<MessageVO>();
}

}  // namespace

UnionBattleMediator::UnionBattleMediator(const rt::Ref<UnionPanel>& panel)
    : Mediator(NAME, panel), unionServe_(UnionServe::getInstance()) {
  // Each of the three message numbers below belongs to one reader: 20225 the sign-up, 20223 the
  // guild ranking, 20224 the player ranking.
  listen(REGISTOR_AGAIN, {this, &UnionBattleMediator::onRegistorAgain});
  listen(kTabBattleState, {this, [this](const rt::Notification&) { updateState(); }});
  listen(SwapNoteStr::forMessage(20225), {this, &UnionBattleMediator::onEnterResult});
  listen(SwapNoteStr::forMessage(20223), {this, &UnionBattleMediator::onRankResult});
  listen(SwapNoteStr::forMessage(20224), {this, &UnionBattleMediator::onPlayerResult});
}

rt::Ref<UnionPanel> UnionBattleMediator::panel() const { return viewComponent().as<UnionPanel>(); }

void UnionBattleMediator::onRegister() {
  const auto view = panel();
  if (!view) return;
  const auto window = view->unionWin();
  // After a change of panel the earlier window must no longer reach this mediator, so its
  // listeners are removed before the new window is remembered.
  if (const rt::Ref<UnionWin> earlier = listenedWin_; earlier && earlier != window) earlier->offAll(this);
  window->on(UnionEvent::UPDATA, {this, &UnionBattleMediator::onAction});
  listenedWin_ = window;
  roleData_ = XMLHelper::getRoleData();
  // The window is captured weakly, so a callback it holds does not keep it alive. The mouse build
  // removes nothing here.
  window->presetIOSclean2([this, weak = rt::Weak<UnionWin>(window)] {
    if (isWebBuild()) return;
    if (const rt::Ref<UnionWin> disposed = weak) disposed->offAll(this);
  });
}

void UnionBattleMediator::onRegistorAgain(const rt::Notification& note) {
  // A body that is no UnionPanel is ignored. The view has to be replaced before onRegister, which
  // reads it through panel().
  const auto view = note.body.as<UnionPanel>();
  if (!view) return;
  setViewComponent(view);
  onRegister();
}

void UnionBattleMediator::send(const rt::Ref<rt::Object>& request) const {
  // A request that is not a MessageVO is dropped without notice.
  if (const auto message = request.as<MessageVO>()) wire::send(message);
}

void UnionBattleMediator::onAction(UnionEvent& event) {
  if (event.nowType == UnionEvent::MENU_ACTION) {
    // Kept for the other menus too: this is how updateState knows that the war page has been left.
    m_CurrType = event.actionType;
    if (m_CurrType != UnionMenu::ENCOUNTERWAR) return;
    send(unionServe_->sendBattleStatueUnion());
    // Draws at once from the role data already held; a later battle state notification draws
    // again.
    updateState();
  } else if (event.nowType == UnionEvent::APPLY_ENCOUNTER_WAR) {
    send(unionServe_->sendBattleEnterResultUnion());
  } else if (event.nowType == UnionEvent::ENTER_UNION_BATTLE) {
    enterBattle();
  } else if (event.nowType == UnionEvent::LOOK_FOR_REPORT) {
    // Uses the same notification as entering the battle; the BasicVO body sets the report apart,
    // since enterBattle sends none.
    rt::sendNotification(kTabOpenBattle, rt::make<BasicVO>());
  }
}

void UnionBattleMediator::updateState() {
  const auto view = panel();
  // State notifications can arrive while another menu is open or before the layout is built; both
  // are ignored.
  if (m_CurrType != UnionMenu::ENCOUNTERWAR || !view || !view->unionWin()->dic) return;
  const auto window = view->unionWin();
  const auto character = roleData_ ? roleData_ : XMLHelper::getRoleData();
  if (!character) return;
  // The field names run across their use here: unionBattleResult holds the phase, unionBattleState
  // whether the player has signed up.
  const int phase = character->unionBattleResult, mine = character->unionBattleState;
  ValtekDebug::log("unionBattleResult", phase, "unionBattleState", mine);
  switch (phase) {
    case kTabEnrollOpen:
      // A sign-up state other than these two leaves the button as it is.
      if (mine == kTabEnrolled) view->hideUnionBattleApplyBth();
      if (mine == kTabNotEnrolled) view->showUnionBattleApplyBth();
      break;
    case kTabEnrollClosed:
      view->applyEncounterWarEnd();
      break;
    case kTabFighting:
      window->displayUnionFightWnd();
      break;
    case kTabOver:
      view->overBattleWin();
      // The rankings are requested only once the war is over; onPlayerResult and onRankResult fill
      // them in when the replies arrive.
      send(unionServe_->sendBattlePlayerResultUnion());
      send(unionServe_->sendBattleRankResultUnion());
      break;
    default:
      break;
  }
  // Set in every phase, so a countdown disappears when its phase ends: phase 1 shows the sign-up
  // one, phase 2 the start one, phases 3 and 4 neither.
  for (const auto key : kTabStartCountdown) CompHelper::setVisible(window->dic, key, phase == kTabEnrollClosed);
  for (const auto key : kTabSignUpCountdown) CompHelper::setVisible(window->dic, key, phase == kTabEnrollOpen);
}

void UnionBattleMediator::enterBattle() {
  const auto character = roleData_ ? roleData_ : XMLHelper::getRoleData();
  // Outside the fighting phase the click does nothing and shows no text; the hint below is for
  // players who have not signed up.
  if (!character || character->unionBattleResult != kTabFighting) return;
  if (character->unionBattleState == kTabEnrolled) {
    rt::sendNotification(kTabOpenBattle);
  } else {
    DisplayHelper::showInfoTxt("您尚未报名");
  }
}

void UnionBattleMediator::onEnterResult(const rt::Notification& note) {
  const auto reply = unionServe_->readBattleEnterResultUnion(tabReply(note));
  if (!reply) return;
  if (const auto text = tabEnterText(reply->result); !text.empty()) DisplayHelper::showInfoTxt(text);
  // Result 5, already signed up, hides the button just as result 1 does, but also shows its text.
  if (reply->result == 1 || reply->result == 5) {
    if (const auto view = panel()) view->hideUnionBattleApplyBth();
  }
}

void UnionBattleMediator::onRankResult(const rt::Notification& note) {
  const auto reply = unionServe_->readBattleRankResultUnion(tabReply(note));
  // A reply that cannot be read, or a panel that is gone, leaves the ranking as it was.
  if (const auto view = panel(); reply && view) view->updataBattleUnionResult(reply->legionRankingList);
}

void UnionBattleMediator::onPlayerResult(const rt::Notification& note) {
  const auto reply = unionServe_->readBattlePlayerResultUnion(tabReply(note));
  if (const auto view = panel(); reply && view) view->updataBattlePlayerResult(reply->playerRankingList);
}

}  // namespace kesra::guild
