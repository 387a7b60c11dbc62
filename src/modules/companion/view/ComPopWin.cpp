#include "modules/companion/view/ComPopWin.h"

#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/event/CompanionEvent.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "runtime/display/Stage.h"
#include "ui/motion/LocalAndGlobal.h"

namespace kesra::companion {
namespace {

constexpr int kLongestCount = 3;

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
  BaseWin::init();
  setMode(true);
  setVisible(false);
  inPut_ = widget<TextField>("inPut");
  inPut_->setRestrict("0-9");
  inPut_->setMaxChars(kLongestCount);
  inPut_->setAutoSize(rt::AutoSize::Center);
  inPut_->setType(rt::TextType::Input);
  inPut_->setSelectable(true);
  inPut_->setMouseEnabled(true);
  inPut_->parent()->setChildIndex(inPut_, inPut_->parent()->numChildren() - 1);
  const auto confirm = widget<Button>("trueBTN");
  confirm->on(rt::Click, {this, &ComPopWin::onConfirm});
  widget<Button>("maxBTN")->on(rt::Click, {this, &ComPopWin::onMax});
  widget<Button>("cancelBTN")->on(rt::Click, {this, [this] { setVisible(false); }});
  widget<Button>("close")->on(rt::Click, {this, [this] { setVisible(false); }});
  const auto root = stage();
  root->on(rt::Click, {this, &ComPopWin::onStageClick});
  root->on(rt::KeyDown, {this, &ComPopWin::onKey});
  root->on(rt::KeyUp, {this, &ComPopWin::onKey});
  role()->displayList->put("0115", confirm);
  if (isTouchBuild()) LocalAndGlobal::center(panelContainer, {}, true);
}

void ComPopWin::dispose() {
  if (const auto root = stage()) root->offAll(this);
  BaseWin::dispose();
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

void ComPopWin::showPop(const rt::Ref<GoodDataVO>& goods, int personExp) {
  goodsObj_ = goods;
  personExp_ = personExp;
  setVisible(true);
  if (const int count = useNumber(*goods, personExp); count >= 0) inPut_->setText(std::to_string(count));
}

int ComPopWin::typed() const { return rt::toInt(rt::Value(inPut_->text())); }

void ComPopWin::onMax() { inPut_->setText(std::to_string(goodsObj_->maxNum)); }

void ComPopWin::onConfirm() {
  goodsObj_->useGoodsNum = typed();
  CompanionEvent event;
  event.actionType = CompanionEvent::kUseItem;
  event.useGoods = goodsObj_;
  dispatch(event);
  setVisible(false);
}

void ComPopWin::onKey() {
  if (visible() && typed() > goodsObj_->maxNum) inPut_->setText(std::to_string(goodsObj_->maxNum));
}

void ComPopWin::onStageClick(rt::PointerEvent& event) {
  if (!visible() || event.target() == inPut_) return;
  const int count = typed();
  if (count > goodsObj_->maxNum) {
    inPut_->setText(std::to_string(goodsObj_->maxNum));
  } else if (count < 10) {
    inPut_->setText(std::to_string(count == 0 ? 1 : count));
  }
}

}  // namespace kesra::companion
