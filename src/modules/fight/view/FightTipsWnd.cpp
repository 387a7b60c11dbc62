/*
 * Fills a tip with the figures of one fighter and keeps its place among its siblings as it is
 * hidden and shown. updateTipsInfo draws gauges and texts from the fighter it is given, and leaves
 * the old contents alone when given none. Controls missing from the layout are skipped.
 */
#include "modules/fight/view/FightTipsWnd.h"

#include <fmt/core.h>
#include <algorithm>

#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/CLoading.h"
#include "engine/text/TextField.h"
#include "modules/fight/model/SkillRow.h"
#include "modules/fight/view/FighterDisplayer.h"
#include "ui/custom/AutoAddListener.h"

namespace kesra::fight {
namespace {

void showInWhite(const rt::Ref<TextField>& field, const std::string& text) {
  if (!field) return;
  field->setText(text);
  field->setTextColor(0xFFFFFF);
}

void showGauge(const rt::Ref<CLoading>& bar, double frame) {
  if (bar) bar->gotoAndStop(std::clamp(rt::toInt(frame), 0, 100));
}

/// The last three digits; none for 0.
std::string levelText(int level) { return "Lv." + (level % 1000 > 0 ? std::to_string(level % 1000) : ""); }

}  // namespace

void FightTipsWnd::init() {
  BaseWin::init();
  AutoAddListener::addListenerAndParams(this, dic);
  setVisible(false);
}

void FightTipsWnd::describe(BindingTable& table) {
  table.field("m_backGroundTip", m_backGroundTip);
  table.field("m_cnstInfo", m_cnstInfo);
  table.field("m_cstName", m_cstName);
  table.field("m_lvicon", m_lvicon);
  table.field("m_role_Level", m_role_Level);
  table.field("m_lifeMC", m_lifeMC);
  table.field("m_lifeMC_recprogLife", m_lifeMC_recprogLife);
  table.field("m_lifeMC_rectextPrLife", m_lifeMC_rectextPrLife);
  table.field("m_moraleMC", m_moraleMC);
  table.field("m_moraleMC_recmorale", m_moraleMC_recmorale);
  table.field("m_moraleMC_rectextMorale", m_moraleMC_rectextMorale);
  table.field("m_textSkill", m_textSkill);
  table.field("m_textGenius", m_textGenius);
}

void FightTipsWnd::hide() { AutoAddListener::removeListenerAndParam(this, dic); }

void FightTipsWnd::setVisible(bool visible) {
  // Noted on hiding, before the tip can be raised again; -1 means that no place is known yet.
  if (!visible && parent()) place_ = parent()->getChildIndex(this);
  BaseWin::setVisible(visible);
  const auto holder = parent();
  // Siblings may have left meanwhile, so the old index is capped at the last one: place 4 among
  // three children becomes 2.
  if (visible && holder && place_ >= 0) holder->setChildIndex(this, std::min(place_, holder->numChildren() - 1));
}

void FightTipsWnd::updateTipsInfo(const rt::Ref<FighterDisplayer>& fighter) {
  if (fighter) {
    showGauges(fighter->m_Data);
    showTexts(*fighter);
  }
  AutoAddListener::setMouseEnabled(this, false);
}

void FightTipsWnd::showGauges(const FighterData& data) {
  const bool hasHP = data.HPMax != 0;
  // Frames 1 to 100 stand for empty to full: HP 0 gives 1 and full HP gives 100. A negative HP is
  // held at frame 0 or above, and its text reads 0. A maximum of 0 means the values are unknown,
  // shown as a full gauge and dashes.
  showGauge(m_lifeMC_recprogLife, hasHP ? static_cast<double>(data.HP) / data.HPMax * 99 + 1 : 100);
  showInWhite(m_lifeMC_rectextPrLife, hasHP ? fmt::format("{}/{}", std::max(data.HP, 0), data.HPMax) : "-/-");
  showGauge(m_moraleMC_recmorale, data.anger.value_or(100));
  showInWhite(m_moraleMC_rectextMorale, data.anger ? rt::toText(*data.anger) + "/100" : "-/-");
}

void FightTipsWnd::showTexts(const FighterDisplayer& fighter) {
  const FighterData& data = fighter.m_Data;
  showInWhite(m_textSkill, rt::toText(SkillRow(data.skillID).row()["Skill_Name"]));
  // A monster's row wins, so the partner sheet is searched just for fighters that have none.
  if (const rt::Value monster = fighter.monsterRow()) {
    showInWhite(m_textGenius, rt::toText(monster["Genius_Skill"]));
  } else if (const rt::Value partner = XMLHelper::findData(PartnerTempVO::kSheet, data.partnerID)) {
    showInWhite(m_textGenius, rt::toText(partner["Talent_Desc"]));
  }
  // Level 2045 reads "Lv.45", without a leading zero, and level 3000 reads "Lv.".
  if (m_role_Level) m_role_Level->setText(levelText(data.level));
  if (const auto name = fighter.displayName(); name && m_cstName) m_cstName->setText(*name);
}

}  // namespace kesra::fight
