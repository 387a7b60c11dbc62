#include "modules/companion/view/ComPopWin.h"

#include <cmath>
#include <string>

#include "data/model/event/CompanionEvent.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"

namespace kesra::companion {
namespace {

/// The whole number after the first ":" of the item's reward text.
int experiencePerItem(int itemID) {
  const rt::Value row = XMLHelper::findData("ItemSystem_Item", itemID);
  if (row.isNone()) return 0;
  const std::string reward = rt::toText(row["Bouns"]);
  const auto colon = reward.find(':');
  return colon == std::string::npos ? 0 : rt::toInt(rt::Value(reward.substr(colon + 1)));
}

}  // namespace

void ComPopWin::init() {
  QuantityPopWin::init();
  setMode(true);
  role()->displayList->put("0115", trueBTN());
}

int ComPopWin::useNumber(const GoodDataVO& goods, int personExp) {
  const int perItem = experiencePerItem(goods.itemID);
  const int level = role()->level();
  auto target = XMLHelper::findRow<UpgradeExpVO>(level + 1);
  if (!target) target = XMLHelper::findRow<UpgradeExpVO>(level);
  if (!target) return -1;
  const double wanted = target->Exp;
  if (double(goods.maxNum) * perItem + personExp < wanted) return goods.maxNum;
  // Already there, or an item that gives nothing: one item is the least that can be used.
  if (personExp >= wanted || perItem <= 0) return 1;
  return static_cast<int>(std::ceil((wanted - personExp) / perItem));
}

// The roster shows as soon as its own window is built, and an item may be picked before the popup's layout has come.
void ComPopWin::showPop(const rt::Ref<GoodDataVO>& goods, int personExp) {
  goods_ = goods;
  personExp_ = personExp;
  showOnceBuilt({this, [this] {
                   setVisible(true);
                   if (const int count = useNumber(*goods_, personExp_); count >= 0) showCount(count);
                 }});
}

void ComPopWin::onConfirm() {
  goods_->useGoodsNum = typed();
  CompanionEvent event;
  event.actionType = CompanionEvent::kUseItem;
  event.useGoods = goods_;
  dispatch(event);
  setVisible(false);
}

}  // namespace kesra::companion
