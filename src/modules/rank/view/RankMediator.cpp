/*
 * Passes application notifications, server replies and the ranking window's own events between the
 * parts concerned. The first SHOW for the rank type requests the layout, later ones go straight to
 * the panel, and opening only asks for a list: the window appears when onRanks hands it the reply.
 * A view event closes the window and leads on, to the ship by way of a further server request that
 * onShip answers.
 */
#include "modules/rank/view/RankMediator.h"

#include "data/model/MainType.h"
#include "data/model/rank/RankRecords.h"
#include "mdata/SwapNoteStr.h"
#include "mdata/message/Msg20349.h"
#include "modules/rank/view/RankEvent.h"
#include "modules/rank/view/RankPanel.h"
#include "modules/rank/view/RankWin.h"
#include "runtime/mvc/Facade.h"
#include "ui/utils/InfoText.h"

namespace kesra::rank {
namespace {

constexpr char kCompanion[] = "companion";
constexpr char kLockOtherTreasure[] = "LockOtherTreasure";
constexpr char kShipPanelShow[] = "ShipPanelShow";
constexpr char kOpenRank[] = "OpenRank";

}  // namespace

RankMediator::RankMediator(const rt::Ref<RankPanel>& panel) : Mediator(NAME, panel), panel_(panel) {
  listen(MainType::SHOW, {this, &RankMediator::onShow});
  listen(MainType::HIDE, {this, &RankMediator::onHide});
  listen(kOpenRank, {this, [this](const rt::Notification&) { onOpenRank(); }});
  listen(SwapNoteStr::forMessage(Msg20153::kId), {this, &RankMediator::onRanks});
  listen(SwapNoteStr::forMessage(Msg20349::MSG_ID), {this, &RankMediator::onShip});
}

rt::Ref<RankWin> RankMediator::window() const { return panel_->rankWin(); }

rt::Value RankMediator::firstRow() {
  const auto rows = RankWin::shownLists();
  return rows.empty() ? rt::Value() : rows.front();
}

void RankMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::RANK) return;
  if (panel_->loadWinTF()) return panel_->showModule(firstRow());
  // A further SHOW while the layout is still loading stops here, so only one request goes out and
  // the callback is set once.
  if (std::exchange(layoutAsked_, true)) return;
  window()->setCallBack({this, [this](const rt::Value&) { onStartUp(); }});
  window()->requestLayout(RankWin::kLayout);
}

void RankMediator::onStartUp() {
  // The listener has to be in place before showModule, whose list request reaches the server only
  // through this event.
  window()->on(RankEvent::RANK_EVENT, {this, &RankMediator::onRankEvent});
  panel_->showModule(firstRow());
}

void RankMediator::onHide(const rt::Notification& note) {
  if (note.type == MainType::RANK) panel_->closeModule(-1);
}

void RankMediator::onOpenRank() {
  if (panel_->loadWinTF()) window()->reopen();
}

void RankMediator::onRanks(const rt::Notification& note) {
  if (!panel_->loadWinTF()) return;
  window()->updataRank(Msg20153::from(note.body.cast<MessageVO>()));
}

void RankMediator::onShip(const rt::Notification& note) {
  auto reply = rt::make<Msg20349>();
  wire::read(wire::body(note), *reply);
  if (reply->result != 0) return void(DisplayHelper::showInfoTxt("查看海贼船信息失败"));
  rt::sendNotification(kShipPanelShow, reply);
}

void RankMediator::onRankEvent(RankEvent& event) {
  const rt::ValueMap& object = event.secondObj;
  if (event.actionType == RankEvent::kAskList) {
    return wire::send(Msg10153::createMsg(rt::toNumber(object.get("type")), rt::toInt(object.get("day"))));
  }
  // bigLabel is the list on view, which closeModel keeps so that OpenRank can return to it. A list
  // request has already returned above and leaves the window open.
  panel_->closeModule(rt::toInt(object.get("bigLabel")));
  if (event.actionType == RankEvent::kViewPartners) {
    rt::sendNotification(MainType::SHOW, object, kCompanion);
  } else if (event.actionType == RankEvent::kViewShip) {
    // Nothing opens yet: onShip forwards the reply once it arrives.
    wire::send(Msg20349::kRequest, 0, rt::toInt(object.get("id")));
  } else if (event.actionType == RankEvent::kViewTreasures) {
    rt::sendNotification(kLockOtherTreasure, object);
  }
}

}  // namespace kesra::rank
