/*
 * Links the server's sign-in messages with the window. A state push fills the public fields and
 * refresh() draws them; claims from the window or from the VIP board meet in toQuest10213(). A
 * successful answer updates the fields through resetLock(), while a refused one asks for the state
 * again. Requests leave as DailybonusCommand::DATA notes.
 */
#include "modules/dailybonus/view/DailybonusMediator.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/daily/DailyBonusMessages.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/utils/ValtekDebug.h"
#include "mdata/SwapNoteStr.h"
#include "modules/dailybonus/controller/DailybonusCommand.h"
#include "modules/dailybonus/model/SignInMessages.h"
#include "modules/dailybonus/view/DailybonusWin.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "runtime/mvc/Facade.h"

namespace kesra::dailybonus {
namespace {

// Both are types of the SHOW note: the first opens the window, the second just asks for the state.
constexpr char kOpen[] = "Dailybonus";
constexpr char kAskState[] = "toGetBonusState";
/// The VIP board's claim of the VIP gift; its body is the bonus type.
constexpr char kClaimNote[] = "msg10213";
// The values of canReward and canVipReward that resetLock() works with; a plain 0 is neither.
constexpr int kClaimable = 1, kClaimed = -1;

void send(const rt::Ref<MessageVO>& request) { rt::sendNotification(DailybonusCommand::DATA, request); }

}  // namespace

DailybonusMediator::DailybonusMediator(std::string_view name, const rt::Ref<DailyBonusPannel>& panel)
    : ViewMediator(name, panel) {
  listen(MainType::INIT, [](const rt::Notification&) {});
  listen(MainType::SHOW, {this, &DailybonusMediator::onShow});
  listen(SwapNoteStr::forMessage(kClaimReply), {this, &DailybonusMediator::getInfo20213});
  listen(Msg30214::NOTE, {this, &DailybonusMediator::onState});
  listen(kClaimNote, {this, &DailybonusMediator::onClaimRequest});
}

void DailybonusMediator::onRegister() {
  const auto panel = view();
  panel->preset10213({this, &DailybonusMediator::toQuest10213});
  panel->preset10214({this, &DailybonusMediator::toQuest10214});
  // Goes through the panel's window(), so the window object exists from registration on, long
  // before its layout.
  panel->presetIOSclean({this, &DailybonusMediator::dispoze});
}

void DailybonusMediator::onShow(const rt::Notification& note) {
  if (note.type == kAskState) return toQuest10214();
  if (note.type != kOpen) return;
  const auto panel = view();
  // Without a layout the call ends here; this note does not reach showLogic().
  if (!panel->hasInit()) return panel->window()->requestLayout(DailybonusWin::kLayout, DailybonusWin::kFolder);
  panel->showLogic();
}

void DailybonusMediator::onState(const rt::Notification& note) {
  const auto state = note.body.as<Msg30214>();
  if (!state) return;
  canReward = state->canReward();
  canMRankReward = state->canMRankReward();
  canVipReward = state->canVipReward();
  daynumLogin = state->dayNumLogin;
  refresh();
}

void DailybonusMediator::onClaimRequest(const rt::Notification& note) { toQuest10213(rt::toInt(note.body)); }

void DailybonusMediator::refresh() {
  // States outside -1 to 1 are not drawn, and the boxes stay as they were.
  if (canReward < kClaimed || canReward > kClaimable) return;
  view()->refreshData(canReward, static_cast<unsigned>(daynumLogin), canVipReward, XMLHelper::getRoleVIPlevel());
}

void DailybonusMediator::toQuest10213(int bonusType) {
  // Before any state has come there is no day to claim: the state is asked, whose push redraws the boxes.
  if (daynumLogin == kNoState) return toQuest10214();
  // Any type but 0 stands for the current login day: on day 3 the window's -1 is sent as 3, while
  // 0 stays 0 for the VIP gift.
  send(Msg10213::createMsg(bonusType != 0 ? daynumLogin : Msg10213::kVipGift));
}

void DailybonusMediator::toQuest10214() { send(Msg10214::createMsg(XMLHelper::getRoleID())); }

void DailybonusMediator::getInfo20213(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20213>(note);
  // A refused claim is not shown as done: the state is asked again and its push redraws the boxes.
  if (reply.result != Msg20213::kSuccess) return toQuest10214();
  ValtekDebug::log("领取每日奖励 20213返回");
  MainMenuManage::getInstance()->dailyBonus_flag = true;
  BonusResult::showBonusRtips(reply.bonusList);
  resetLock(reply.type);
}

void DailybonusMediator::resetLock(unsigned type) {
  // Type 0 is the VIP gift and any other the day's reward. A state that was not claimable is left
  // alone.
  if (type != 0 && canReward == kClaimable) canReward = kClaimed;
  if (type == 0 && canVipReward == kClaimable) canVipReward = kClaimed;
  // The hide note waits until neither reward is left: with the day claimed and the VIP gift still
  // at 1, nothing is sent.
  if (canReward != kClaimable && canVipReward != kClaimable)
    rt::sendNotification(newmainmenu::MenuNote::DAILY_BONUS_HIDE);
}

void DailybonusMediator::dispoze() {
  if (isWebBuild()) return;
  const auto panel = view();
  requestReset();
  panel->dropWindow();
}

}  // namespace kesra::dailybonus
