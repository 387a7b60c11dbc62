// What the workshop's three tabs show for the picked treasure, what it costs, and which compound row each button sends.

#include <algorithm>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/treasure/model/ActivityWindow.h"
#include "modules/treasure/model/WorkshopRecipes.h"
#include "modules/treasure/view/AssistantWin.h"
#include "modules/treasure/view/TreasureHelpers.h"
#include "runtime/core/Text.h"
#include "runtime/text/Markup.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/InfoText.h"

namespace kesra::treasure {
namespace {

constexpr char kButtonSheet[] = "ItemSystem_ChallengeButtonConfig";
constexpr std::uint32_t kEnough = 0x10F019, kShort = 0xFF0000;

/// A property's display text up to its first "(".
std::string beforeBracket(std::string_view text) {
  // "12(3%)" gives "12"; a text without a bracket comes back whole.
  const auto cut = text.find('(');
  return std::string(cut == std::string_view::npos ? text : text.substr(0, cut));
}

std::string number(double value) { return rt::toText(value); }

/// Names and costs come in the colours of their qualities and of what the player can pay, and stand on dark backings
/// of their own, which show only while there is something on them.
void showBacking(const rt::Ref<rt::Node>& backing, bool shown) {
  if (backing) backing->setVisible(shown);
}

}  // namespace

// ---- Button rows

void AssistantWin::applyButtonRow(int key, const rt::Ref<rt::Node>& control, ActionButton* action) {
  // The control starts enabled, and the row may then lock it and give it tips. `action` is passed
  // for the buttons that send a compound row and is null for other controls, such as the tabs.
  if (const auto button = control.as<Button>()) button->setDisabled(false);
  if (const auto toggle = control.as<ToggleButton>()) toggle->setDisabled(false);
  const rt::Value row = XMLHelper::findData(kButtonSheet, key);
  // Without a row the control stays enabled and its tips are left alone.
  if (row.isNone()) return;
  if (const RowTip tip = rowTip(row); !tip.lines.empty()) {
    if (tip.locked) {
      // The control may be of either button type; the cast that doesn't fit gives null and is
      // skipped.
      if (const auto button = control.as<Button>()) button->setDisabled(true);
      if (const auto toggle = control.as<ToggleButton>()) toggle->setDisabled(true);
    }
    if (action) {
      // The tips and the VIP level are kept because the refresh methods use them later: they
      // compare vipLv with the player's level and append a cost line to the tips.
      action->tips = tip.lines;
      action->vipLv = tip.vip;
      action->sendId = 0;
      showTip(*action);
    } else if (const auto tab = std::ranges::find(tabs_, control); tab != tabs_.end()) {
      // Each tab passes the flag at its own position, because showModel applies the tabs' rows
      // again at every opening.
      setTipOnce(control, tabTipped_.at(tab - tabs_.begin()), tip.lines);
    } else {
      TipsHelper::setTips(control, tip.lines);
    }
  }
  followActivity(row, control);
}

// An action whose row is absent or has no tip lines gets no tip.
void AssistantWin::showTip(ActionButton& action) const {
  if (action.tips.empty()) return;
  setTipOnce(action.button, action.tipped, action.tips);
}

// Drops what follows the first line, such as the cost appended by payWithGold or refreshAdvance,
// so that repeated refreshes don't pile up costs.
void AssistantWin::cutTip(ActionButton& action) const {
  if (action.tips.size() > 1) action.tips.resize(1);
  showTip(action);
}

// ---- Places and views

void AssistantWin::showInPlace(Place& place, const rt::Ref<GoodDataVO>& item) {
  // Emptying comes first, so the old icon doesn't stay under the new one. It also sets `target` to
  // 0, so a caller that needs a target must set it after this call. A null item just leaves the
  // place empty.
  emptyPlace(place);
  if (!item) return;
  place.item = item;
  AddGoodsIconHelper::getInstance()->addGoodsIcon(place.icon, item, {}, true, false);
  place.name->setHtmlText(rt::inColor(XMLHelper::getColorByQuality(item->quality), rt::escapeMarkup(item->name)));
  showBacking(place.nameBack, true);
  const bool starred = item->shell_LV > 0;
  place.star->setVisible(starred);
  place.star->setText(std::to_string(item->shell_LV));
  if (place.ring) place.ring->setVisible(starred);
}

void AssistantWin::emptyPlace(Place& place) {
  place.icon->removeChildren();
  // The click handlers of sources and targets test `item`, so clearing it also makes the place
  // ignore clicks.
  place.item = nullptr;
  place.target = 0;
  place.star->setVisible(false);
  if (place.ring) place.ring->setVisible(false);
  place.name->setText("");
  showBacking(place.nameBack, false);
}

// Brings a tab back to its state with nothing picked, and is also the way out when a treasure
// can't be used there. Places and texts are cleared first; the tab's refresh without a treasure
// then disables its buttons and writes no new cost. A number outside the three tabs, such as 0,
// does nothing.
void AssistantWin::resetView(int tab) {
  if (tab < kLevelUp || tab > kAdvance) return;
  hideTip();
  currentTreasureVO_ = nullptr;
  // The touch list's cells too: a highlight left on a dropped treasure reads as a pick that the empty view denies.
  unselectTreasures();
  auto& shown = view(tab);
  for (auto& place : shown.places) emptyPlace(place);
  shown.cost->setText("");
  showBacking(shown.costBack, false);
  if (shown.oldValue) shown.oldValue->setText("");
  if (shown.newValue) shown.newValue->setText("");
  for (const auto& clip : shown.clips) {
    // The success clip that is running stays untouched; onSuccessClipEnd stops and hides it.
    if (!clip || clip == playing_) continue;
    clip->setVisible(false);
    juggler().remove(clip);
    clip->gotoAndStop(0);
  }
  if (tab == kLevelUp) refreshLevelUp(nullptr);
  if (tab == kAdvance) refreshAdvance(nullptr);
  if (tab == kConvert) {
    // 0 stands for no target: refreshConvert finds no product for it and disables both buttons.
    chosenTarget_ = 0;
    refreshConvert(0);
    for (auto& place : shown.places) {
      if (!place.highlight) continue;
      place.highlight->setVisible(false);
      juggler().remove(place.highlight);
    }
  }
}

// Hands the picked treasure to the tab that is open. Conversion takes bag treasures only, so with
// a partner selected the tab is emptied and a message is shown instead.
void AssistantWin::showTreasure(const rt::Ref<GoodDataVO>& treasure) {
  if (!treasure) return;
  if (tab_ == kLevelUp) return showLevelUp(treasure);
  if (tab_ == kAdvance) return showAdvance(treasure);
  if (currentCompanionID_ != 0) {
    resetView(kConvert);
    DisplayHelper::showInfoTxt("已装备的遗世神兵不能转换");
    return;
  }
  view(kConvert).cost->setText("");
  showBacking(view(kConvert).costBack, false);
  for (auto& place : view(kConvert).places) {
    if (place.highlight) place.highlight->setVisible(false);
  }
  currentTreasureVO_ = treasure;
  showConvert(treasure);
}

// Places the visible buttons with equal gaps between them and at both sides, taking the first
// one's width for all. In a view 500 wide, two buttons of 100 get gaps of 100 and stand at 100 and
// 300. Hidden buttons are left out, so visibility must be set before this call.
void AssistantWin::spread(const View& shown, std::vector<rt::Ref<Button>> buttons) {
  std::erase_if(buttons, [](const auto& button) { return !button->visible(); });
  if (buttons.empty()) return;
  const double width = buttons.front()->width(), count = static_cast<double>(buttons.size());
  const double gap = (shown.root->width() - count * width) / (count + 1);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    buttons[i]->setX(gap * static_cast<double>(i + 1) + width * static_cast<double>(i));
  }
}

// Charges for the missing pieces, not for the whole count: with 2 of 5 in the bag at 10 each, the
// cost is 30. The row's id is stored even when the money falls short, but the button is then
// disabled and onAction sends nothing.
void AssistantWin::payWithGold(ActionButton& gold, const CompoundRow& paying, int available, bool spelledCurrency) {
  cutTip(gold);
  const double cost = (paying.count - available) * paying.moneyCount;
  gold.sendId = paying.id;
  const std::string currency = WorkshopRecipes::currencyName(paying);
  gold.tips.push_back((spelledCurrency ? "需要" + currency + "数：" : std::string("需要金币数：")) + number(cost) +
                      currency);
  showTip(gold);
  gold.button->setDisabled(WorkshopRecipes::moneyAvailable(paying) < cost);
}

// ---- Level-up

void AssistantWin::showLevelUp(const rt::Ref<GoodDataVO>& treasure) {
  // Tested before anything is drawn: a treasure without an item or gold row empties the tab
  // instead of filling it.
  if (!WorkshopRecipes::canLevelUp(treasure->itemID)) {
    DisplayHelper::showInfoTxt("遗世神兵已提升至最高星");
    return resetView(kLevelUp);
  }
  auto& shown = view(kLevelUp);
  showInPlace(shown.places.at(0), treasure);
  shown.oldValue->setText(treasure->propDesc + " + " + std::to_string(treasure->propNum));
  shown.newValue->setText(treasure->nextPropDesc + " + " + std::to_string(treasure->nextPropNum));
  refreshLevelUp(treasure);
}

// Decides which level-up button can be used and which row it sends. With enough material the
// normal button sends the item row and the gold button is hidden. Otherwise the normal button is
// disabled and the gold button pays for the rest, if the VIP level and a second row allow it. Each
// path ends in finish, because the visible buttons may have changed.
void AssistantWin::refreshLevelUp(const rt::Ref<GoodDataVO>& treasure) {
  auto& shown = view(kLevelUp);
  for (const auto* action : {&levelNormal_, &levelGold_}) {
    action->button->setVisible(true);
    action->button->setDisabled(false);
  }
  const auto finish = [&] { spread(shown, {levelNormal_.button, levelGold_.button}); };
  if (!treasure) {
    levelNormal_.button->setDisabled(true);
    levelGold_.button->setDisabled(true);
    // Once the VIP level is reached, a cost left over from the treasure before is taken off the
    // tip.
    if (role()->VIPlevel >= levelGold_.vipLv) cutTip(levelGold_);
    return finish();
  }
  const auto rows = WorkshopRecipes::levelUpRows(treasure->itemID);
  if (rows.empty()) return finish();
  const CompoundRow& item = rows[0];
  // For a bag treasure its own item id is passed, so that it isn't counted as its own material. A
  // partner's treasure passes 0 and nothing is taken off.
  const int available = WorkshopRecipes::piecesAvailable(item, currentCompanionID_ == 0 ? treasure->itemID : 0);
  shown.cost->setHtmlText(WorkshopRecipes::costText(item, available));
  showBacking(shown.costBack, true);
  if (available >= item.count) {
    levelNormal_.sendId = item.id;
    levelGold_.button->setVisible(false);
    return finish();
  }
  levelNormal_.button->setDisabled(true);
  if (role()->VIPlevel < levelGold_.vipLv) {
    levelGold_.button->setDisabled(true);
    return finish();
  }
  if (rows.size() < 2) {
    levelGold_.button->setDisabled(true);
    return finish();
  }
  // In id order the discount row comes third. It replaces the gold row only while a discount
  // activity runs.
  const bool discount = rows.size() > 2 && WorkshopRecipes::discountRuns();
  payWithGold(levelGold_, discount ? rows[2] : rows[1], available, true);
  finish();
}

// ---- Convert

void AssistantWin::showConvert(const rt::Ref<GoodDataVO>& treasure) {
  const auto rows = WorkshopRecipes::convertRows(treasure->itemID);
  if (rows.empty()) {
    resetView(kConvert);
    DisplayHelper::showInfoTxt("已升级的遗世神兵无法转换");
    return;
  }
  auto& shown = view(kConvert);
  showInPlace(shown.places.at(0), treasure);
  currentTreasureVO_ = treasure;
  // Place 0 is the source and places 1 to 3 are the targets, so row 0 fills place 1. A place
  // without a row stays empty and can't be chosen.
  for (int target = 1; target <= 3 && target < static_cast<int>(shown.places.size()); ++target) {
    auto& place = shown.places[target];
    emptyPlace(place);
    if (target > static_cast<int>(rows.size())) continue;
    showInPlace(place, XMLHelper::backGoodsVO(rows[target - 1].product));
    // Set after showInPlace, which resets the target to 0.
    place.target = target;
  }
  // The first target is chosen at once, so cost and buttons appear without a click.
  chooseTarget(1);
}

void AssistantWin::onTargetClick(int target) {
  const auto& shown = view(kConvert);
  if (target < static_cast<int>(shown.places.size()) && shown.places[target].item) chooseTarget(target);
}

// Makes one target current, refreshes cost and buttons for it, and lets its highlight run while
// the others are hidden and taken off the juggler. chosenTarget_ is also what updataAssistantWin
// uses to find the success clip.
void AssistantWin::chooseTarget(int target) {
  auto& shown = view(kConvert);
  chosenTarget_ = target;
  refreshConvert(target);
  for (int each = 1; each < static_cast<int>(shown.places.size()); ++each) {
    const auto& highlight = shown.places[each].highlight;
    if (!highlight) continue;
    const bool chosen = each == target;
    highlight->setVisible(chosen);
    if (chosen) {
      highlight->setLoop(true);
      highlight->play();
      juggler().add(highlight);
    } else {
      juggler().remove(highlight);
    }
  }
}

// Makes the same choice between material and gold as refreshLevelUp, for the current treasure and
// the item in the target's place. Here no piece is taken off for the picked treasure, and no
// discount row is considered.
void AssistantWin::refreshConvert(int target) {
  auto& shown = view(kConvert);
  for (const auto* action : {&convertNormal_, &convertGold_}) {
    action->button->setVisible(true);
    action->button->setDisabled(false);
  }
  const auto finish = [&] { spread(shown, {convertNormal_.button, convertGold_.button}); };
  const auto product =
      target > 0 && target < static_cast<int>(shown.places.size()) ? shown.places[target].item : nullptr;
  if (!product || !currentTreasureVO_) {
    convertNormal_.button->setDisabled(true);
    convertGold_.button->setDisabled(true);
    if (role()->VIPlevel >= convertGold_.vipLv) cutTip(convertGold_);
    return finish();
  }
  const auto rows = WorkshopRecipes::convertPair(currentTreasureVO_->itemID, product->itemID);
  if (rows.empty()) return finish();
  const CompoundRow& item = rows[0];
  const int available = WorkshopRecipes::piecesAvailable(item);
  shown.cost->setHtmlText(WorkshopRecipes::costText(item, available));
  showBacking(shown.costBack, true);
  if (available >= item.count) {
    convertNormal_.sendId = item.id;
    convertGold_.button->setVisible(false);
    return finish();
  }
  convertNormal_.button->setDisabled(true);
  if (role()->VIPlevel < convertGold_.vipLv || rows.size() < 2) {
    convertGold_.button->setDisabled(true);
    return finish();
  }
  payWithGold(convertGold_, rows[1], available, false);
  finish();
}

// ---- Advance

void AssistantWin::showAdvance(const rt::Ref<GoodDataVO>& treasure) {
  if (treasure->shell_LV < 1) {
    DisplayHelper::showInfoTxt("1星及以上遗世神兵才能升阶");
    return resetView(kAdvance);
  }
  // Owns the rows that `row` points into, so it must live as long as the pointer is used.
  std::vector<CompoundRow> rows;
  const CompoundRow* row = WorkshopRecipes::advanceRow(treasure->itemID, rows);
  if (!row) {
    DisplayHelper::showInfoTxt("遗世神兵已升至最高阶");
    return resetView(kAdvance);
  }
  auto& shown = view(kAdvance);
  showInPlace(shown.places.at(0), treasure);
  if (shown.places.size() > 1) showInPlace(shown.places[1], XMLHelper::backGoodsVO(row->product));
  refreshAdvance(treasure);
}

// An advance is paid in money alone: the cost is the row's whole moneyCount, not a price for each
// missing piece. So the normal button is hidden, and the gold button is enabled only with enough
// money and the needed VIP level.
void AssistantWin::refreshAdvance(const rt::Ref<GoodDataVO>& treasure) {
  auto& shown = view(kAdvance);
  advanceNormal_.button->setVisible(false);
  advanceGold_.button->setVisible(true);
  advanceGold_.button->setDisabled(false);
  const auto finish = [&] { spread(shown, {advanceGold_.button}); };
  std::vector<CompoundRow> rows;
  const CompoundRow* row = treasure ? WorkshopRecipes::advanceRow(treasure->itemID, rows) : nullptr;
  if (!row) {
    advanceGold_.button->setDisabled(true);
    if (role()->VIPlevel >= advanceGold_.vipLv) cutTip(advanceGold_);
    return finish();
  }
  const auto productItem = XMLHelper::backGoodsVO(row->product);
  const rt::Value property = XMLHelper::findData("PropSystem_PropertyTemp", productItem ? productItem->prop_ID : 0);
  shown.oldValue->setText(treasure->propDesc + " " + beforeBracket(treasure->propTipNum));
  shown.newValue->setText(rt::toText(property["Prop_Desc"]) + " " + beforeBracket(rt::toText(property["PropDisplay"])));
  const std::string currency = WorkshopRecipes::currencyName(*row);
  const bool enough = WorkshopRecipes::moneyAvailable(*row) >= row->moneyCount;
  shown.cost->setHtmlText(rt::inColor(enough ? kEnough : kShort, number(row->moneyCount) + currency));
  showBacking(shown.costBack, true);
  if (!enough || role()->VIPlevel < advanceGold_.vipLv) {
    advanceGold_.button->setDisabled(true);
    return finish();
  }
  // The old cost line has to go before the new one is appended, and showTip comes after both.
  cutTip(advanceGold_);
  advanceGold_.tips.push_back("需要金币数：" + number(row->moneyCount) + currency);
  showTip(advanceGold_);
  advanceGold_.sendId = row->id;
  finish();
}

// ---- Sources

void AssistantWin::onSourceClick(int tab) {
  // A click on a filled source place takes the treasure out and empties the tab.
  if (view(tab).places.at(0).item) resetView(tab);
}

}  // namespace kesra::treasure
