/*
 * Makes the dialog's window together with the panel, so the mediator's constructor can already
 * subscribe to it.
 */
#include "modules/consume/view/ConsumePanel.h"

#include "modules/consume/view/ConsumeWin.h"

namespace kesra::consume {

void ConsumePanel::onMade() {
  Sprite::onMade();
  consumeWin_ = rt::make<ConsumeWin>();
  addChild(consumeWin_);
}

}  // namespace kesra::consume
