/*
 * Connects the character record, the server's messages and the window. What the window asks for
 * arrives through callbacks and leaves as messages; the replies come back as notifications, which
 * update the record or `canRankReward_` and then redraw the view. That flag is held here so that a
 * window shown later can be given the latest value.
 */
#include "modules/info/view/InfoMediator.h"

#include "data/model/daily/DailyBonusMessages.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "mdata/SwapNoteStr.h"
#include "modules/info/model/InfoMessages.h"
#include "modules/info/model/InfoNote.h"
#include "modules/info/view/InfoPannel.h"
#include "modules/info/view/InfoWin.h"
#include "modules/newmainmenu/model/MenuNote.h"

namespace kesra::info {
namespace {

constexpr char kLayout[] = "com.quorin.swc.Personal";
constexpr char kFolder[] = "personal";

void send(const rt::Ref<MessageVO>& message) { rt::sendNotification(InfoNote::SEND_DATA_SERVER, message); }

}  // namespace

InfoMediator::InfoMediator(std::string_view name, const rt::Ref<InfoPannel>& panel)
    : ViewMediator(name, panel), role_(role()) {
  using Self = InfoMediator;
  // This must come before the first `infoWin()` call, because the window takes its own copies of
  // two of these callbacks when it is made.
  panel->setCallbacks({.refresh = {this, &Self::refresh},
                       .claim = {this, &Self::claim},
                       .promote = {this, &Self::promote},
                       .askDailyState = {this, &Self::askDailyState},
                       .cleanUp = {this, &Self::cleanUp}});
  listen(InfoNote::OPEN, {this, [this] { onOpen(); }});
  listen(SwapNoteStr::forMessage(kPromotionReply), {this, &Self::onPromotion});
  listen(SwapNoteStr::forMessage(kSalaryReply), {this, &Self::onSalary});
  listen(SwapNoteStr::forMessage(kDailyState), {this, &Self::onDailyState});
  listen(SwapNoteStr::forMessage(kExploitPush), {this, &Self::onExploit});
  listen(InfoNote::CLAIM, {this, [this] { claim(); }});
}

void InfoMediator::onOpen() {
  const auto window = view()->infoWin();
  if (window->dic) return view()->showLogic();
  // Further opens while the layout is loading do nothing. The window shows itself at the end of
  // its `init()`, so no show is needed here.
  if (std::exchange(layoutAsked_, true)) return;
  window->requestLayout(kLayout, kFolder);
}

void InfoMediator::refresh() {
  view()->refreshData(role_);
  view()->RewardDailyLogic(canRankReward_);
}

void InfoMediator::claim() { send(Msg10207::createMsg()); }

// The request names the next rank, not the present one: at rank 3 it asks for 4.
void InfoMediator::promote() { send(Msg10206::createMsg(role_->militaryRank() + 1, role_->roleID())); }

void InfoMediator::askDailyState() { send(Msg10214::createMsg(role_->roleID())); }

void InfoMediator::cleanUp() { requestReset(); }

void InfoMediator::onPromotion(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20206>(note);
  if (reply.result != 0) return;
  role_->militaryRank = reply.roleMilitaryRank;
  role_->exploit = reply.exploit;
  // The record already has the new rank here, so the partners' update and the general power that
  // follow can work from it.
  for (const auto& partner : CompanionData::exItemBaseVOList()) {
    CompanionData::changeCompanionVO(partner->id, CompanionChange::MilitaryRank);
  }
  CompanionData::showGeneralPower();
  view()->refreshData(role_);
  if (reply.roleMilitaryRank < 1) {
    canRankReward_ = -1;
  } else {
    askDailyState();
  }
  // The daily state asked for above comes in a later reply, so the menu flag and the button work
  // with the value held now.
  MainMenuManage::getInstance()->designation_flag = canRankReward_ != 1;
  rt::sendNotification(newmainmenu::MenuNote::UPDATE_VIP_AWARD);
  view()->RewardDailyLogic(canRankReward_);
}

void InfoMediator::onSalary(const rt::Notification& note) {
  const auto reply = rt::make<Msg20207>();
  wire::read(wire::body(note), *reply);
  // Sent before the result is checked, so listeners hear of refused claims too.
  rt::sendNotification(Msg20207::NOTE, reply);
  if (reply->result != 0) return;
  askDailyState();
  BonusResult::showBonusRtips(reply->rewardList);
  view()->refreshData(role_);
  // Turns the button off at once instead of waiting for the new daily state.
  if (canRankReward_ == 1) canRankReward_ = -1;
  view()->RewardDailyLogic(canRankReward_);
}

void InfoMediator::onDailyState(const rt::Notification& note) {
  const auto state = rt::make<Msg30214>();
  wire::read(wire::body(note), *state);
  rt::sendNotification(Msg30214::NOTE, state);
  // The reference keeps the state alive after this call, together with the binding made on it.
  // Binding also runs the handler once, which brings the button up to date.
  dailyState_ = state;
  state->canMRankReward.bind({this, &InfoMediator::onRankRewardFlag});
}

void InfoMediator::onRankRewardFlag(const int& canMRankReward) {
  // Below rank 1 there is no salary to claim, whatever the server's flag says.
  canRankReward_ = role_->militaryRank() < 1 ? -1 : canMRankReward;
  view()->RewardDailyLogic(canRankReward_);
}

void InfoMediator::onExploit(const rt::Notification& note) {
  const auto push = wire::reply<Msg30227>(note);
  // No redraw is asked for here: the bounty text follows through the window's binding on
  // `exploit`.
  role_->exploit = push.exploit;
  role_->militaryRank = push.militaryRank;
}

}  // namespace kesra::info
