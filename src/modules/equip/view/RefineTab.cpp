/*
 * Draws an equipment piece's extra attributes or weapon skill beside a new roll, and turns button
 * clicks into actions raised on the window. Showing a piece and ticking a kind both end in
 * showWith, which redraws the current rows from the window's current piece, hides the new rows and
 * brings the roll buttons back. No roll is worked out here: a result comes in through
 * showNewAttributes or showNewSkill, and switchShowSuccincBtn swaps the roll buttons for keep and
 * replace. The tab stores no piece of its own, so the window's choice must be up to date before
 * these methods run.
 */
#include "modules/equip/view/RefineTab.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/display/ToggleButton.h"
#include "engine/text/TextField.h"
#include "modules/equip/model/EquipActionVO.h"
#include "modules/equip/view/EquiptSteWin.h"
#include "modules/equip/view/WorkshopLook.h"
#include "ui/tips/AddTipsHelp.h"
#include "ui/tips/TipsHelper.h"
#include "ui/utils/DisplayHelper.h"

namespace kesra::equip {
namespace {

constexpr char kGreenOnly[] = "只能对绿色以上品质的装备进行洗练";
constexpr std::uint32_t kBlack = 0;

// Id 0 stands for no skill and gives a none value without a table lookup. Callers test the result
// with isNone before they draw it.
rt::Value skillRow(int skillId) {
  return skillId == 0 ? rt::Value() : XMLHelper::findData("Equipmentystem_WeaponSkillTemp", skillId);
}

void hideRows(const auto& rows) {
  for (const auto& row : rows) row.row->setVisible(false);
}

}  // namespace

RefineTab::RefineTab(EquiptSteWin& window, const LayoutDic& dic) : window_(window) {
  const auto panel = dic.sub("xilia");
  box_ = panel->get<Graph>("bagbox");
  oldLabel_ = panel->get("yuanshux");
  newLabel_ = panel->get("xinshux");
  skillTitle_ = panel->get("jnxilian");
  // Pairs the row container at each index with the two text fields inside the same index, so row
  // i's visibility and its texts belong together.
  const auto rowsOf = [&](std::string_view key) {
    std::vector<Row> rows;
    const auto all = panel->all<Graph>(key);
    for (std::size_t i = 0; i < all.size(); ++i) {
      const auto cells = panel->sub(key, static_cast<int>(i));
      rows.push_back({all[i], cells->get<TextField>("liliang"), cells->get<TextField>("liliangvalue")});
    }
    return rows;
  };
  currentRows_ = rowsOf("shuxword");
  newRows_ = rowsOf("xshuxword");
  currentTip_ = panel->sub("shuxword", 0)->find<Graph>("graytip");
  newTip_ = panel->sub("xshuxword", 0)->find<Graph>("graytip");
  // Only the first row of each list has a description tip; copies in the other rows would show a mark that says
  // nothing.
  for (const char* key : {"shuxword", "xshuxword"}) {
    for (int i = 1; i < std::ssize(panel->all(key)); ++i) {
      if (const auto copy = panel->sub(key, i)->find<Graph>("graytip")) copy->setVisible(false);
    }
  }
  kinds_ = panel->all<ToggleButton>("checkbox");
  kindLabels_ = panel->all("huafei");
  kindBacks_ = panel->all("pagebg");
  prices_ = panel->all<TextField>("huafei_value");
  currencies_ = panel->all<TextField>("huafei_moneytype");
  // Position in the layout decides the role: first is batch, second is single, and likewise keep
  // and then replace below. With fewer than two of either, at() throws.
  const auto buttons = panel->all<Button>("jichengbtn");
  batch_ = buttons.at(0), single_ = buttons.at(1);
  const auto results = panel->all<Button>("resultBtn");
  keep_ = results.at(0), replace_ = results.at(1);

  batchVipLevel_ = XMLHelper::getVipLevelByKey("Batch_Equipment_Rand");
  for (const auto& button : {batch_, single_}) AddTipsHelp::getInstance()->addTips(button);
  const char* kindTips[] = {"重新获得附加属性的种类及其属性值", "不改变属性种类，只更改其属性值",
                            "重新获得附加的武器技能"};
  for (std::size_t i = 0; i < kinds_.size(); ++i) {
    kinds_[i]->setName("checkbox_" + std::to_string(i));
    kinds_[i]->on(rt::Click, {this, &RefineTab::onKind});
    // There are three tip texts, so a further checkbox would be named and clickable but get no
    // tip.
    if (i < std::size(kindTips)) AddTipsHelp::getInstance()->addTips(kinds_[i], {kindTips[i]});
  }
  for (const auto& tip : {currentTip_, newTip_}) {
    if (!tip) continue;
    // The web build registers the description marks for tips; the other builds hide them, which is
    // why the drawing methods set tip text on the web build alone.
    isWebBuild() ? AddTipsHelp::getInstance()->addTips(tip) : tip->setVisible(false);
  }
  single_->on(rt::Click, {this, &RefineTab::onRefine});
  batch_->on(rt::Click, {this, &RefineTab::onBatch});
  keep_->on(rt::Click, {this, &RefineTab::onKeep});
  replace_->on(rt::Click, {this, &RefineTab::onReplace});
  WorkshopLook::addFrame(box_);
  // The kinds stay off until resetKinds finds a current piece.
  disableKinds();
}

// ---- Showing a piece

void RefineTab::showPiece(const rt::Ref<EquipVO>& piece) {
  drawPrices(piece->quality);
  // This looks at the window's current piece and not at the argument, so the window must already
  // have the piece chosen or the kinds stay disabled.
  resetKinds();
  if (piece->Property_Count <= 0) {
    WorkshopLook::emptyBox(box_);
    oldLabel_->setVisible(false);
    hideRows(currentRows_);
    hideRows(newRows_);
    setButtons(piece->quality);
    DisplayHelper::showInfoTxt("只能对绿色品质及以上的装备进行洗练.");
  }
  kinds_.at(kNormal)->select();
  showWith(false);
}

// Draws the current piece as attributes or as a weapon skill. Without a current piece it returns
// at once and leaves the display as it was.
void RefineTab::showWith(bool weaponSkill) {
  const auto piece = window_.currentEquipVO();
  if (!piece) return;
  oldLabel_->setVisible(true);
  WorkshopLook::showIcon(box_, *piece);
  XMLHelper::getPropsLabel(piece->attrList);
  if (weaponSkill) {
    if (const auto skill = skillRow(piece->skillID); !skill.isNone()) drawSkill(currentRows_, skill, currentTip_);
  } else {
    drawAttributes(currentRows_, piece->attrList, currentTip_);
  }
  hideRows(newRows_);
  // The roll buttons depend on the attribute list even in the skill view: a piece without
  // attributes gets both disabled.
  if (!piece->attrList.empty()) {
    setButtons(piece->quality);
    newLabel_->setVisible(false);
  } else {
    disableButtons();
  }
  // Zero means that no roll awaits a decision, so keep, replace and the new label are hidden
  // whatever was shown before.
  switchShowSuccincBtn(0);
}

// Fills rows from the top and hides the spare ones: three attributes in five rows leave the last
// two hidden, and attributes beyond the last row are not drawn. A value of 12 with a maximum of 30
// reads "12(30)".
void RefineTab::drawAttributes(const std::vector<Row>& rows, const Properties& list, const rt::Ref<Graph>& tip) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].row->setVisible(i < list.size());
    if (i >= list.size()) continue;
    const auto& property = *list[i];
    rows[i].name->setText(property.Prop_Desc);
    rows[i].value->setText(property.valueNum + "(" + property.valueMaxStr + ")");
    rows[i].value->setTextColor(valueColour(property));
  }
  if (isWebBuild() && tip) TipsHelper::setTips(tip, {});
}

void RefineTab::drawSkill(const std::vector<Row>& rows, const rt::Value& skill, const rt::Ref<Graph>& tip) {
  // A skill needs one line, so the other rows are hidden; they may still hold attributes from an
  // earlier drawing.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].row->setVisible(i == 0);
  if (rows.empty()) return;
  rows[0].name->setText("武器技能");
  rows[0].value->setHtmlText("<font color='#fff799'>" + rt::toText(skill["WeaponSkillName"]) + "</font>");
  if (isWebBuild() && tip) TipsHelper::setTips(tip, {rt::toText(skill["WeaponSkillDesc"])});
}

std::uint32_t RefineTab::valueColour(const PropertyTempVO& property) {
  std::size_t rank = 0;
  // The rank is the number of thresholds strictly below the value. With thresholds 10, 20 and 30,
  // a value of 20 has rank 1 and takes the second colour, while 35 has rank 3 and needs a fourth
  // colour row, else it is black.
  for (const auto& threshold : property.getValueList) rank += rt::toNumber(threshold) < property.value ? 1 : 0;
  if (property.getValueList.empty()) return kBlack;
  const auto colours = XMLHelper::getValueColorList();
  if (rank >= colours.size()) return kBlack;
  // The colour code is read as hexadecimal, so "ff0000" gives 0xff0000; text that doesn't start as
  // a hexadecimal number makes stoul throw.
  return static_cast<std::uint32_t>(std::stoul(colours[rank]->Color_Code, nullptr, 16));
}

// ---- Kinds, prices and buttons

void RefineTab::resetKinds() {
  // Leaves no kind ticked, so a caller that wants one selected must do so afterwards, as showPiece
  // and onKind do.
  const bool hasPiece = static_cast<bool>(window_.currentEquipVO());
  for (const auto& kind : kinds_) kind->unselect();
  kinds_.at(kNormal)->setDisabled(!hasPiece);
  kinds_.at(kDirectional)->setDisabled(!hasPiece);
  const bool skill = hasWeaponSkill();
  // The title, label, background and checkbox of the skill kind appear or vanish together, and so
  // do its price and currency below.
  for (const auto& part : {skillTitle_, kindLabels_.at(kWeaponSkill), kindBacks_.at(kWeaponSkill),
                           rt::Ref<rt::Node>(kinds_.at(kWeaponSkill))}) {
    part->setVisible(skill);
  }
  prices_.at(kWeaponSkill)->setVisible(skill);
  currencies_.at(kWeaponSkill)->setVisible(skill);
  kinds_.at(kWeaponSkill)->setDisabled(!skill);
  kinds_.at(kWeaponSkill)->setMouseEnabled(skill);
}

bool RefineTab::hasWeaponSkill() const {
  const auto piece = window_.currentEquipVO();
  // Needs a piece, of the weapon type, whose skill id has a table row.
  return piece && piece->Equipment_Type == EquipType::kWeapon && !skillRow(piece->skillID).isNone();
}

void RefineTab::disableKinds() {
  for (const auto& kind : kinds_) kind->setDisabled(true);
}

void RefineTab::drawPrices(int quality) {
  const auto cost = quality > 0 ? XMLHelper::getCostTypeObjByQuality(quality) : nullptr;
  const auto vip = XMLHelper::getVipConfig(role()->VIPlevel());
  // The cut counts in hundred-thousandths: a skill cost of 200 with a cut of 50000 is shown as
  // floor(200 * 50000 / 100000) = 100. The result is rounded down.
  const double cut = vip ? vip->valueOf("WeaponSkill_Rand_Cut").value_or(0) : 0;
  // Without a cost row the three prices are 0 and the currency types fall back to 1, 2 and 2.
  const struct {
    double price;
    int type;
  } prices[] = {
      {cost ? double(cost->NormalRefresh_Cost) : 0, cost && cost->Normal_CashType == 2 ? 2 : 1},
      {cost ? double(cost->DirectionalRefresh_Cost) : 0, !cost || cost->Directional_CashType == 2 ? 2 : 1},
      {cost ? std::floor(cost->SkillRefresh_Cost * cut / 100000) : 0, cost && cost->Skill_CashType == 1 ? 1 : 2},
  };
  for (std::size_t i = 0; i < std::min(prices_.size(), std::size(prices)); ++i) {
    prices_[i]->setText(rt::toText(prices[i].price));
    WorkshopLook::showCurrency(prices_[i], currencies_.at(i), prices[i].type);
  }
}

void RefineTab::setButtons(int quality) {
  // Quality 1 and below can't be refined, so the batch button's VIP check is reached only from
  // quality 2 up.
  if (quality <= 1 || !window_.currentEquipVO()) return disableButtons();
  single_->setDisabled(false);
  TipsHelper::setTips(single_, {"进行1次洗练"});
  if (role()->VIPlevel() >= batchVipLevel_) {
    batch_->setDisabled(false);
    TipsHelper::setTips(batch_, {"连续进行10次洗练"});
  } else {
    batch_->setDisabled(true);
    TipsHelper::setTips(
        batch_, {"更方便明了洗练装备附加属性，听说会出奇迹噢！", "VIP" + std::to_string(batchVipLevel_) + "级开启"});
  }
}

void RefineTab::disableButtons() {
  for (const auto& button : {batch_, single_}) {
    button->setDisabled(true);
    TipsHelper::setTips(button, {kGreenOnly});
  }
}

void RefineTab::clear() {
  // Empties the piece's display but leaves the kinds and prices alone; disableKinds is the
  // separate call for the kinds.
  WorkshopLook::emptyBox(box_);
  oldLabel_->setVisible(false);
  hideRows(currentRows_);
  hideRows(newRows_);
  disableButtons();
  keep_->setVisible(false);
  replace_->setVisible(false);
}

void RefineTab::onKind(rt::Event& event) {
  const auto clicked = event.currentTarget().as<ToggleButton>();
  if (!clicked || clicked->disabled()) return;
  // Unticking every kind before selecting the clicked one makes the checkboxes act as a single
  // choice.
  resetKinds();
  clicked->select();
  if (clicked == kinds_.at(kWeaponSkill)) {
    showWith(true);
    // Must follow showWith, whose setButtons may just have enabled the batch button; the skill
    // kind is refined one roll at a time.
    batch_->setDisabled(true);
  } else {
    showWith(false);
  }
}

int RefineTab::tickedKind() const {
  // The checkbox's index is sent as the kind, so the layout order must match the Kind enum. With
  // none ticked the result is 0, the normal kind.
  const auto ticked = std::ranges::find_if(kinds_, [](const auto& kind) { return kind->isSelected(); });
  return ticked == kinds_.end() ? 0 : static_cast<int>(ticked - kinds_.begin());
}

// ---- Actions and results

void RefineTab::onRefine() {
  const auto piece = window_.currentEquipVO();
  if (single_->disabled() || !piece) return;
  const auto action = rt::make<EquipActionVO>();
  action->type = EquipActionVO::kRefine;
  action->equipId = piece->equipId;
  action->partnerId = piece->partnerId;
  action->succiType = tickedKind();
  window_.raise(action);
}

void RefineTab::onBatch() {
  const auto piece = window_.currentEquipVO();
  if (batch_->disabled() || !piece || piece->quality < 2) return;
  const auto action = rt::make<EquipActionVO>();
  action->type = EquipActionVO::kOpenBatch;
  // The batch action carries the piece itself, while the single refine sends its ids and the
  // ticked kind.
  action->equipVO = piece;
  window_.raise(action);
}

void RefineTab::onKeep() {
  // Keeping the old values changes only the display: no action is raised and the piece stays as it
  // is.
  switchShowSuccincBtn(0);
  newLabel_->setVisible(false);
  hideRows(newRows_);
}

void RefineTab::onReplace() {
  const auto piece = window_.currentEquipVO();
  if (!piece) return;
  const auto action = rt::make<EquipActionVO>();
  action->type = EquipActionVO::kReplace;
  action->partnerId = piece->partnerId;
  action->equipId = piece->equipId;
  action->id = 1;
  // The kind comes from the window and not from the ticked box. The rows aren't touched here; they
  // change when updateAttr or updateNewAttraAfterReplace is called.
  action->batchStyle = window_.currentSucType;
  window_.raise(action);
}

void RefineTab::showNewAttributes(const Properties& rolled) { drawAttributes(newRows_, rolled, newTip_); }

void RefineTab::showNewSkill(const rt::Value& skill) { drawSkill(newRows_, skill, newTip_); }

void RefineTab::switchShowSuccincBtn(int pending) {
  single_->setVisible(pending == 0);
  batch_->setVisible(pending == 0);
  keep_->setVisible(pending != 0);
  replace_->setVisible(pending != 0);
  newLabel_->setVisible(pending != 0);
}

void RefineTab::updateAttr(int skillId) {
  const auto piece = window_.currentEquipVO();
  if (!piece) return;
  // Stored in the piece as well as drawn, so that a later showWith(true) shows the same skill.
  piece->skillID = skillId;
  if (const auto skill = skillRow(skillId); !skill.isNone()) drawSkill(currentRows_, skill, currentTip_);
  hideRows(newRows_);
}

void RefineTab::updateNewAttraAfterReplace(const Properties& replaced) {
  const auto piece = window_.currentEquipVO();
  if (!piece) return;
  // The list must be stored before showWith, which draws from the window's piece and would
  // otherwise show the old attributes.
  piece->attrList = replaced;
  showWith(false);
  newLabel_->setVisible(false);
}

}  // namespace kesra::equip
