/*
 * Asks for a quantity and reports opening, use and closing as BagEvents that carry the stack given
 * to showPop().
 */
#include "modules/bag/view/PopWin.h"

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "engine/display/Button.h"
#include "modules/bag/view/BagEvent.h"

namespace kesra::bag {

void PopWin::init() {
  QuantityPopWin::init();
  role()->displayList->put("2301", trueBTN());
}

void PopWin::showPop(const rt::Ref<GoodDataVO>& goods) {
  goods_ = goods;
  setVisible(true);
  showCount(goods->maxNum);
  raise(BagEvent::kQuantityOpened);
}

void PopWin::onConfirm() {
  // Must be written before kUse is raised, because the event carries the number only through the
  // stack.
  goods_->useGoodsNum = typed();
  raise(BagEvent::kUse);
  close();
}

void PopWin::close() {
  setVisible(false);
  raise(BagEvent::kQuantityClosed);
}

void PopWin::raise(int action) {
  BagEvent event(action);
  event.useGoods = goods_;
  dispatch(event);
}

}  // namespace kesra::bag
