#include "modules/bag/view/UsePopWin.h"

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "engine/display/Button.h"
#include "modules/bag/view/BagEvent.h"

namespace kesra::bag {
namespace {

constexpr double kBesideTheItem = 110;

/// The action of the menu for each `Bag_Use`.
int actionOf(int useBagType) {
  switch (useBagType) {
    case 1:
      return BagEvent::kShowQuantity;
    case 2:
      return BagEvent::kToShells;
    case 3:
      return BagEvent::kToShip;
    case 4:
      return BagEvent::kToRevealer;
    case 5:
      return BagEvent::kToCompanion;
    case 6:
      return BagEvent::kToTreasure;
    default:
      return 0;
  }
}

}  // namespace

void UsePopWin::init() {
  BaseWin::init();
  menuLKBTN_ = widget<Button>("menuLKBTN");
  menuLKBTN_->on(rt::Click, {this, &UsePopWin::onMenu});
  setVisible(false);
}

// The bag shows as soon as its own window is built, and a stack may be picked before the menu's layout has come.
void UsePopWin::pop(const rt::Ref<GoodDataVO>& goods) {
  goods_ = goods;
  showOnceBuilt({this, [this] {
                   setWinPos({goods_->x + kBesideTheItem, static_cast<double>(goods_->y)});
                   setVisible(true);
                   role()->displayList->put("2201", menuLKBTN_);
                 }});
}

void UsePopWin::onMenu() {
  if (!goods_) return;
  const int action = actionOf(goods_->useBagType);
  if (action == 0) return;
  BagEvent event(action);
  event.useGoods = goods_;
  dispatch(event);
}

}  // namespace kesra::bag
