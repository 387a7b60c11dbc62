/*
 * Ties the VIP board's window to the application's notes. A show note of type openVIP toggles a
 * built board, or asks for the layout first; the window's init then ends in showLogic by itself.
 * Opening the board calls back into checkReward, and the state that arrives as Msg30214 is handed
 * to the window. A Msg20295 answer lists its rewards, brings up the board and updates the role.
 */
#include "modules/vipboard/view/VipBoardMediator.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/MainType.h"
#include "data/model/activity/ActivityMessages.h"
#include "data/model/daily/DailyBonusMessages.h"
#include "data/model/reward/BonusType.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/message/MessageVO10150.h"
#include "modules/vipboard/controller/VipBoardCommand.h"
#include "modules/vipboard/model/VipBoardProxy.h"
#include "modules/vipboard/view/VipBoardWin.h"
#include "runtime/mvc/Facade.h"
#include "ui/overlay/TextBoxWnd2.h"
#include "ui/utils/InfoText.h"

namespace kesra::vipboard {
namespace {

constexpr char kOpenVip[] = "openVIP";
constexpr char kClaimDaily[] = "msg10213";
constexpr char kUpdateGiftButton[] = "updateVIPAwardBtn";
/// VIP points are applied but not listed.
constexpr int kVipPointsReward = 18;

}  // namespace

VipBoardMediator::VipBoardMediator(std::string_view name, const rt::Ref<VipBoardPanel>& panel)
    : ViewMediator(name, panel) {
  listen(MainType::SHOW, {this, &VipBoardMediator::onShow});
  listen(Msg30214::NOTE, {this, &VipBoardMediator::onDailyState});
  listen(SwapNoteStr::forMessage(Msg20295::kId), {this, &VipBoardMediator::onGiftClaimed});
  panel->presetFetchReward({this, &VipBoardMediator::fetchReward});
  panel->presetCheckReward({this, &VipBoardMediator::checkReward});
  panel->presetIOSclean({this, &VipBoardMediator::clean});
}

void VipBoardMediator::askLayout() {
  // The flag stays set until onBuilt, so further show notes during the load do not request the
  // layout twice.
  if (std::exchange(layoutAsked_, true)) return;
  const auto window = view()->vipBoardWin();
  window->requestLayout(VipBoardWin::kLayout, "vipwin", {this, &VipBoardMediator::onBuilt});
}

void VipBoardMediator::onBuilt() { layoutAsked_ = false; }

void VipBoardMediator::onShow(const rt::Notification& note) {
  if (note.type != kOpenVip) return;
  view()->hasInit() ? view()->showLogic() : askLayout();
}

void VipBoardMediator::onDailyState(const rt::Notification& note) {
  if (const auto state = note.body.as<Msg30214>()) view()->callCanVIPreward(state->canVipReward());
}

void VipBoardMediator::onGiftClaimed(const rt::Notification& note) {
  DataStream& body = wire::body(note);
  if (body.bytesAvailable() == 0) return;
  Msg20295 reply;
  wire::read(body, reply);
  if (reply.result != 0) return void(DisplayHelper::showInfoTxt("条件不足"));
  std::vector<std::string> texts;
  for (const auto& reward : reply.rewards) {
    // The reward is read before the filter, so VIP points still go through readBonusResult
    // although their text is dropped.
    const std::string text = BonusResult::readBonusResult(reward, role(), true);
    if (reward->bonusType != kVipPointsReward) texts.push_back(text);
  }
  if (!texts.empty() && !texts.front().empty()) TextBoxWnd2::instance()->displayText(texts);
  view()->hasInit() ? view()->showVipBoardWin() : askLayout();
  // Both role fields are stored before the button note goes out, so its listeners find the new
  // values.
  role()->firstVipIntervalTime = reply.awardTime;
  role()->vipDayInterval = reply.lastDay;
  rt::sendNotification(kUpdateGiftButton);
  rt::sendNotification(ACTIVITY_SEND_MESSAGE, rt::make<MessageVO10150>());
}

void VipBoardMediator::fetchReward() { rt::sendNotification(kClaimDaily, 0); }

void VipBoardMediator::checkReward() {
  rt::sendNotification(VipBoardCommand::SERVER_DATA, Msg10214::createMsg(role()->roleID()));
}

void VipBoardMediator::clean() {
  // The web build keeps its window, so the next openVIP note finds it built and goes straight to
  // showLogic.
  if (isWebBuild()) return;
  // The touch builds build the board afresh at its next opening.
  view()->vipBoardWin()->dispose();
  requestReset();
}

}  // namespace kesra::vipboard
