/*
 * Replies enter through update, which picks a handler by type; the handlers put the round counts
 * into logic_, add rows to fights_ and choose the visible view through state. Requests leave
 * through send. While a fight runs, TimerFn counts ticks, then stops the countdown and polls, and
 * the reply sets up the next wait in paseOnhookState. The views are made once in onMade, but their
 * widgets come and go with the layout, so the reply handlers check built before touching them.
 */
#include "modules/onhook/view/OnHookWin.h"

#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/StageSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "mdata/Core.h"
#include "modules/fight/model/FightNote.h"
#include "modules/onhook/model/OnHookMessages.h"
#include "modules/onhook/model/OnHookNote.h"
#include "modules/onhook/model/OnHookPublicProxy.h"
#include "modules/onhook/view/OnHookFightingViewProxy.h"
#include "modules/onhook/view/OnHookState1Proxy.h"
#include "modules/onhook/view/OnHookState2Proxy.h"
#include "modules/onhook/view/OnHookState3Proxy.h"
#include "modules/worldmap/model/WorldmapNote.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Notification.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/MenuManageVO.h"
#include "ui/utils/QTimer.h"
#include "ui/win/AlertBox.h"
#include "ui/win/Win.h"
#include "world/scene/SceneMapWin.h"
#include "world/scene/SceneUtils.h"

namespace kesra::onhook {

OnHookWin::OnHookWin() : BasePopWin(OnHookNote::WIN), logic_(OnHookPublicProxy::getInstance()) {}

void OnHookWin::onMade() {
  BasePopWin::onMade();
  choose_ = rt::make<OnHookState1Proxy>();
  running_ = rt::make<OnHookState2Proxy>();
  done_ = rt::make<OnHookState3Proxy>();
  fights_ = rt::make<OnHookFightingViewProxy>();
  // Once for the window's life, however often its layout is built.
  choose_->on(OnHookNote::START, {this, &OnHookWin::onStart});
  running_->on(OnHookNote::STOP, {this, &OnHookWin::onStop});
  running_->on(OnHookNote::SPEED_UP, {this, &OnHookWin::onSpeedUp});
  done_->on(OnHookNote::BACK, {this, &OnHookWin::backOnHook});
}

// Turns false as soon as dispose clears instance_, so replies that arrive later still update the
// data but leave the widgets alone.
bool OnHookWin::built() const { return instance_ && instance_->dic && logic_->timeText; }

void OnHookWin::showOn(const rt::Ref<BasicVO>& record) {
  dataVO_ = record.as<OnHookDataVO>();
  // A record of another type ends here, before a layout is fetched or opened.
  if (!dataVO_) return;
  // The layout is fetched only when none is held, so init runs again after a dispose but not on a
  // plain reopening. InitDisplay belongs to the opening itself and does the resetting that each
  // showing needs.
  if (!instance_) instance_ = Core::win().get(OnHookNote::LAYOUT, {this, &OnHookWin::init});
  addChild(instance_);
  instance_->open({this, &OnHookWin::InitDisplay});
  MenuManageVO::sendMenuManageAndPushToHistory(MenuType::kIdleFighting);
}

void OnHookWin::init() {
  setVisible(true);
  instance_->setLayout();
  countdown_ = QTimer::Create({this, &OnHookWin::TimerFn}, 0, 1000);
  const auto& dic = instance_->dic;
  logic_->setUI(dic);
  logic_->setData(dataVO_);
  choose_->setUI(dic);
  running_->setUI(dic);
  done_->setUI(dic);
  fights_->setUI(dic);
  closeBtn_ = instance_->widget<Button>("close");
  // The button belongs to this layout and is disposed with it, so its listener is added per build,
  // unlike the ones on the views in onMade.
  closeBtn_->on(rt::Click, {this, &OnHookWin::onClose});
  if (const auto box = AlertBox::instance(); box && box->okBtn()) role()->displayList->put("2803", box->okBtn());
  role()->displayList->put("2805", closeBtn_);
}

void OnHookWin::InitDisplay() {
  setVisible(true);
  fadeIn();
  setMode(true);
  backOnHook();
  // A fight found at login is replayed on top of the fresh choose state, so this has to follow
  // backOnHook, which clears the rows and counts. The exchange empties the field, so a later
  // opening does not replay the same reply.
  if (const auto waiting = std::exchange(startGameInitDataVO_, nullptr)) {
    // onPollReply writes the reply's vigour back to the role. The stored reply may be older than
    // the role's present value, so that value is copied in first and survives the replay.
    waiting->vigour = static_cast<std::uint32_t>(role()->vigour());
    onPollReply(waiting);
  }
}

// The two other views are hidden before the chosen one is shown, so that show has the last word on
// layout parts the views have in common. Any number other than kChoose and kRunning leads to the
// done view.
void OnHookWin::state(int n) {
  logic_->state = n;
  if (n == OnHookPublicProxy::kChoose) {
    running_->hide();
    done_->hide();
    choose_->show();
  } else if (n == OnHookPublicProxy::kRunning) {
    choose_->hide();
    done_->hide();
    running_->show();
  } else {
    choose_->hide();
    running_->hide();
    done_->show();
  }
  fights_->show();
}

void OnHookWin::backOnHook() {
  // The counts are zeroed before the state changes, because the views read them when they are
  // shown.
  logic_->currentOverNum = logic_->currentAllNum = 0;
  fights_->clearItems();
  logic_->setData(dataVO_);
  state(OnHookPublicProxy::kChoose);
}

void OnHookWin::send(const rt::Ref<BasicVO>& request) { callBack_(OnHookNote::SEND_MESSAGE, request); }

void OnHookWin::onStart() {
  // Only a stage can be repeated by the number typed in; an instance is requested once.
  const int count = logic_->type() == OnHookDataVO::kStage ? choose_->getInputNumber() : 1;
  send(rt::make<MessageVO10146>(logic_->stageID(), count));
  DisplayHelper::showStatusInfo(true, "开始通信中");
}

void OnHookWin::onStop() { send(rt::make<MessageVO10147>(MessageVO10147::kStop)); }

void OnHookWin::onSpeedUp() { send(rt::make<MessageVO10147>(MessageVO10147::kFinishAtOnce)); }

void OnHookWin::update(const rt::Ref<BasicVO>& record) {
  if (const auto start = record.as<MessageVO20146>()) return onStartReply(*start);
  if (const auto stop = record.as<MessageVO20147>()) return onStopReply(*stop);
  if (const auto poll = record.as<MessageVO20148>()) {
    // The exchange returns the old flag, so just the first poll reply of this window's life takes
    // the login path; later ones go straight to onPollReply.
    if (!std::exchange(startGameInit_, true)) return onFirstPollReply(poll);
    onPollReply(poll);
  }
}

// Converts the configured milliseconds and drops the fraction: 45500 gives 45. The result serves
// as a number of ticks in the poll schedule.
int OnHookWin::roundTime() const {
  const auto& config = *logic_->hangOnConfig();
  const double perRound = logic_->type() == OnHookDataVO::kStage ? config.Stage_CostTime : config.Instance_CostTime;
  return static_cast<int>(std::trunc(perRound / 1000));
}

void OnHookWin::startCountdown(double totalMs) {
  if (!countdown_) return;
  countdown_->SetTotal(totalMs);
  countdown_->Start();
}

void OnHookWin::onStartReply(const MessageVO20146& reply) {
  // Takes down the waiting message put up by onStart. It comes before the result check so that a
  // refusal removes it too.
  DisplayHelper::showStatusInfo(false);
  if (reply.result != kHookSuccess) {
    DisplayHelper::showInfoTxt(reply.msg);
    return;
  }
  if (!built()) return;
  // An instance takes its total and progress from its own data, so one that is partly done starts
  // above zero. A stage starts at zero and takes its total from the input field.
  if (logic_->type() == OnHookDataVO::kInstance) {
    logic_->currentAllNum = logic_->ts()->allowMonster;
    logic_->currentOverNum = logic_->ts()->nowMonster;
  } else {
    logic_->currentOverNum = 0;
    logic_->currentAllNum = choose_->getInputNumber();
  }
  state(OnHookPublicProxy::kRunning);
  // A role whose VIP row has Fast_Onhook set to 1 asks to finish at once and returns before any
  // countdown or poll schedule is set.
  const auto vip = XMLHelper::getVipConfig(role()->VIPlevel());
  if (vip && vip->Fast_Onhook == 1) {
    send(rt::make<MessageVO10147>(MessageVO10147::kFinishAtOnce));
    return;
  }
  // A single entry makes the polls repeat at the length of one round, since TimerFn keeps the last
  // entry of the schedule.
  callServerTimeArray_ = {static_cast<double>(roundTime())};
  const int seconds = logic_->getTimeNum();
  // The seconds are read from the time text, and one is added: a shown time of 30 seconds starts a
  // countdown of 31000 ms.
  startCountdown(seconds > 0 ? (seconds + 1) * 1000.0 : 0);
}

void OnHookWin::TimerFn() {
  if (!built()) return;
  ++callServerTimeTemp_;
  logic_->timeText->setText(OnHookPublicProxy::timeToString(static_cast<int>(countdown_->GetCurrent() / 1000)));
  // The front entry is the number of ticks to wait. With a schedule of {12, 45} the first poll
  // falls due on tick 12; that entry is then erased, and 45 stays for the polls after it. A
  // countdown that has run out also goes on, whatever the tick count.
  const bool due = !callServerTimeArray_.empty() && callServerTimeTemp_ >= callServerTimeArray_.front();
  if (!due && countdown_->GetCurrent() > 0) return;
  callServerTimeTemp_ = 0;
  if (callServerTimeArray_.size() > 1) callServerTimeArray_.erase(callServerTimeArray_.begin());
  // Stopped while the poll is under way, so no second one is sent meanwhile; the reply starts the
  // countdown again if the fight is still running.
  countdown_->Stop();
  if (logic_->currentOverNum < logic_->currentAllNum) {
    send(rt::make<MessageVO10148>());
    return;
  }
  logic_->timeText->setText(OnHookPublicProxy::timeToString(0));
  state(OnHookPublicProxy::kDone);
}

void OnHookWin::onFirstPollReply(const rt::Ref<MessageVO20148>& reply) {
  // Kept for InitDisplay, because the rounds can be shown only once the window is open.
  // onStopReply clears it, so a fight that has ended is not replayed.
  startGameInitDataVO_ = reply;
  role()->vigour = static_cast<int>(reply->vigour);
  const auto& info = reply->hangupInfo;
  if (!info || info->state == GameHangUp::kEndedWithoutResults) return;
  const rt::Value row = logic_->getStageTempInfoByStageID(info->gkid);
  const auto stage = StageTempVO::readData(row);
  // An unknown stage or more finished rounds than the total means there is nothing to restore.
  // Equal counts pass.
  if (!stage || info->overNum > info->allNum) return;
  auto restored =
      rt::make<OnHookDataVO>(info->gkid, stage->Stage_Type == 1 ? OnHookDataVO::kStage : OnHookDataVO::kInstance);
  // The window is given the same kind of record a player's own choice would supply, with the
  // progress rebuilt from the reply, so showOn needs no special case.
  restored->SetTempObject(row);
  auto counts = rt::make<OnHookInstance>();
  counts->nowMonster = info->overNum;
  counts->allowMonster = info->allNum;
  restored->SetTS(counts);
  dataVO_ = restored;
  restoreWhenSceneReady();
}

void OnHookWin::restoreWhenSceneReady() {
  // The answer can come before the town is built, which the world map would then replace by the sea chart.
  const auto scene = SceneUtils::gameSceneInstance();
  // With kRestoreTries at 100 this waits at most 99 times 200 ms, about 20 seconds, and then goes
  // on regardless. If there is no scene object at all, it does not wait.
  if (scene && !scene->isInit() && ++restoreTries_ < kRestoreTries) {
    rt::after(200ms, {this, &OnHookWin::restoreWhenSceneReady});
    return;
  }
  rt::sendNotification(MainType::SHOW, {}, MainType::WORLD_MAP);
  showOn(dataVO_);
}

void OnHookWin::onPollReply(const rt::Ref<MessageVO20148>& reply) {
  role()->vigour = static_cast<int>(reply->vigour);
  const auto& info = reply->hangupInfo;
  if (!info || info->state == GameHangUp::kEndedWithoutResults) return;
  applyRounds(*info);
  rt::sendNotification(fight::FightNote::REFRESH_QUICK_TASK_BOARD);
  if (built()) fights_->show();
}

void OnHookWin::applyRounds(const GameHangUp& info) {
  if (logic_->type() == OnHookDataVO::kStage) {
    PaseShowInfo1(info);
  } else {
    PaseShowInfo2(info);
  }
  // The rows and counts above are taken in even without a layout; the state change writes to
  // widgets and has to wait for one.
  if (built()) paseOnhookState(info);
}

void OnHookWin::PaseShowInfo1(const GameHangUp& info) {
  for (const auto& round : info.gameHangUpBonus) fights_->AddFighting(round, OnHookDataVO::kStage);
  logic_->currentOverNum = info.overNum;
  logic_->currentAllNum = info.allNum;
  if (built()) {
    logic_->noMaxBtn____number_Acct->setText(std::to_string(info.overNum) + "/" + std::to_string(info.allNum));
  }
}

// Three waves and a clear give three rows with the same dNum and an mNum of 1 each; the first two
// have a gkNum of 0, and the third carries the clear and its Num.
std::vector<rt::Ref<GameHangUpBonus>> OnHookWin::waveRows(const GameHangUpBonus& round) {
  std::vector<rt::Ref<GameHangUpBonus>> rows;
  const auto add = [&](const rt::Ref<MonsterObjectListVO>& wave, const rt::Ref<MonsterObjectListVO>& clear) {
    auto row = rt::make<GameHangUpBonus>();
    row->dNum = round.dNum;
    if (wave) row->monsterList.push_back(wave);
    row->mNum = static_cast<int>(row->monsterList.size());
    row->gkList = clear;
    row->gkNum = clear ? clear->Num : 0;
    rows.push_back(row);
  };
  const auto& waves = round.monsterList;
  for (std::size_t i = 0; i < waves.size(); ++i) add(waves[i], i + 1 == waves.size() ? round.gkList : nullptr);
  // A stage clear without a rewarded wave still reaches the character and the bag.
  if (waves.empty() && round.gkList) add(nullptr, round.gkList);
  return rows;
}

void OnHookWin::PaseShowInfo2(const GameHangUp& info) {
  const auto counts = logic_->ts();
  if (!info.gameHangUpBonus.empty()) {
    // Only the first report is used for an instance, cut into waves, whereas a stage adds one row
    // for each report.
    for (const auto& row : waveRows(*info.gameHangUpBonus.front())) fights_->AddFighting(row, OnHookDataVO::kInstance);
  }
  logic_->currentOverNum = info.overNum;
  counts->nowMonster = info.overNum;
  // The total comes from the instance's own data and not from the reply, which supplies just the
  // finished count.
  logic_->currentAllNum = counts->allowMonster;
  if (built()) {
    logic_->noMaxBtn____number_Acct->setText(std::to_string(counts->nowMonster) + "/" +
                                             std::to_string(logic_->currentAllNum));
  }
}

void OnHookWin::paseOnhookState(const GameHangUp& info) {
  if (info.state == GameHangUp::kRunning) {
    // The server's times are in milliseconds, so a start at 10000 and a current time of 55000 give
    // 45 elapsed seconds.
    const auto plan = OnHookPublicProxy::planPolls(logic_->type(), info.allNum, info.overNum,
                                                   (info.currentTime - info.startTime) / 1000, roundTime(),
                                                   logic_->hangOnConfig()->Instance_CostTime / 1000.0);
    if (plan.allDone) state(OnHookPublicProxy::kDone);
    if (logic_->type() == OnHookDataVO::kStage) {
      logic_->timeText->setText(OnHookPublicProxy::timeToString(plan.shownSeconds));
      // The countdown follows the text, read back.
      const int seconds = logic_->getTimeNum();
      startCountdown(seconds > 0 ? (seconds + 1) * 1000.0 : 0);
    } else {
      startCountdown(plan.countdownMs);
    }
    callServerTimeArray_ = plan.schedule;
    state(OnHookPublicProxy::kRunning);
  } else {
    state(OnHookPublicProxy::kDone);
  }
  // The totals are summed from the fight list, so this has to run after the reply's rows have been
  // added.
  done_->updateInfo(fights_->getAllExp(), fights_->getAllSilver(), fights_->getAllGiftGold());
}

void OnHookWin::onStopReply(const MessageVO20147& reply) {
  if (reply.result != kHookSuccess) {
    if (isShowing()) DisplayHelper::showInfoTxt(MessageVO20147::textOf(reply.result));
    return;
  }
  // Halted before the rounds are applied, so the old countdown cannot trigger another poll for a
  // fight that is over.
  if (countdown_) countdown_->Stop();
  if (reply.hangupInfo) applyRounds(*reply.hangupInfo);
  rt::sendNotification(fight::FightNote::REFRESH_QUICK_TASK_BOARD);
  if (built()) state(OnHookPublicProxy::kDone);
  const auto character = role();
  character->vigour = static_cast<int>(reply.vigour);
  // The totals come behind the state; a reply cut before it must not empty the purse.
  if (reply.hangupInfo) {
    character->gold = reply.gold;
    character->silver = reply.silver;
    character->giftGold = reply.gift;
  }
  rt::sendNotification(worldmap::WorldmapNote::RESET_WORLDMAP_ONHOOK);
  startGameInitDataVO_ = nullptr;
}

void OnHookWin::onClose() {
  // While a fight runs, closing is handed to the running view, which calls closeWin once the stop
  // has been settled. In the other states the window closes directly.
  if (logic_->state == OnHookPublicProxy::kRunning) return running_->tipsStopOnHook({this, &OnHookWin::closeWin});
  closeWin();
}

void OnHookWin::closeWin() {
  setVisible(false);
  if (instance_) instance_->close();
  setAlpha(1);
  setMode(false);
  if (isTouchBuild()) dispose();
  MenuManageVO::sendMenuManageAndPushToHistory(MenuType::kIdleFighting, false);
}

void OnHookWin::dispose() {
  if (closeBtn_) closeBtn_->dispose();
  closeBtn_ = nullptr;
  if (instance_) Core::win().clean(OnHookNote::LAYOUT);
  instance_ = nullptr;
  // The views themselves stay alive and keep the listeners from onMade; they only let go of their
  // widgets, and the next init supplies new ones.
  choose_->dispose();
  running_->dispose();
  done_->dispose();
  logic_->dispose();
  fights_->dispose();
  if (countdown_) countdown_->Stop();
  countdown_ = nullptr;
  BasePopWin::dispose();
}

}  // namespace kesra::onhook
