/*
 * Forwards the mediator's calls to the hunt window and turns the window's action events into the
 * preset callbacks. The forwarding methods go through revealerWin(), which makes the window if
 * there is none. Payloads are checked on the way up, so the mediator gets whole, positive draw
 * counts.
 */
#include "modules/revealer/view/RevealerPanel.h"

#include <cmath>

#include "modules/revealer/view/RevealerEvent.h"
#include "modules/revealer/view/RevealerWin.h"
#include "runtime/core/Error.h"

namespace kesra::revealer {

const rt::Ref<RevealerWin>& RevealerPanel::revealerWin() {
  if (!window_) {
    window_ = rt::make<RevealerWin>();
    // Once the window has been initialised this opens it, so the show that asked for the layout
    // needs no second call.
    window_->setCallBack({this, [this](const rt::Value&) { showLogic(); }});
    window_->on(RevealerEvent::ACTION, {this, &RevealerPanel::onAction});
    addChild(window_);
  }
  return window_;
}

void RevealerPanel::dropWin() {
  // Tests the member itself, as revealerWin() would make a window only to drop it.
  if (!window_) return;
  window_->off(RevealerEvent::ACTION, {this, &RevealerPanel::onAction});
  window_->removeFromParent();
  window_ = nullptr;
}

void RevealerPanel::onAction(RevealerEvent& event) {
  switch (event.actionType) {
    case RevealerEvent::kTopTen:
      if (topTen_) topTen_();
      return;
    case RevealerEvent::kDraw: {
      const double count = rt::toNumber(event.data);
      // A count of 10 passes as 10, whereas 2.5, -1 and NaN become 0 and are ignored.
      const int draws = count >= 0 && count == std::floor(count) ? rt::toInt(count) : 0;
      if (draws != 0 && draw_) draw_(draws);
      return;
    }
    case RevealerEvent::kCounters: {
      const int type = rt::toInt(event.data["type"]);
      // Type 0 asks for nothing, and an action whose callback is not set is passed over silently.
      if (type != 0 && counters_) counters_(type, rt::toInt(event.data["body"]));
      return;
    }
    case RevealerEvent::kBroadcast: {
      const int type = rt::toInt(event.data["type"]);
      // Texts of other types than 5 and 6 are not broadcast.
      if ((type == 5 || type == 6) && broadcast_) broadcast_(rt::toText(event.data["txt"]));
      return;
    }
    default:
      throw rt::Error("探宝__发现错误");
  }
}

void RevealerPanel::presetCloseFn(rt::Callback<> close) { revealerWin()->presetCancle(std::move(close)); }
void RevealerPanel::presetIOSclean(rt::Callback<> clean) { revealerWin()->presetIOSclean(std::move(clean)); }
void RevealerPanel::showLogic() { revealerWin()->showLogic(); }
// Even this query makes the window when there is none.
bool RevealerPanel::haseInit() { return revealerWin()->isInit(); }
void RevealerPanel::analysis20243(const Msg20243& reply) { revealerWin()->analysis20243(reply); }
void RevealerPanel::analysis20249(const Msg20249& reply) { revealerWin()->analysis20249(reply); }
void RevealerPanel::analysis30221(const Msg30221& push, int msgType) { revealerWin()->analysis30221(push, msgType); }
void RevealerPanel::cost(const Msg20241& reply) { revealerWin()->cost(reply); }
void RevealerPanel::playMovie(int count) { revealerWin()->playMovie(count); }
void RevealerPanel::stopMovie() { revealerWin()->stopMovie(); }
void RevealerPanel::getResvoBack(const rt::Ref<ResVO>& loaded) { revealerWin()->getResvoBack(loaded); }
void RevealerPanel::getRevealerItemsResvoBack(const rt::Ref<ResVO>& loaded) {
  revealerWin()->getRevealerItemsResvoBack(loaded);
}

}  // namespace kesra::revealer
