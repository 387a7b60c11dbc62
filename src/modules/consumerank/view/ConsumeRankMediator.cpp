/*
 * Turns "show" and "hide" into calls on the ranking's panel, sends the window's requests for a
 * list to the server and hands the replies back. The first "show" only asks for the layout, and
 * onStartUp() opens the window once that is built; later ones open it directly. moduleType carries
 * the chosen variant from "show" to the start-up and to the check of each reply.
 */
#include "modules/consumerank/view/ConsumeRankMediator.h"

#include <algorithm>

#include "data/model/MainType.h"
#include "data/model/rank/RankRecords.h"
#include "mdata/SwapNoteStr.h"
#include "modules/consumerank/model/ConsumeRankProxy.h"
#include "modules/consumerank/view/ConsumeRankEvent.h"
#include "modules/consumerank/view/ConsumeRankPanel.h"
#include "modules/consumerank/view/ConsumeRankWin.h"
#include "ui/utils/InfoText.h"

namespace kesra::consumerank {
namespace {

// The position is the variant and also the index into kVariantActivities, so both must keep the
// same order: CONSUME_RANK_1 is variant 1, with the activities 211 and 212.
constexpr const char* kVariantKeys[] = {MainType::CONSUME_RANK, MainType::CONSUME_RANK_1, MainType::CONSUME_RANK_2};

}  // namespace

ConsumeRankMediator::ConsumeRankMediator(const rt::Ref<ConsumeRankPanel>& panel)
    : Mediator(NAME, panel), panel_(panel) {
  listen(MainType::SHOW, {this, &ConsumeRankMediator::onShow});
  listen(MainType::HIDE, {this, &ConsumeRankMediator::onHide});
  listen(SwapNoteStr::forMessage(Msg20153::kId), {this, &ConsumeRankMediator::onRanks});
}

void ConsumeRankMediator::onShow(const rt::Notification& note) {
  const auto found = std::ranges::find(kVariantKeys, note.type);
  if (found == std::end(kVariantKeys)) return;
  moduleType = static_cast<int>(found - std::begin(kVariantKeys));
  if (panel_->loadWinTF()) return panel_->showModel(moduleType);
  // A second "show" while the layout is loading changes only moduleType, so the start-up opens the
  // variant asked for last.
  if (std::exchange(layoutAsked_, true)) return;
  const auto window = panel_->consumeRankWin();
  window->setCallBack({this, [this](const rt::Value&) { onStartUp(); }});
  window->requestLayout(ConsumeRankWin::kLayout);
}

void ConsumeRankMediator::onStartUp() {
  // Subscribed before showModel(), which dispatches this event as it opens; the other way round
  // the first request for a list would go unheard.
  panel_->consumeRankWin()->on(ConsumeRankEvent::CONSUME_RANK_EVENT, {this, &ConsumeRankMediator::onEvent});
  panel_->showModel(moduleType);
}

void ConsumeRankMediator::onHide(const rt::Notification& note) {
  if (note.type == MainType::CONSUME_RANK && panel_->loadWinTF()) panel_->closeModule();
}

void ConsumeRankMediator::onRanks(const rt::Notification& note) {
  if (!panel_->loadWinTF()) return;
  const auto reply = Msg20153::from(note.body.cast<MessageVO>());
  const auto window = panel_->consumeRankWin();
  if (reply->result != 0) {
    DisplayHelper::showInfoTxt("排行榜错误");
    // Left to us: a failed list must not leave the window deaf to clicks.
    window->setMouseChildren(true);
    return;
  }
  const auto& ours = kVariantActivities.at(static_cast<std::size_t>(moduleType));
  // A list of another variant's activity is dropped: while moduleType is 0, a reply for 219 never
  // reaches the window.
  if (std::ranges::count(ours, reply->acitivity) == 0) return;
  window->updataRank(reply);
}

void ConsumeRankMediator::onEvent(ConsumeRankEvent& event) {
  if (event.actionType == ConsumeRankEvent::kAskRanking) wire::send(Msg10153::createMsg(event.activityID));
}

}  // namespace kesra::consumerank
