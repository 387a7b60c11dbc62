/*
 * Fills two boxes from the pieces chosen in the workshop, asks for confirmation with a computed
 * preview and raises the inherit action through the window. Choosing a piece and clicking a box
 * both go through fill, which keeps the stored piece, its icon, its tip and the button in step.
 * The preview is worked out here from the cost sheet and only informs the player; the action
 * carries ids and the checkbox state, not the computed level. When the reply comes, inheritSuccess
 * empties the boxes and puts the new records into the piece list shared with the window.
 */
#include "modules/equip/view/InheritTab.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/tips/TipDataVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "modules/equip/model/EquipActionVO.h"
#include "modules/equip/view/EquiptSteWin.h"
#include "modules/equip/view/WorkshopLook.h"
#include "ui/icon/QualityImage.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/win/AlertBox.h"

namespace kesra::equip {
namespace {

/// The cost rows of a type at a quality, by level.
XMLHelper::Rows costRows(int type, int quality) {
  XMLHelper::Rows rows =
      XMLHelper::getDataByExactKey("Equipmentystem_LvUpCost", {"Equipment_Type", "Quality"}, {type, quality});
  // previewLevels stops at the first row above the source's level and pays the target's rows in
  // turn, so both walks need ascending levels.
  std::ranges::stable_sort(rows, {}, [](const rt::Value& row) { return rt::toInt(row["Equipment_Lv"]); });
  return rows;
}

std::string colourOf(int quality) { return fmt::format("{:x}", XMLHelper::getColorByQuality(quality)); }

}  // namespace

// The window is held by plain reference and must outlive this tab. Both boxes start empty, so the
// closing enableButton() leaves the button disabled.
InheritTab::InheritTab(EquiptSteWin& window, const LayoutDic& dic) : window_(window) {
  const auto panel = dic.sub("jicheng");
  left_ = panel->get<Graph>("bagbox0");
  right_ = panel->get<Graph>("bagbox1");
  left_->setName("lefticon");
  right_->setName("righticon");
  button_ = panel->get<Button>("jichengbtn");
  check_ = panel->get<ToggleButton>("checkbox");
  WorkshopLook::addFrame(left_);
  WorkshopLook::addFrame(right_);
  left_->on(rt::Click, {this, &InheritTab::onLeftBox});
  right_->on(rt::Click, {this, &InheritTab::onRightBox});
  button_->on(rt::Click, {this, &InheritTab::onInherit});
  enableButton();
}

// With a source of level 20, a piece of level 21 is refused and one of level 20 passes. The piece
// is swapped for the list's entry with the same equipId, so the pointer comparison recognises a
// second click on the source and leaves the right box alone. A piece absent from the list is used
// as it came.
bool InheritTab::choose(const rt::Ref<EquipVO>& piece) {
  if (leftEquip_ && piece->level > leftEquip_->level) {
    DisplayHelper::showInfoTxt("不能继承");
    return false;
  }
  const auto& list = *window_.equipVOList;
  const auto found = std::ranges::find(list, piece->equipId, [](const auto& each) { return each->equipId; });
  const auto entry = found == list.end() ? piece : *found;
  if (!leftEquip_) {
    fill(left_, entry, true);
  } else if (entry != leftEquip_) {
    fill(right_, entry, false);
  }
  return true;
}

// A null piece empties the box. The old tip comes off before the box's data changes, and a new one
// is attached only for a real piece.
void InheritTab::fill(const rt::Ref<Graph>& box, const rt::Ref<EquipVO>& piece, bool isLeft) {
  (isLeft ? leftEquip_ : rightEquip_) = piece;
  if (piece) {
    DisplayHelper::showQualit(box, piece->quality);
  } else if (isLeft) {
    DisplayHelper::showQualit(box, 1);
  }
  if (const auto tips = WorkshopLook::tips()) tips->removeTip(box);
  box->setObj({});
  WorkshopLook::clearIcon(box);
  if (piece) {
    WorkshopLook::showIcon(box, *piece);
    box->setObj(rt::make<TipDataVO>(TipKind::kEquipment, piece));
    if (const auto tips = WorkshopLook::tips()) tips->showTip(box);
  }
  box->setMouseEnabled(true);
  enableButton();
}

void InheritTab::enableButton() {
  const bool both = leftEquip_ && rightEquip_;
  button_->setDisabled(!both);
  button_->setMouseEnabled(both);
}

void InheritTab::emptyBoxes() {
  fill(left_, nullptr, true);
  fill(right_, nullptr, false);
}

void InheritTab::onLeftBox() {
  fill(left_, nullptr, true);
  if (const auto tips = WorkshopLook::tips()) tips->unEqTips();
}

void InheritTab::onRightBox() {
  fill(right_, nullptr, false);
  if (const auto tips = WorkshopLook::tips()) tips->unEqTips();
}

void InheritTab::onInherit() {
  if (!leftEquip_ || !rightEquip_) return;
  AlertBoxVO question(
      "提示", previewText(*leftEquip_, *rightEquip_, role()->level()),
      {this, [this](int answer, const rt::Value&) {
         // The boxes can be emptied while the question is open, so they are checked again before
         // their ids are read.
         if (answer != AlertBoxVO::kOk || !leftEquip_ || !rightEquip_) return;
         const auto action = rt::make<EquipActionVO>();
         action->type = EquipActionVO::kInherit;
         action->isCheck = {leftEquip_->partnerId, leftEquip_->equipId, rightEquip_->partnerId, rightEquip_->equipId};
         action->isHerit = check_->isSelected() ? 1 : 0;
         window_.raise(action);
       }});
  question.isBig = true;
  question.uniqueflag = "JICHENG_COLD_FLAG";
  AlertBox::show(question);
}

// Sums the source's costs up to its level, keeps 80 percent without the fraction, and spends that
// on the target's rows. With costs 0, 100, 200, 300 for levels 0 to 3, a source at level 3 carries
// 600, cut to 480; 100 and 200 are paid, the remaining 180 is below 300, so the result is level 2
// with 2 counted. The character's level caps the level but not the count.
InheritTab::Levels InheritTab::previewLevels(const EquipVO& source, const EquipVO& target, int characterLevel) {
  double carried = 0;
  for (const auto& row : costRows(source.Equipment_Type, source.quality)) {
    if (rt::toInt(row["Equipment_Lv"]) > source.level) break;
    carried += rt::toNumber(row["Cost_Cash"]);
  }
  if (carried > 0) carried = std::trunc(carried * 0.8);
  Levels levels;
  // The target is priced at the source's quality, which it takes over. The walk starts at the
  // second row, so the first row's cost is never charged.
  const auto rows = costRows(target.Equipment_Type, source.quality);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const double price = rt::toNumber(rows[i]["Cost_Cash"]);
    if (carried < price) {
      levels.level = rt::toInt(rows[i]["Equipment_Lv"]) - 1;
      break;
    }
    carried -= price;
    ++levels.counted;
    levels.level = rt::toInt(rows[i]["Equipment_Lv"]);
  }
  levels.level = std::min(levels.level, characterLevel);
  return levels;
}

std::string InheritTab::previewText(const EquipVO& source, const EquipVO& target, int characterLevel) {
  std::string text;
  if (source.quality < target.quality) {
    text = "旧装备品质小于新装备品质,无法继承";
  } else if (source.quality == target.quality) {
    text = "旧装备品质与新装备相同,无法继承";
  } else {
    const Levels levels = previewLevels(source, target, characterLevel);
    const rt::Value row = XMLHelper::getItemObjByIdAndQuality(target.equipItemId, source.quality);
    // The count decides, not the level: when the silver does not cover the first step, level still
    // holds the number below that step.
    const std::string level =
        levels.counted > 0 ? "强化等级升至" + std::to_string(levels.level) + "级" : std::string("强化等级不变");
    text = fmt::format(
        "<font color='#{}'>{}</font>品质提升<br></br>至<font color='#{}'>{}</font><br></br>{}<br></br>"
        "旧装备品质及强化等级清零<br></br>是否执行装备传承",
        colourOf(target.quality), target.equipName(), colourOf(source.quality), rt::toText(row["Equipment_Name"]),
        level);
  }
  return "<font color='#fff799'>" + text + "</font>";
}

void InheritTab::inheritSuccess(const rt::Ref<EquipVO>& first, const rt::Ref<EquipVO>& second) {
  // The boxes go first because they refer to entries that are replaced below.
  emptyBoxes();
  auto& list = *window_.equipVOList;
  for (const auto& record : {first, second}) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i]->equipId != record->equipId) continue;
      if (list[i] != record) {
        // The new record takes iconBd and equipQualityList from the entry it replaces, which would
        // otherwise drop them. A record that is already the entry is just redrawn.
        record->iconBd = list[i]->iconBd;
        record->equipQualityList = list[i]->equipQualityList;
        list[i] = record;
      }
      window_.redrawSlot(static_cast<int>(i));
    }
  }
}

}  // namespace kesra::equip
