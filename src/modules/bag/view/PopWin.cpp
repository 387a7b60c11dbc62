#include "modules/bag/view/PopWin.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/MyMap.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "modules/bag/view/BagEvent.h"
#include "runtime/display/Stage.h"
#include "ui/motion/LocalAndGlobal.h"

namespace kesra::bag {
namespace {

constexpr int kLongestCount = 3;

}  // namespace

void PopWin::init() {
  BaseWin::init();
  setVisible(false);
  inPut_ = widget<TextField>("inPut");
  inPut_->setRestrict("0-9");
  inPut_->setMaxChars(kLongestCount);
  inPut_->setAutoSize(rt::AutoSize::Center);
  inPut_->setType(rt::TextType::Input);
  inPut_->setSelectable(true);
  inPut_->setMouseEnabled(true);
  inPut_->parent()->setChildIndex(inPut_, inPut_->parent()->numChildren() - 1);
  trueBTN_ = widget<Button>("trueBTN");
  trueBTN_->on(rt::Click, {this, &PopWin::onConfirm});
  widget<Button>("maxBTN")->on(rt::Click, {this, &PopWin::onMax});
  widget<Button>("cancelBTN")->on(rt::Click, {this, &PopWin::close});
  widget<Button>("close")->on(rt::Click, {this, &PopWin::close});
  const auto root = stage();
  root->on(rt::Click, {this, &PopWin::onStageClick});
  root->on(rt::KeyDown, {this, &PopWin::onKey});
  root->on(rt::KeyUp, {this, &PopWin::onKey});
  role()->displayList->put("2301", trueBTN_);
  if (isTouchBuild()) LocalAndGlobal::center(panelContainer, {}, true);
}

void PopWin::dispose() {
  if (const auto root = stage()) root->offAll(this);
  BaseWin::dispose();
}

void PopWin::showPop(const rt::Ref<GoodDataVO>& goods) {
  goods_ = goods;
  setVisible(true);
  inPut_->setText(std::to_string(goods->maxNum));
  raise(BagEvent::kQuantityOpened);
}

int PopWin::typed() const { return rt::toInt(rt::Value(inPut_->text())); }

void PopWin::onMax() { inPut_->setText(std::to_string(goods_->maxNum)); }

void PopWin::onConfirm() {
  goods_->useGoodsNum = typed();
  raise(BagEvent::kUse);
  close();
}

void PopWin::close() {
  setVisible(false);
  raise(BagEvent::kQuantityClosed);
}

void PopWin::onKey() {
  if (visible() && typed() > goods_->maxNum) inPut_->setText(std::to_string(goods_->maxNum));
}

void PopWin::onStageClick(rt::PointerEvent& event) {
  if (!visible() || event.target() == inPut_) return;
  const int count = typed();
  if (count > goods_->maxNum) {
    inPut_->setText(std::to_string(goods_->maxNum));
  } else if (count < 10) {
    inPut_->setText(std::to_string(count == 0 ? 1 : count));
  }
}

void PopWin::raise(int action) {
  BagEvent event(action);
  event.useGoods = goods_;
  dispatch(event);
}

}  // namespace kesra::bag
