/*
 * Requests the layout of both tip windows on registration, then turns each TipsEvent of the main
 * window into showing or hiding the comparison tip.
 */
#include "ui/tips/TipsMediator.h"

#include "ui/tips/BagTipsPanel.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/SecondTip.h"
#include "ui/tips/TipsEvent.h"

namespace kesra {

TipsMediator::TipsMediator(const rt::Ref<BagTipsPanel>& panel) : rt::Mediator(NAME, panel), panel_(panel) {}

void TipsMediator::onRegister() {
  const rt::Ref<TipWindow> windows[] = {panel_->bagTipsWin(), panel_->secondTip()};
  for (const auto& window : windows) window->requestLayout(TipWindow::kLayout, TipWindow::kModuleKey);
  panel_->bagTipsWin()->on(TipsEvent::TIPS_ACTION_EVENT, {this, &TipsMediator::onAction});
}

void TipsMediator::onAction(TipsEvent& event) {
  if (event.actionType == TipsEvent::kShowComparison) {
    // The width is read when the event arrives, so the main tip's background must have its new
    // size before the event is sent.
    panel_->secondTip()->showTip(event.goods, event.pt, panel_->bagTipsWin()->tipWidth());
  } else {
    panel_->secondTip()->unShowTip();
  }
}

}  // namespace kesra
