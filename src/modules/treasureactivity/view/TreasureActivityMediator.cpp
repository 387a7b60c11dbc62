/*
 * Links the event's window to the server and the role's data. A show notification loads the layout
 * once and then opens the window; the window's buttons call back into send, which turns a request
 * id into a message. Each reply is written into the role first, and the window then redraws itself
 * from the role, so that order must stay.
 */
#include "modules/treasureactivity/view/TreasureActivityMediator.h"

#include "data/model/MainType.h"
#include "mdata/SwapNoteStr.h"
#include "modules/treasureactivity/model/TreasureMessages.h"
#include "modules/treasureactivity/view/TreasureActivityWin.h"
#include "ui/utils/InfoText.h"

namespace kesra::treasureactivity {

TreasureActivityMediator::TreasureActivityMediator(const rt::Ref<TreasureActivityPanel>& panel)
    : Mediator(NAME, panel) {
  listen(MainType::SHOW, {this, &TreasureActivityMediator::onShow});
  listen(MainType::HIDE, {this, &TreasureActivityMediator::onHide});
  listen(SwapNoteStr::forMessage(Msg20360::kId), {this, &TreasureActivityMediator::onPurchase});
  listen(SwapNoteStr::forMessage(Msg20361::kId), {this, &TreasureActivityMediator::onClaim});
  listen(SwapNoteStr::forMessage(Msg20289::kId), {this, &TreasureActivityMediator::onCounter});
}

void TreasureActivityMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::ZHENBAO) return;
  const auto window = view()->treasureWin();
  // With the layout already there the window opens at once; otherwise opening waits for onBuilt.
  if (window->dic) return view()->showModel();
  // A second show while the layout is on its way asks for no second one.
  if (std::exchange(layoutAsked_, true)) return;
  // Set before the request, so a layout that comes at once still finds its callback.
  window->setCallBack({this, &TreasureActivityMediator::onBuilt});
  window->requestLayout(TreasureActivityWin::kLayout, "zhenbao");
}

void TreasureActivityMediator::onBuilt(const rt::Value&) {
  layoutAsked_ = false;
  const auto window = view()->treasureWin();
  // The window holds no sender until this point, and its buttons send nothing without one, so it
  // is set before the window is shown.
  window->setBack({this, &TreasureActivityMediator::send});
  window->showModel();
}

void TreasureActivityMediator::onHide(const rt::Notification& note) {
  if (note.type == MainType::ZHENBAO) view()->treasureWin()->closeModel();
}

// The value matters only to a claim, where it is the box number from 1; a purchase ignores it.
void TreasureActivityMediator::send(int request, int value) {
  if (request == Msg10360::kId) wire::send(Msg10360::createMsg());
  if (request == Msg10361::kId) wire::send(Msg10361::createMsg(value));
}

void TreasureActivityMediator::onPurchase(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20360>(note);
  reply.apply();
  if (const std::string tips = reply.getTips(); !tips.empty()) DisplayHelper::showInfoTxt(tips);
  if (reply.result == 0) view()->treasureWin()->upFromServer();
}

void TreasureActivityMediator::onClaim(const rt::Notification& note) {
  const auto reply = wire::reply<Msg20361>(note);
  reply.apply();
  if (const std::string tips = reply.getTips(); !tips.empty()) DisplayHelper::showInfoTxt(tips);
  if (reply.result == 0) view()->treasureWin()->upFromServer();
}

void TreasureActivityMediator::onCounter(const rt::Notification& note) {
  // Redraws only when apply says that the counter was this event's.
  if (wire::reply<Msg20289>(note).apply()) view()->treasureWin()->upFromServer();
}

}  // namespace kesra::treasureactivity
