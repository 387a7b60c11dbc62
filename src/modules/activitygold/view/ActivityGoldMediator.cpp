/*
 * Drives the gold draw window from notifications. The first show creates the window and requests
 * its layout; once that is ready, the draw handler is set and the prize list requested. Later
 * shows only request the list again. The other handlers do nothing until the layout has loaded.
 */
#include "modules/activitygold/view/ActivityGoldMediator.h"

#include "data/model/MainType.h"
#include "mdata/WireMessage.h"

namespace kesra::activitygold {

// Creates the window on first use and keeps it, so callers always get the same child of the panel.
const rt::Ref<ActivityGoldWin>& ActivityGoldPanel::activityGoldWin() {
  if (!window_) {
    window_ = rt::make<ActivityGoldWin>();
    addChild(window_);
  }
  return window_;
}

ActivityGoldMediator::ActivityGoldMediator(const rt::Ref<ActivityGoldPanel>& panel) : Mediator(NAME, panel) {
  listen(MainType::SHOW, {this, &ActivityGoldMediator::onShow});
  listen(MainType::HIDE, {this, &ActivityGoldMediator::onHide});
  listen(ErnieNote::SHOW_GOLD_WIN, {this, &ActivityGoldMediator::onOpen});
  listen(ErnieNote::GOLD_MESSAGE_BACK, {this, &ActivityGoldMediator::onBack});
  listen(ErnieNote::GOLD_MESSAGE_REFUSED, {this, &ActivityGoldMediator::onRefused});
}

void ActivityGoldMediator::onShow(const rt::Notification& note) {
  if (note.type != MainType::ACTIVITY_GOLD) return;
  const auto window = view()->activityGoldWin();
  if (view()->loadWinTF()) return wire::send(rt::make<Msg10297ErnieListMessageVO>(ErnieNote::kGoldActivity));
  // A second show while the layout is on its way asks for no second one.
  if (std::exchange(layoutAsked_, true)) return;
  // The callback is set before the request, so it is in place however soon the layout arrives.
  window->setCallBack({this, &ActivityGoldMediator::onReady});
  window->requestLayout(ActivityGoldWin::kLayout);
}

// Runs when the layout is ready. The draw handler goes in before the list is requested, and it
// sends a draw request for kDraw alone, ignoring other actions.
void ActivityGoldMediator::onReady(const rt::Value&) {
  layoutAsked_ = false;
  view()->activityGoldWin()->setDraw({this, [](const ActivityGoldEvent& action) {
                                        if (action.actionType == ActivityGoldEvent::kDraw) {
                                          wire::send(rt::make<Msg10298ErnieMessageVO>(ErnieNote::kGoldActivity));
                                        }
                                      }});
  wire::send(rt::make<Msg10297ErnieListMessageVO>(ErnieNote::kGoldActivity));
}

// A hide that comes while the layout is loading has no effect: it neither cancels the load nor
// stops onReady from requesting the list.
void ActivityGoldMediator::onHide(const rt::Notification& note) {
  if (note.type == MainType::ACTIVITY_GOLD && view()->loadWinTF()) view()->closeModule();
}

void ActivityGoldMediator::onOpen(const rt::Notification& note) {
  if (view()->loadWinTF()) view()->showModule(rt::toInt(note.body));
}

void ActivityGoldMediator::onBack(const rt::Notification& note) {
  if (view()->loadWinTF()) view()->startMc(note.body.as<Msg20298>());
}

void ActivityGoldMediator::onRefused(const rt::Notification&) {
  if (view()->loadWinTF()) view()->activityGoldWin()->giveBack();
}

}  // namespace kesra::activitygold
