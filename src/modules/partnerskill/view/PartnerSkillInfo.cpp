// The information side of the management window: the selected partner's values, the rank-up and its cost, the
// tips, and the counting-up of the values after a rank-up.

#include <algorithm>
#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/partner/PartnerData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/text/TextField.h"
#include "modules/partnerskill/view/PartnerSkillWnd.h"
#include "res/animation/MovieClipLoader.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Filter.h"
#include "ui/custom/CompHelper.h"
#include "ui/tips/TipsHelper.h"

namespace kesra::partnerskill {
namespace {

namespace Comp = CompHelper;

constexpr char kGrowthSheet[] = "MonsterSystem_PartnerGrowthRate";
constexpr std::uint32_t kPlainColour = 0xFFF799, kIncrement = 0x00FF00;
// The timing of one counted value: starts lie kStepMs apart, the overlay swells and shrinks within
// kGrowMs, and the entry stays queued until kShownMs. With six values the last starts at 4000 ms
// and leaves the queue after 5500 ms.
constexpr double kStepMs = 800, kGrowMs = 500, kShownMs = 1500;

/// The tip boxes, which the builds name differently.
enum TipRole { kPower, kHp, kStrength, kAgility, kTechnique, kSpeed, kSkill, kTalent, kPosition };
// Indexed by TipRole, so both tables must follow the order of the enum, and a new role needs an
// entry in each.
constexpr const char* kWebTips[] = {
    "myskill.infopartner.compInfoBox4",   "myskill.infopartner.compInfoBox1.0", "myskill.infopartner.compInfoBox1.1",
    "myskill.infopartner.compInfoBox1.2", "myskill.infopartner.compInfoBox1.3", "myskill.infopartner.compInfoBox1.4",
    "myskill.infopartner.compInfoBox2.0", "myskill.infopartner.compInfoBox2.1", "myskill.infopartner.compInfoBox3"};
// The skill and talent boxes are numbered 6 and 5 here, against the order of the roles; sorting
// the names would swap their tips.
constexpr const char* kTouchTips[] = {
    "myskill.infopartner.box",           "myskill.infopartner.compInfoBox.0", "myskill.infopartner.compInfoBox.1",
    "myskill.infopartner.compInfoBox.2", "myskill.infopartner.compInfoBox.3", "myskill.infopartner.compInfoBox.4",
    "myskill.infopartner.compInfoBox.6", "myskill.infopartner.compInfoBox.5", "myskill.infopartner.locationBox"};
constexpr const char* kButtonsWithTips[] = {"myskill.inbox.lvstage",       "myskill.infopartner.layoff",
                                            "myskill.infopartner.succeed", "myskill.infopartner.replskill",
                                            "myskill.inbox.gmysor",        "myskill.inbox.orTextBG"};
// In the order of the formation's row numbers: entry 0 is row 1, as updatePersonInfoDisplay counts
// them.
constexpr const char* kRows[] = {"myskill.infopartner.before", "myskill.infopartner.centre",
                                 "myskill.infopartner.behind", "myskill.infopartner.aid"};

/// A growth column as the plain quotient.
std::string rate(const rt::Value& row, std::string_view column) {
  // The sheet holds the growth multiplied by 100000, so 125000 stands for 1.25.
  return rt::toText(rt::toNumber(row[column]) / 100000);
}

}  // namespace

std::string PartnerSkillWnd::tipKey(int role) const { return isWebBuild() ? kWebTips[role] : kTouchTips[role]; }

void PartnerSkillWnd::setTip(std::string_view key, std::vector<std::string> lines) {
  // A layout without this widget is passed over, which lets both builds share the calls.
  if (const auto widget = Comp::getComp(dic, key)) TipsHelper::setTips(widget, std::move(lines));
}

// Registers the tip widgets once and sets the texts that never depend on the partner. The texts
// with values follow in updatePersonInfoDisplay.
void PartnerSkillWnd::initTips() {
  std::vector<std::string> keys;
  for (int role = kPower; role <= kPosition; ++role) keys.push_back(tipKey(role));
  for (int i = 0; i < kSlots; ++i) keys.push_back("myskill.inbox.inbtn." + std::to_string(i));
  for (const char* key : kButtonsWithTips) keys.emplace_back(key);
  for (const auto& key : keys) TipsHelper::addTips(Comp::getComp(dic, key));
  setTip(tipKey(kPosition), {"伙伴位置"});
  setTip("myskill.infopartner.layoff", {"解雇后将失去这个伙伴", "伙伴会自动下阵、自动卸下身上装备放入背包"});
  setTip("myskill.infopartner.succeed", {"打开继承界面"});
  setTip("myskill.infopartner.replskill", {"打开布阵界面"});
  for (const char* icon : {"myskill.inbox.goodOpinion", "myskill.inbox.orangeOpinion"}) {
    Comp::setMouseEnabled(dic, icon, false);
  }
}

// Gathers the selected partner's values into m_PartnerInfo for updatePersonInfoDisplay to show. It
// needs the selection, its detail in the store, its template row and the experience sheet; if one
// is lacking it returns early and the info keeps the previous values.
void PartnerSkillWnd::calculatePersonInfo() {
  const auto selected = getCurrSelectInfo();
  const auto partners = store();
  const auto detail = selected && partners ? partners->getCommonPartnerByID(selected->m_ID) : nullptr;
  const auto temp = selected ? XMLHelper::findRow<PartnerTempVO>(selected->m_PartnerID) : nullptr;
  if (!detail || !temp || XMLHelper::getRows(UpgradeExpVO::kSheet).empty()) return;
  PartnerInfo& info = m_PartnerInfo;
  const int quality = selected->m_Quality;
  const rt::Value current = XMLHelper::findData(kGrowthSheet, XMLHelper::key(selected->m_PartnerID, quality));
  const rt::Value next = XMLHelper::findData(kGrowthSheet, XMLHelper::key(selected->m_PartnerID, quality + 1));
  // Growth rows are keyed by partner and quality. At the highest quality there is no next row, so
  // the current one fills in for the cost and the texts, while next stays empty and blocks the
  // rank-up.
  const rt::Value cost = next ? next : current;

  const int level = selected->m_Level;
  const auto expAt = [](int n) {
    const auto row = XMLHelper::findRow<UpgradeExpVO>(n);
    return row ? std::optional(row->Exp) : std::nullopt;
  };
  const double from = expAt(level).value_or(0);
  // Progress runs between the thresholds of this level and the next: with 1000 and 1500, an
  // experience of 1200 gives 200 / 500, or 40 percent. Experience below the level's threshold is
  // held at 0. The last level has no next threshold and shows 99.
  if (const auto to = expAt(level + 1)) {
    info.exp = std::max(0, rt::toInt(std::trunc((detail->m_Exp - from) / (*to - from) * 100)));
  } else {
    info.exp = 99;
  }
  info.lv = level;
  const rt::Value skill = XMLHelper::findData("MonsterSystem_MonsterSkillTemp", selected->m_SelectSkillID);
  info.skillName = rt::toText(skill["Skill_Name"]);
  info.skillDes = rt::toText(skill["SkillBuff_Desc"]);
  info.skillQuality = rt::toInt(skill["Skill_Quality"]);
  info.talent = temp->Talent_Desc;
  info.talentDes = temp->Talent_Name;
  info.hp = detail->m_HP;
  info.power = detail->m_Power;
  info.agile = detail->m_Agile;
  info.technique = detail->m_Technique;
  // The companion record's speed comes first; without that record, entry 13 of the second
  // attributes is used, or 0 if it is absent.
  info.speed = detail->m_CompanionVO ? detail->m_CompanionVO->speed : rt::valueOr(detail->m_SecondAttribute, 13, 0);
  info.battleEffectiveness = detail->m_BattleEffectiveness;
  // Without a growth row the type is 0, for which costCurrency gives an empty name and no balance.
  std::tie(info.costMoneyName, info.currentMoney) = costCurrency(cost ? rt::toInt(cost["CurrentType"]) : 0);
  // A rank-up needs the required level, enough of the currency and a row for the next quality;
  // exactly the required amount is enough.
  info.bLevelUp = cost && rt::toInt(cost["Partner_LvUp"]) <= detail->m_Level &&
                  rt::toInt(cost["Cost_Favorable"]) <= info.currentMoney && next;
  // Compares with the previous computation, so it must stand before quality and monsterID are
  // overwritten. The same partner going from quality 3 to 4 sets the flag; a different partner or
  // the first computation does not. Computing again before the display has run would clear it, and
  // the counting-up would not play.
  info.bUpgrade = info.quality && *info.quality != detail->m_Quality && detail->m_PartnerID == info.monsterID;
  info.quality = detail->m_Quality;
  info.monsterID = detail->m_PartnerID;
  info.secondAttribute = detail->m_SecondAttribute;
  info.companionVO = detail->m_CompanionVO;
  info.mySkillID = selected->m_SelectSkillID;
  info.levelUpFavour = cost ? rt::toInt(cost["Cost_Favorable"]) : -1;
  info.levelUpLevel = cost ? rt::toInt(cost["Partner_LvUp"]) : -1;
  info.nextGrowthXML = next;
  // The selected entry gets the same rank-up figures, so that code holding only the entry agrees
  // with the window.
  selected->m_NextGrowthXML = next;
  selected->m_LevelUpMoneyNum = info.levelUpFavour;
  selected->m_bCanLevelUp = info.bLevelUp;
  selected->m_LevelUpLevel = info.levelUpLevel;
  selected->m_LevelUpMoney = info.costMoneyName;
  // The texts of the next quality come from the cost row, so at the highest quality they equal the
  // current ones. Without a row, the earlier texts remain.
  if (cost) {
    info.next_hp_Grown = rate(cost, "HP_Grown");
    info.next_strength_Grown = rate(cost, "Strength_Grown");
    info.next_agility_Grown = rate(cost, "Agility_Grown");
    info.next_technique_Grown = rate(cost, "Technique_Grown");
  }
  if (current) {
    info.hp_Grown = rate(current, "HP_Grown");
    info.strength_Grown = rate(current, "Strength_Grown");
    info.agility_Grown = rate(current, "Agility_Grown");
    info.technique_Grown = rate(current, "Technique_Grown");
  }
}

void PartnerSkillWnd::updatePersonInfoDisplay() {
  // Nothing is drawn until the skill list exists and a first computation has set the quality.
  if (!hasSkillList_ || !m_PartnerInfo.quality) return;
  PartnerInfo& info = m_PartnerInfo;
  Comp::setFrame(dic, "myskill.infopartner.cysExp.comExp", info.exp);
  Comp::setText(dic, "myskill.infopartner.cysExp.exptxt", std::to_string(info.exp) + "%");
  Comp::setText(dic, "myskill.infopartner.levelnum", info.lv);
  Comp::setText(dic, "myskill.infopartner.nameskill", info.skillName, info.skillName.empty() ? 0 : info.skillQuality);
  Comp::setText(dic, "myskill.infopartner.talent", info.talent, 0);
  const std::pair<const char*, int> values[] = {
      {"myskill.infopartner.life", info.hp},     {"myskill.infopartner.strength", info.power},
      {"myskill.infopartner.agile", info.agile}, {"myskill.infopartner.skill", info.technique},
      {"myskill.infopartner.speed", info.speed}, {"myskill.infopartner.fightcapacity", info.battleEffectiveness}};
  // Taking the flag also clears it, so the counting-up plays once per rank-up and later refreshes
  // write the numbers directly. The values start in turn, the first at 0 ms and the sixth at 4000
  // ms.
  if (std::exchange(info.bUpgrade, false)) {
    for (int k = 0; k < std::ssize(values); ++k) playUpdate(values[k].first, values[k].second, kStepMs * k);
  } else {
    // Must come before the texts are written: ending a running effect puts that effect's own value
    // into its field and would overwrite the new one.
    clearAllPlayUpdate();
    for (const auto& [key, value] : values) Comp::setText(dic, key, value);
  }
  // At the highest quality there is no next row, so the rank-up button disappears.
  Comp::setVisible(dic, "myskill.inbox.lvstage", static_cast<bool>(info.nextGrowthXML));
  if (levelUpMovie_) levelUpMovie_->setVisible(info.bLevelUp && info.nextGrowthXML);
  for (int k = 0; k < 4; ++k) {
    // Rows are numbered from 1 in position: {1, 3} puts the first and third row into state 0 and
    // the others into state 1.
    const bool may = std::ranges::find(info.position, k + 1) != info.position.end();
    Comp::setState(dic, kRows[k], may ? 0 : 1);
    Comp::setMouseEnabled(dic, kRows[k], false);
  }
  // Without second attributes the method stops here, so the tips and the two favour balances below
  // keep their earlier texts.
  if (!info.secondAttribute) return;
  setTip(tipKey(kPower), powerTips(info.companionVO));
  setTip(tipKey(kHp), {"生命成长率：" + info.hp_Grown, "战斗时的生命上限"});
  setTip(tipKey(kStrength), {"力量成长率：" + info.strength_Grown, "增加物理攻击和物理防御"});
  setTip(tipKey(kAgility), {"敏捷成长率：" + info.agility_Grown, "增加速度"});
  setTip(tipKey(kTechnique), {"技巧成长率：" + info.technique_Grown, "增加技巧攻击和技巧防御"});
  setTip(tipKey(kSpeed), {"速度越快战斗时最先出手"});
  setTip(tipKey(kSkill), {info.skillDes});
  setTip(tipKey(kTalent), {info.talentDes});
  const auto character = role();
  setTip("myskill.inbox.gmysor", {"好感度：" + rt::toText(character->favour()), "好感度可以在酒馆获得"});
  setTip("myskill.inbox.orTextBG",
         {"橙色好感度：" + rt::toText(character->goldFavour()), "橙色好感度可用来招募或升阶至橙色品质的伙伴"});
  setTip("myskill.inbox.lvstage",
         {"需要等级：" + std::to_string(info.levelUpLevel),
          "需要" + info.costMoneyName + "：" + std::to_string(info.levelUpFavour),
          "生命成长率：" + info.hp_Grown + "（当前）=>" + info.next_hp_Grown + "（下一阶）",
          "力量成长率：" + info.strength_Grown + "（当前）=>" + info.next_strength_Grown + "（下一阶）",
          "敏捷成长率：" + info.agility_Grown + "（当前）=>" + info.next_agility_Grown + "（下一阶）",
          "技巧成长率：" + info.technique_Grown + "（当前）=>" + info.next_technique_Grown + "（下一阶）"});
  Comp::setText(dic, "myskill.inbox.opinionText", getMoneyString(character->favour()));
  Comp::setText(dic, "myskill.inbox.ogeTxt", getMoneyString(character->goldFavour()));
}

void PartnerSkillWnd::showNoPartner() {
  // Running effects end first, since ending one writes its number into the field that is about to
  // be emptied.
  clearAllPlayUpdate();
  Comp::setFrame(dic, "myskill.infopartner.cysExp.comExp", 0);
  for (const char* key : {"myskill.infopartner.cysExp.exptxt", "myskill.infopartner.levelnum",
                          "myskill.infopartner.nameskill", "myskill.infopartner.talent", "myskill.infopartner.life",
                          "myskill.infopartner.strength", "myskill.infopartner.agile", "myskill.infopartner.skill",
                          "myskill.infopartner.speed", "myskill.infopartner.fightcapacity"}) {
    Comp::setText(dic, key, "");
  }
  Comp::setVisible(dic, "myskill.inbox.lvstage", false);
  if (levelUpMovie_) levelUpMovie_->setVisible(false);
}

// ---- The counting-up

void PartnerSkillWnd::playUpdate(std::string_view key, int value, double delay) {
  const auto text = Comp::getComp<TextField>(dic, key);
  // The overlay becomes a sibling of the field, so a field without a parent cannot be counted up.
  if (!text || !text->parent()) return;
  // An effect still running on this field is finished first. That restores the field's own colour,
  // format and place, which are saved below, and leaves the number from which the increase is
  // measured.
  clearAllPlayUpdate(text);
  // The increase is the new value less the number still on screen: 120 shown and 150 given makes
  // "+30". The field keeps its old number until the effect is restored.
  Effect effect{.text = text,
                .start = rt::elapsedMs(),
                .delay = delay,
                .value = std::to_string(value),
                .increment = "+" + std::to_string(value - rt::toInt(rt::Value(text->text()))),
                .colour = text->textColor(),
                .format = text->defaultTextFormat(),
                .at = text->position()};
  // The overlay copies the field's look but stays empty until the delay has passed. It ignores the
  // mouse, so the field beneath keeps its tips.
  effect.overlay = text->clone(true);
  effect.overlay->setText("");
  effect.overlay->setFilters({rt::GlowFilter{.color = 0, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 12}});
  effect.overlay->setMouseEnabled(false);
  text->parent()->addChild(effect.overlay);
  m_UpdateEffectQueue.push_back(std::move(effect));
}

// Ends an effect by writing the final value and the saved look into the field and removing the
// overlay. The emptied overlay then marks the effect as restored, so the frame handler does not
// write the value a second time.
void PartnerSkillWnd::restore(Effect& effect) {
  effect.text->setText(effect.value);
  effect.text->setPosition(effect.at);
  effect.text->setScale(1);
  effect.text->setTextColor(effect.colour);
  effect.text->setDefaultTextFormat(effect.format);
  if (effect.overlay) std::exchange(effect.overlay, nullptr)->detach();
}

// Without an argument it ends all effects; with a field, only those on that field. Ended effects
// jump straight to their final value.
void PartnerSkillWnd::clearAllPlayUpdate(const rt::Ref<TextField>& only) {
  std::erase_if(m_UpdateEffectQueue, [&](Effect& effect) {
    if (only && effect.text != only) return false;
    restore(effect);
    return true;
  });
  if (inputMask_) inputMask_->setVisible(!m_UpdateEffectQueue.empty());
}

// Moves the queued effects on by the clock, so the pace does not depend on the frame rate. An
// effect waits through its delay, shows the increase for 500 ms, then shows the final number; it
// stays queued until 1500 ms, which keeps the input mask up.
void PartnerSkillWnd::updateEffectOnFrame() {
  const double now = rt::elapsedMs();
  std::erase_if(m_UpdateEffectQueue, [&](Effect& effect) {
    const double t = now - effect.start - effect.delay;
    if (t > kShownMs) {
      // A long frame may skip the middle phase, so an effect that still has its overlay gets its
      // final value here before it is dropped.
      if (effect.overlay) restore(effect);
      return true;
    }
    if (t > kGrowMs) {
      if (effect.overlay) restore(effect);
    } else if (t > 0 && effect.overlay) {
      effect.overlay->setHtmlText("<b>" + effect.increment + "</b>");
      effect.overlay->setTextColor(kIncrement);
      effect.overlay->setPosition(effect.at);
      // The scale rises evenly from 1 to 1.4 at 250 ms, since 0.8 * 250 / 500 is 0.4, and is back
      // at 1 at 500 ms.
      effect.overlay->setScale(1 + 0.8 * (250 - std::abs(t - 250)) / 500);
    }
    return false;
  });
  // The mask goes once the last effect has left the queue.
  if (inputMask_) inputMask_->setVisible(!m_UpdateEffectQueue.empty());
}

}  // namespace kesra::partnerskill
