/*
 * Puts the items of a fight record into up to four slots and centres the filled ones. The
 * constructor reads the slots from the layout, fill assigns items in record order and shifts the
 * groups, and setVisible shows slots by the count that fill left in filled_. Since fill changes no
 * visibility itself, setVisible has to follow it.
 */
#include "modules/fight/view/RewardSlots.h"

#include <algorithm>

#include "data/model/goods/GoodDataVO.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/reward/BonusResult.h"
#include "data/model/reward/BonusType.h"
#include "data/model/tips/TipDataVO.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/text/TextField.h"
#include "modules/fight/model/MsgGameData.h"
#include "modules/fight/view/SharedTips.h"
#include "res/icon/IconHelper.h"
#include "res/preload/PreloadVO.h"
#include "ui/mhelper/LayoutDic.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::fight {
namespace {

constexpr int kItemSlots = 4;

bool isItemReward(const rt::Ref<BonusResult>& reward) { return reward->bonusType == BonusType::kItem && reward->goods; }

}  // namespace

RewardSlots::RewardSlots(const LayoutDic& dic) {
  for (int i = 0; i < kItemSlots; ++i) {
    const auto group = dic.get("infoItem", i);
    const auto slot = dic.sub("infoItem", i);
    slots_.push_back(
        {group, group->x(), slot->get<Graph>("iconItem"), slot->get("itemBox"), slot->get<TextField>("nameItem")});
    // The result panel is drawn twice its size on a wide screen, and the items' pictures with it.
    slots_.back().iconItem->setScale(wideScale());
  }
}

bool RewardSlots::hasItems(const MsgGameData& record) { return std::ranges::any_of(record.m_BonusList, isItemReward); }

void RewardSlots::fill(const MsgGameData& record) {
  filled_ = 0;
  for (const auto& reward : record.m_BonusList) {
    if (filled_ == slots_.size() || !isItemReward(reward)) continue;
    // An item that the table does not know takes no slot, so the filled slots run from 0 without a
    // gap.
    if (const auto goods = GoodsVO::idTransformationGoods(reward->goodsID))
      slots_[filled_++].show(reward->goodsID, goods);
  }
  centreFilled();
}

void RewardSlots::centreFilled() {
  // The pitch is measured between the first two slots, so with fewer there is nothing to measure.
  if (slots_.size() < 2 || filled_ == 0) return;
  const double pitch = slots_[1].homeX - slots_[0].homeX;
  // With 2 of 4 slots filled and a pitch of 90, each group moves 90 to the right. The shift starts
  // from homeX, so repeated calls do not add up.
  const double shift = static_cast<double>(slots_.size() - filled_) * pitch / 2;
  for (const Slot& slot : slots_) slot.group->setX(slot.homeX + shift);
}

// Remembers the ID and returns early when it is unchanged, which spares a second tip and picture
// request. A fresh slot holds 0, so an ID of 0 would count as already shown.
void RewardSlots::Slot::show(int itemID, const rt::Ref<GoodDataVO>& goods) {
  // The panel is refreshed several times over one record.
  if (std::exchange(shownItemID, itemID) == itemID) return;
  iconItem->setObj(
      rt::make<TipDataVO>(goods->type == ItemType::kTreasure ? TipKind::kTreasure : TipKind::kGoods, goods));
  SharedTips::add(iconItem);
  nameItem->setText(goods->name);
  nameItem->setTextColor(XMLHelper::getColorByQuality(goods->quality));
  IconHelper::setIcon("", iconItem);
  DisplayHelper::setPreLoad(
      PreloadVO::createVO(iconItem, ConfigVO::getItemIconPath() + goods->itemIcon, PreloadVO::kImage));
}

void RewardSlots::setVisible(bool visible) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // A slot past filled_ may still hold an item of an earlier record, so it stays hidden even
    // when the others show.
    const bool shown = visible && i < filled_;
    slots_[i].iconItem->setVisible(shown);
    slots_[i].itemBox->setVisible(shown);
    slots_[i].nameItem->setVisible(shown);
  }
}

void RewardSlots::removeTips() {
  for (const Slot& slot : slots_) SharedTips::remove(slot.iconItem);
}

}  // namespace kesra::fight
