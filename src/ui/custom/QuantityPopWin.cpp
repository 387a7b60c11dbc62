/*
 * Keeps the number typed into a pop-up within the stack held in goods_. init wires the widgets and
 * listens on the stage; key events then enforce the upper limit during typing, and a click outside
 * the input also lifts an empty or zero count to 1. What confirming does is left to the derived
 * class.
 */
#include "ui/custom/QuantityPopWin.h"

#include <string>

#include "data/model/ClientConfigVO.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextFormat.h"
#include "ui/motion/LocalAndGlobal.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra {
namespace {

constexpr int kLongestCount = 3;

}  // namespace

void QuantityPopWin::init() {
  BaseWin::init();
  setVisible(false);
  inPut_ = widget<TextField>("inPut");
  inPut_->setRestrict("0-9");
  inPut_->setMaxChars(kLongestCount);
  // The count stands in the middle of a box as wide as its field, so that a press anywhere on the field reaches it.
  rt::TextFormat centred = inPut_->defaultTextFormat();
  centred.align = rt::TextAlign::Center;
  inPut_->setDefaultTextFormat(centred);
  inPut_->setTextFormat({.align = rt::TextAlign::Center});
  inPut_->setType(rt::TextType::Input);
  inPut_->setSelectable(true);
  inPut_->setMouseEnabled(true);
  DisplayHelper::replaceOnTap(inPut_);
  inPut_->parent()->setChildIndex(inPut_, inPut_->parent()->numChildren() - 1);
  trueBTN_ = widget<Button>("trueBTN");
  trueBTN_->on(rt::Click, {this, &QuantityPopWin::onConfirm});
  widget<Button>("maxBTN")->on(rt::Click, {this, &QuantityPopWin::onMax});
  widget<Button>("cancelBTN")->on(rt::Click, {this, &QuantityPopWin::close});
  widget<Button>("close")->on(rt::Click, {this, &QuantityPopWin::close});
  const auto root = stage();
  root->on(rt::Click, {this, &QuantityPopWin::onStageClick});
  root->on(rt::KeyDown, {this, &QuantityPopWin::onKey});
  root->on(rt::KeyUp, {this, &QuantityPopWin::onKey});
  if (isTouchBuild()) LocalAndGlobal::center(panelContainer, {}, true);
}

void QuantityPopWin::dispose() {
  // The stage is not part of the pop-up, so the listeners that init put on it have to be taken off
  // by hand.
  if (const auto root = stage()) root->offAll(this);
  BaseWin::dispose();
}

int QuantityPopWin::typed() const { return rt::toInt(rt::Value(inPut_->text())); }

void QuantityPopWin::showCount(int count) { inPut_->setText(std::to_string(count)); }

void QuantityPopWin::onMax() { showCount(goods_->maxNum); }

void QuantityPopWin::onKey() {
  // The stage reports keys while the pop-up is hidden too, hence the test. An empty or zero input
  // is left alone, so that the player can clear it and type anew.
  if (visible() && typed() > goods_->maxNum) showCount(goods_->maxNum);
}

void QuantityPopWin::onStageClick(rt::PointerEvent& event) {
  if (!visible() || event.target() == inPut_) return;
  // With 20 held, 35 becomes 20, an empty input becomes 1, "07" is rewritten as "7" and 15 stays
  // as typed.
  const int count = typed();
  if (count > goods_->maxNum) {
    showCount(goods_->maxNum);
  } else if (count < 10) {
    showCount(count == 0 ? 1 : count);
  }
}

}  // namespace kesra
