/*
 * Carries requests and replies between the server and one ranking's window. A show note asks for
 * the layout the first time, and once the window is built it asks for the ranks and tiers again
 * and shows it. Replies reach the window through updateFromBack, while its buttons come back
 * through deal. Replies that come before the window is built are dropped, so the first questions
 * go out by the window's call-back.
 */
#include "modules/chargerank/view/ChargeRankMediator.h"

#include <algorithm>

#include "data/model/MainType.h"
#include "data/model/rank/RankRecords.h"
#include "data/model/reward/BonusResult.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/message/MessageVO10150.h"
#include "modules/chargerank/model/ChargeRanking.h"
#include "modules/chargerank/view/ChargeRankPanel.h"
#include "modules/chargerank/view/ChargeRankWin.h"
#include "runtime/mvc/Facade.h"
#include "ui/utils/InfoText.h"

namespace kesra::chargerank {
namespace {

constexpr char kChatChangeWin[] = "ChatChangeWin";

}  // namespace

ChargeRankMediator::ChargeRankMediator(const ChargeRanking& kind, const rt::Ref<ChargeRankPanel>& panel)
    : Mediator(kind.mediatorName, panel), kind_(kind), panel_(panel) {
  // Both rankings' mediators hear the same show, hide and reply notes, so the handlers pick out
  // their own by module key, ranking id or tier range. The end note alone has a name for each
  // ranking.
  listen(MainType::SHOW, {this, &ChargeRankMediator::onShow});
  listen(MainType::HIDE, {this, &ChargeRankMediator::onHide});
  listen(kind.endNote, {this, [this](const rt::Notification&) { onEnd(); }});
  listen(SwapNoteStr::forMessage(Msg20153::kId), {this, &ChargeRankMediator::onRanks});
  listen("charge20150", {this, &ChargeRankMediator::onTiers});
  listen("charge20151", {this, &ChargeRankMediator::onClaimed});
}

ChargeRankMediator::ChargeRankMediator(const rt::Ref<ChargeRankPanel>& panel)
    : ChargeRankMediator(kFirstRanking, panel) {}

ChargeRankTwoMediator::ChargeRankTwoMediator(const rt::Ref<ChargeRankTwoPanel>& panel)
    : ChargeRankMediator(kSecondRanking, panel) {}

rt::Ref<ChargeRankWin> ChargeRankMediator::window() const { return panel_->chargeRankWin(); }

// Asking this makes the window if there is none yet, but does not ask for its layout.
bool ChargeRankMediator::built() const { return panel_->hasInit(); }

namespace {

/// The activity list of the tiers: the character only, without a group.
void askTiers() { wire::send(MessageVO10150::kId, 0, role()->roleID()); }

}  // namespace

void ChargeRankMediator::askAll() const {
  wire::send(Msg10153::createMsg(kind_.rankingID));
  askTiers();
}

void ChargeRankMediator::onShow(const rt::Notification& note) {
  if (note.type != kind_.moduleKey) return;
  rt::sendNotification(kChatChangeWin, {}, "min");
  if (built()) {
    askAll();
    return window()->showModel();
  }
  // A second show note while the layout is on its way must not ask for it again.
  if (std::exchange(layoutAsked_, true)) return;
  window()->setCallBack({this, [this](const rt::Value&) { askAll(); }});
  window()->requestLayout(kind_.layout, "chargerank");
  window()->presetBackFunc({this, &ChargeRankMediator::deal});
}

void ChargeRankMediator::onHide(const rt::Notification& note) {
  if (note.type == kind_.moduleKey && built()) window()->closeModel();
}

void ChargeRankMediator::onEnd() {
  if (built()) window()->closeModel();
}

void ChargeRankMediator::onRanks(const rt::Notification& note) {
  if (!built()) return;
  const auto reply = Msg20153::from(note.body.cast<MessageVO>());
  // A reply without rows leaves the list as it stands, and one for the other ranking is passed
  // over.
  if (reply->nums <= 0 || reply->acitivity != kind_.rankingID) return;
  window()->updateFromBack(1, rt::Value(rt::ValueList(reply->playArr.begin(), reply->playArr.end())));
}

void ChargeRankMediator::onTiers(const rt::Notification& note) {
  if (!built()) return;
  // Cleared before the reply is checked, so that a failed or empty one leaves no old tier to
  // claim.
  awardList.clear();
  awardActivityIdList.clear();
  const auto list = note.body.as<MessageVO20150>();
  if (!list || list->result != 0 || !list->activityGroupVO) return;
  for (const auto& activity : list->activityGroupVO->activityDataList) {
    if (activity->activityId < kind_.firstTier || activity->activityId > kind_.lastTier) continue;
    awardList.push_back(activity);
    if (activity->activityType == ClaimState::kClaimable) awardActivityIdList.push_back(activity->activityId);
  }
  // The reply's order is not relied on: with 118 and 115 claimable, deal must find 115 in front.
  std::ranges::sort(awardActivityIdList);
  if (!awardActivityIdList.empty()) window()->updateFromBack(2, rt::ValueList{1});
}

void ChargeRankMediator::onClaimed(const rt::Notification& note) {
  if (!built()) return;
  if (const auto claim = note.body.as<MessageVO20151>()) {
    // For the first ranking this takes 113 to 121, wider than the tiers that onTiers keeps, which
    // start at 114.
    const bool ours = claim->activityId >= kind_.firstClaim() && claim->activityId <= kind_.lastTier;
    if (ours && !claim->bonusResultList.empty()) {
      DisplayHelper::showInfoTxt("您获得了: ");
      for (const auto& reward : claim->bonusResultList) {
        DisplayHelper::showInfoTxt(BonusResult::readBonusResult(reward, role(), true));
      }
    }
  }
  // The claimed id is still in awardActivityIdList. Only a new tier list takes it out and lights
  // the button again if another tier is left.
  askTiers();
}

// Handles the window's two buttons. A refresh asks for the ranks alone, and a claim takes one tier
// at a time, so several reached tiers need several presses.
void ChargeRankMediator::deal(int action) {
  if (action == ChargeRankWin::kRefresh) return wire::send(Msg10153::createMsg(kind_.rankingID));
  if (action != ChargeRankWin::kClaim || awardActivityIdList.empty()) return;
  const auto claim = rt::make<MessageVO10151>();
  claim->activityId = awardActivityIdList.front();
  wire::send(claim);
}

}  // namespace kesra::chargerank
