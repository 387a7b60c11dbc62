// The bag window's sell list and the clicks on its stacks.

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/tips/TipDataVO.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "engine/utils/ValtekDebug.h"
#include "modules/bag/model/BagStore.h"
#include "modules/bag/model/UseChecks.h"
#include "modules/bag/view/BagEvent.h"
#include "modules/bag/view/BagWin.h"
#include "ui/utils/InfoText.h"

namespace kesra::bag {
namespace {

/// The tab lists in the order in which "sell all" collects the marked stacks.
constexpr GoodsList GoodsVO::*kSaleOrder[] = {&GoodsVO::daojuArr, &GoodsVO::baoshiArr, &GoodsVO::cailiaoArr,
                                              &GoodsVO::baoxiangArr, &GoodsVO::baowuArr};

// Amounts of 0 or less are left out; if both are, the text is empty and sellFun() shows nothing.
std::string gainText(double silver, double gold) {
  std::string text;
  if (silver > 0) text += "沙银:" + rt::toText(silver);
  if (gold > 0) text += "金币:" + rt::toText(gold);
  return text;
}

}  // namespace

// Erases from the shared GoodsVO lists themselves, so currentGoodsArr_ is out of date until page()
// runs again.
void BagWin::goodsDelFun(std::initializer_list<GoodsList GoodsVO::*> lists) {
  const auto bag = GoodsVO::getInstance();
  for (const auto list : lists) std::erase_if((*bag).*list, [](const auto& goods) { return goods->maxNum == 0; });
}

void BagWin::paixu() { BagStore::sortLists(); }

bool BagWin::isCanUseChangImageCard(const GoodDataVO& goods) {
  const std::string failure = cardCheckFailure(goods);
  if (!failure.empty()) DisplayHelper::showInfoTxt(failure);
  return failure.empty();
}

// No field holds the mode: it is read from the panel's visibility or the sell-all button's state,
// so disabling that button for another reason would also end sell mode.
bool BagWin::isSellMode() const { return isWebBuild() ? itemsell_->visible() : !sellAllBtn_->disabled(); }

void BagWin::switchSellMode() {
  if (isWebBuild()) return itemsell_->visible() ? initWinXY() : openSellPanel();
  bagSellinit();
  // The button is disabled while sell mode is off, so its state is also the new mode to set.
  setTouchSellMode(sellAllBtn_->disabled());
}

void BagWin::setTouchSellMode(bool on) {
  sellAllBtn_->setDisabled(!on);
  cancelBtn_->setDisabled(!on);
}

void BagWin::openSellPanel() {
  // Moves left by half the panel's width, and initWinXY() moves back by the same: with a panel 200
  // wide, x goes from 300 to 200 and returns to 300.
  setX(x() - itemsell_->width() / 2);
  itemsell_->setPosition({contentWidth_, 0});
  itemsell_->setVisible(true);
  unChoose();
}

void BagWin::initWinXY() {
  // Without this check, a call with the panel closed would push the window to the right.
  if (!itemsell_->visible()) return;
  bagSellinit();
  setX(x() + itemsell_->width() / 2);
  itemsell_->setPosition({0, 0});
  itemsell_->setVisible(false);
}

void BagWin::writeSlot(int slot, const GoodDataVO* goods) {
  slotNames_.at(slot)->setText(goods ? goods->name : "");
  slotCounts_.at(slot)->setText(goods ? "x" + std::to_string(goods->maxNum) : "");
}

void BagWin::bagSellinit() {
  for (int slot = 0; slot < kSellSlots; ++slot) writeSlot(slot, nullptr);
  unChoose();
  sellMoney_ = 0;
  sellState_.fill(0);
  // The marks are reached through sellArr_, so they must be cleared before the list is.
  for (const auto& goods : sellArr_) {
    goods->sellBoolean = 0;
    goods->sellWhere = 0;
  }
  sellArr_.clear();
}

// ---- Clicks on a stack

void BagWin::iconClick(rt::PointerEvent& event) {
  // Keeps the click from the panel, whose handler would hide the menu that tryUse() asks for.
  event.stopPropagation();
  const auto icon = event.currentTarget().as<Graph>();
  const auto tip = icon ? icon->obj().as<TipDataVO>() : nullptr;
  const auto goods = tip ? tip->data.as<GoodDataVO>() : nullptr;
  if (!goods) return;
  if (!isSellMode()) return tryUse(goods, tip->gzNum, globalToLocal({event.stageX, event.stageY}));
  if (goods->sell <= 0) return;
  goods->sellBoolean == 1 ? drop(goods, tip->gzNum) : pick(goods, tip->gzNum);
}

void BagWin::pick(const rt::Ref<GoodDataVO>& goods, int cell) {
  // drop() keeps the taken slots packed at the front, so the first free index equals
  // sellArr_.size() and sellWhere - 1 is the stack's index in sellArr_. With all nine slots taken
  // the click does nothing.
  const auto free = std::ranges::find(sellState_, 0);
  if (free == sellState_.end()) return;
  const int slot = static_cast<int>(free - sellState_.begin());
  highlight(cell, true);
  goods->sellBoolean = 1;
  *free = 1;
  goods->sellWhere = slot + 1;
  writeSlot(slot, goods.get());
  sellMoney_ += goods->sell * goods->maxNum;
  goods->sellNum = goods->maxNum;
  sellArr_.push_back(goods);
}

// Frees the last slot and closes the gap: dropping the second of four clears slot 4, erases index
// 1 and numbers the other three 1 to 3.
void BagWin::drop(const rt::Ref<GoodDataVO>& goods, int cell) {
  highlight(cell, false);
  goods->sellBoolean = 0;
  const int taken = static_cast<int>(sellArr_.size());
  writeSlot(taken - 1, nullptr);
  sellState_.at(taken - 1) = 0;
  sellMoney_ -= goods->sell * goods->maxNum;
  const auto at = sellArr_.begin() + std::clamp(goods->sellWhere - 1, 0, taken - 1);
  sellArr_.erase(at);
  goods->sellWhere = 0;
  goods->sellNum = 0;
  for (int slot = 0; slot < std::ssize(sellArr_); ++slot) {
    sellArr_[slot]->sellWhere = slot + 1;
    writeSlot(slot, sellArr_[slot].get());
  }
}

GoodsList BagWin::sellGoods() {
  GoodsList entries;
  const auto bag = GoodsVO::getInstance();
  for (const auto list : kSaleOrder) {
    for (const auto& goods : (*bag).*list) {
      if (goods->sellBoolean != 1) continue;
      const auto same = std::ranges::find(entries, goods->itemID, &GoodDataVO::itemID);
      if (same == entries.end()) {
        // The entry is the stack's own record, so later stacks add to its sellNum: 5 and 3 of one
        // item give one entry of 8.
        entries.push_back(goods);
      } else if (*same != goods) {
        (*same)->sellNum += goods->sellNum;
      }
    }
  }
  sellTotalNum_ = static_cast<int>(entries.size());
  sellCurrentNum_ = 1;
  return entries;
}

void BagWin::sellFun(double silverGained, double goldGained) {
  ValtekDebug::log(sellMoney_, "卖出多少钱");
  if (const std::string gain = gainText(silverGained, goldGained); !gain.empty()) DisplayHelper::showInfoTxt(gain);
  goodsDelFun(
      {&GoodsVO::daojuArr, &GoodsVO::baoshiArr, &GoodsVO::cailiaoArr, &GoodsVO::baoxiangArr, &GoodsVO::baowuArr});
  // Leaves the batch counters alone, so redraw() can still wait for the last reply.
  bagSellinit();
  paixu();
  // Must follow the deletions and the sort, since the page count and records still describe the
  // lists before them.
  page(BagStore::tabList(goodsType_));
  redraw();
  if (isWebBuild()) {
    initWinXY();
  } else {
    setTouchSellMode(false);
  }
}

// Stands in for the count in redraw(); without it the batch would end short and hold back a later
// draw.
void BagWin::countBatchReply() {
  if (isTouchBuild() && sellTotalNum_ != 0 && sellCurrentNum_ != sellTotalNum_) ++sellCurrentNum_;
}

// ---- Using

void BagWin::tryUse(const rt::Ref<GoodDataVO>& goods, int cell, rt::Point pointer) {
  unChoose();
  // The menu of the stack picked before would use that stack while this one is highlighted.
  if (role()->level() < goods->level) {
    raise(BagEvent::kNoMenu);
    return void(DisplayHelper::showInfoTxt("未达到使用等级"));
  }
  if (!isCanUseChangImageCard(*goods)) return raise(BagEvent::kNoMenu);
  // The menu's place travels on the stack, in the window's coordinates: a pointer at (200, 100)
  // gives (120, 90).
  goods->x = static_cast<int>(pointer.x - 80);
  goods->y = static_cast<int>(pointer.y - 10);
  raise(goods->useBagType != 0 ? BagEvent::kPopMenu : BagEvent::kNoMenu, goods);
  highlight(cell, true);
}

// Refreshes in the same order as sellFun(), but leaves sell mode as it was.
void BagWin::goodsUseFun() {
  goodsDelFun({&GoodsVO::cailiaoArr, &GoodsVO::baoxiangArr});
  bagSellinit();
  paixu();
  page(BagStore::tabList(goodsType_));
  redraw();
}

}  // namespace kesra::bag
