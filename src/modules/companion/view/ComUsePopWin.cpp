/*
 * Places a single menu button next to the picked item and, when it is clicked, offers that item
 * through a kOfferItem event. pop stores the item and the experience first, because the window may
 * still be building and the callback reads them from the fields.
 */
#include "modules/companion/view/ComUsePopWin.h"

#include "data/model/event/CompanionEvent.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "engine/display/Button.h"
#include "runtime/display/Stage.h"

namespace kesra::companion {

void ComUsePopWin::init() {
  BaseWin::init();
  setMode(true);
  setVisible(false);
  menuLKBTN_ = widget<Button>("menuLKBTN");
  menuLKBTN_->on(rt::Click, {this, &ComUsePopWin::onMenu});
  stage()->on(rt::Click, {this, &ComUsePopWin::onStageClick});
  role()->displayList->put("0114", menuLKBTN_);
}

void ComUsePopWin::dispose() {
  // The stage is not this window's own and holds one of its listeners, so that is removed while
  // the stage can still be reached.
  if (const auto root = stage()) root->offAll(this);
  BaseWin::dispose();
}

void ComUsePopWin::pop(const rt::Ref<GoodDataVO>& goods, int personExp) {
  goodsObj_ = goods;
  personExp_ = personExp;
  showOnceBuilt({this, [this] {
                   setWinPos({goodsObj_->x + kBesideTheItem, static_cast<double>(goodsObj_->y)});
                   setVisible(true);
                 }});
}

void ComUsePopWin::onMenu() {
  if (!goodsObj_) return;
  CompanionEvent event;
  event.actionType = CompanionEvent::kOfferItem;
  event.useGoods = goodsObj_;
  event.personExp = personExp_;
  dispatch(event);
}

// The stage hears the menu's own click after the menu, so the menu acts first and then hides.
void ComUsePopWin::onStageClick() {
  if (isShowing()) setVisible(false);
}

}  // namespace kesra::companion
