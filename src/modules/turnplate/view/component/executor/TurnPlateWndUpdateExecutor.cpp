/*
 * Draws what the replies change: the prize in each slot and the list of recent winners. The slots
 * are drawn once per opening, when the record says that this opening's list has come, and the
 * winners at every update. An icon's picture lives inside the icon, but its count is a separate
 * label beside it, which this executor keeps and destroys itself.
 */
#include "modules/turnplate/view/component/executor/TurnPlateWndUpdateExecutor.h"

#include <fmt/format.h>

#include "data/model/activity/ErnieMessages.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/reward/BonusType.h"
#include "data/utils/XMLHelper.h"
#include "engine/text/TextField.h"
#include "modules/turnplate/model/vo/TurnPlateVO.h"
#include "modules/turnplate/view/events/TurnPlateEvent.h"
#include "runtime/core/Error.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"
#include "runtime/display/Filter.h"
#include "runtime/text/Markup.h"
#include "ui/custom/AutoAddListener.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/ScreenClass.h"

namespace kesra::turnplate {
namespace {

constexpr char kBoxSheet[] = "ItemSystem_BoxData";
// Size and offset of a count label at the design size; the large screen doubles them all.
constexpr double kCountWidth = 40, kCountHeight = 20, kCountX = 15, kCountY = 30, kCountSize = 12;

/// The reward type, the item id and the count of a prize's first entry; none for an entry that the table has wrong.
struct PrizeEntry {
  int type = 0;
  std::vector<std::string> parameters;
};

// Entries are joined by semicolons, and each is a type, a colon and comma-separated parameters.
// "5:200;6:10" gives type 5 with the parameter 200, and the second entry is not used. An entry
// without parameters, or whose first one is 0, counts as wrong.
std::optional<PrizeEntry> firstEntry(std::string_view bonus) {
  const auto entries = rt::text::split(bonus, ";");
  if (entries.empty()) return std::nullopt;
  const auto parts = rt::text::split(entries.front(), ":");
  if (parts.size() < 2) return std::nullopt;
  PrizeEntry entry{rt::toInt(parts[0]), rt::text::split(parts[1], ",")};
  if (entry.parameters.empty() || rt::toInt(entry.parameters[0]) == 0) return std::nullopt;
  return entry;
}

}  // namespace

using Update = TurnPlateWndUpdateExecutor;

Update::TurnPlateWndUpdateExecutor(const rt::Ref<TurnPlateWnd>& window) : Executor(window) {
  window->on(TurnPlateEvent::EVENT_LOAD_AND_INIT_WND_OK, {this, &Update::onReady});
}

void Update::onReady() {
  for (const auto& icon : window_->m_IconList) {
    if (icon) TipsHelper::addTips(icon);
  }
  // Remembered for release, which may run on a window that was closed before its widgets were
  // taken.
  tipsAdded_ = true;
}

void Update::updateAllCurrInfo(TurnPlateVO& data) {
  // Until this opening's list has come, the prizes held may be another wheel's.
  if (data.m_bUpdateBonusList && data.m_bListSinceOpening) {
    // Cleared so that later lists of the same opening change the winners but leave the slots
    // alone.
    data.m_bUpdateBonusList = false;
    updateBonusList(data);
  }
  updateWinners(data);
}

void Update::updateBonusList(const TurnPlateVO& data) {
  TurnPlateWnd& wnd = *window_;
  // Without a layout, readiness or prizes, the slots keep what they show.
  if (!wnd.dic || !wnd.isReady() || data.m_BonusList.empty()) return;
  for (int slot = 0; slot < TurnPlateWnd::kSlots; ++slot) {
    const auto& icon = wnd.m_IconList[slot];
    if (!icon) continue;
    icon->removeChildren();
    // The label hangs on the icon's parent, so clearing the icon's children does not reach it.
    if (counts_[slot]) AutoAddListener::destoryDisplay(std::exchange(counts_[slot], nullptr));
    // Checked after the clearing, so with ten prizes slots 10 and 11 end up empty. Prizes beyond
    // the twelfth have no slot.
    if (slot >= std::ssize(data.m_BonusList)) continue;
    // A wrong entry ends the whole pass; the slots after it are neither cleared nor drawn.
    if (!drawSlot(slot, data.m_BonusList[slot])) return;
  }
}

bool Update::drawSlot(int slot, const rt::Value& prize) {
  const std::string bonus = rt::toText(prize["Bonus"]);
  const auto entry = firstEntry(bonus);
  if (!entry) {
    rt::reportError("TurnPlateWnd", rt::Error("表格Bonus错误：" + bonus));
    return false;
  }
  const auto& icon = window_->m_IconList[slot];
  const bool isItem = entry->type == BonusType::kItem;
  // An item entry has its id in the first parameter and its count in the third: "20001,0,3" is
  // three of item 20001. For any other type the type itself stands in for the id and the first
  // parameter is the count. An item with fewer than three parameters shows a count of 0.
  const int itemId = isItem ? rt::toInt(entry->parameters[0]) : entry->type;
  const int count =
      isItem ? (entry->parameters.size() > 2 ? rt::toInt(entry->parameters[2]) : 0) : rt::toInt(entry->parameters[0]);
  if (isItem || entry->type != 0) {
    const auto goods = GoodsVO::idTransformationGoods(itemId);
    AddGoodsIconHelper::getInstance()->addGoodsIcon(icon, goods ? rt::Value(goods) : rt::Value(), {}, false, true);
  }
  TipsHelper::setTips(icon, {rt::toText(prize["desc"])});
  putCount(slot, count);
  return true;
}

void Update::putCount(int slot, int count) {
  const auto& icon = window_->m_IconList[slot];
  const auto parent = icon->parent();
  if (!parent) return;
  const auto label = rt::make<TextField>();
  // The large screen draws the prizes' icons twice as large, and their counts with them, in the same place on them.
  const double k = isFullHdScreen() ? 2 : 1;
  label->setDefaultTextFormat(
      {.size = k * kCountSize, .color = 0xFFFFFF, .bold = true, .align = rt::TextAlign::Center});
  label->setWidth(k * kCountWidth);
  label->setHeight(k * kCountHeight);
  // The label lies over the icon and would otherwise keep the pointer from it, and with it the
  // prize's tip.
  label->setMouseEnabled(false);
  label->setAutoSize(rt::AutoSize::Center);
  label->setFilters({rt::GlowFilter{.color = 0, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 12}});
  label->setText(std::to_string(count));
  // For an icon at (100, 50) this is (115, 80), or (130, 110) on the large screen.
  label->setPosition(icon->x() + k * kCountX, icon->y() + k * kCountY);
  parent->addChild(label);
  // Kept so that the next drawing or release can take the label away.
  counts_[slot] = label;
}

void Update::updateWinners(const TurnPlateVO& data) {
  const auto& field = window_->m_luckyWin_itemTipTxt;
  // Before the first list there is nothing to show, and the field stays as it is.
  if (!field || !data.m_CurrMsg20297) return;
  std::string lines;
  for (const ErnieReward& winner : data.m_CurrMsg20297->rewardArr) {
    // Written below as six hex digits with leading zeros, as the font tag needs: 0xff becomes
    // #0000ff. The name is escaped because the field reads its text as markup, where a "<" in a
    // name would start a tag.
    const std::uint32_t color = XMLHelper::getColorByQualityByPartner(winner.quality);
    const rt::Value prize = XMLHelper::findData(kBoxSheet, winner.rewardID);
    // A prize the table lacks is named by nothing.
    lines += fmt::format("<font color='#{:06x}'>{}</font>获得{}<br>", color, rt::escapeMarkup(winner.name),
                         rt::escapeMarkup(rt::toText(prize["desc"])));
  }
  field->setHtmlText(lines);
}

void Update::release() {
  if (tipsAdded_) {
    for (const auto& icon : window_->m_IconList) TipsHelper::removeTips(icon);
  }
  for (auto& count : counts_) {
    // The exchange empties the entry as the label is destroyed, so a second release finds nothing
    // to destroy.
    if (count) AutoAddListener::destoryDisplay(std::exchange(count, nullptr));
  }
  Executor::release();
}

}  // namespace kesra::turnplate
