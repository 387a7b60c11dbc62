// The detail panel of the roster: figures and their tips, experience, skills and rows, portrait, equipment with its
// upgrade arrows, treasures and the rank-up readiness.

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "data/model/ClientConfigVO.h"
#include "data/model/equip/EquipData.h"
#include "data/model/event/CompanionEvent.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/partner/CommonPartner.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/vo/sheetvo/ItemSheets.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/FZObj.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "engine/text/TextField.h"
#include "modules/companion/view/CompanionWin.h"
#include "runtime/core/Lookup.h"
#include "runtime/core/Text.h"
#include "runtime/text/Markup.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsHelper.h"
#include "ui/tips/TipsVO.h"
#include "world/scene/actor/BaseRole.h"

namespace kesra::companion {
namespace {

constexpr std::uint32_t kTipColor = 0xFFF799;
// portrait() draws the figure of this template at kSmallScale instead of full size.
constexpr int kSmallTemplate = 1039;
constexpr double kSmallScale = 0.8;
// A string and not a char, because this character takes two bytes in UTF-8.
constexpr char kNbsp[] = "\u00a0";
constexpr char kSpeedTip[] = "速度越快，战斗时越先出手";
constexpr int kPowerTipWidth = 140;
/// An equipment slot's side on a screen that draws the roster at its own size, which the pictures are drawn for.
constexpr double kEquipSlotSide = 56;

/// The slot of each `Equipment_Type`: weapon, accessory, shoes, head, body, leg.
int slotOf(int equipmentType) {
  // A type outside 1 to 6 gives -1, which callers must test before using the result as an index.
  // Type 6, for example, goes to slot 1.
  switch (equipmentType) {
    case 1:
      return 0;
    case 6:
      return 1;
    case 5:
      return 2;
    case 2:
      return 3;
    case 3:
      return 4;
    case 4:
      return 5;
    default:
      return -1;
  }
}

// Escaping comes first; done after colouring, it would also escape the colour markup.
std::string tipLine(std::string_view text) { return rt::inColor(kTipColor, rt::escapeMarkup(text)); }

/// A rate of 1/100000 units kept as a share: 0.12345 is "12.30%".
std::string shareText(double rate) { return fmt::format("{:.2f}%", std::round(rate * 1000) / 10); }

std::string oneDecimal(double value) { return fmt::format("{:.1f}", value); }

/// The percentage of a level's experience that the bar shows.
int percentOf(double within, double span) {
  // A span of 0 or less gives 0 and avoids the division. The result is cut, not rounded (250 of
  // 400 is 62), and is not capped above, so callers apply their own limit of 99.
  if (span <= 0) return 0;
  return std::max(0, static_cast<int>(within / span * 100));
}

// Takes just the leading digits: "1500/2000" gives "1500", and a text that starts with a minus
// sign gives nothing.
std::string digitsOf(const std::string& text) {
  std::string digits;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    digits += c;
  }
  return digits;
}

}  // namespace

// ---- Tips

void CompanionWin::registerTips() {
  // This order fixes the indexes of graphTextArr_: 0 power, 1 life, 2 agility, 3 strength, 4
  // technique, 5 talent, 6 speed, 7 skill name. personChoice1(), personChoice(), powerTips() and
  // personSkill() set tips by these numbers, so a change here must be made there too.
  const std::array<rt::Ref<TextField>, 8> texts{fightcapacity_, life_,   agile_, strength_,
                                                skill_,         talent_, speed_, nameskill_};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Each text moves into a new holder that takes over its place and carries the tip. The
    // holder's position has to be read from the text before the text is set to (0, 0). A
    // transparent rectangle of the text's size gives the holder an area to hover over, since the
    // text no longer takes the mouse.
    const auto area = rt::make<Graph>();
    area->setPosition(texts[i]->position());
    texts[i]->setPosition(0, 0);
    texts[i]->setMouseEnabled(false);
    area->addChild(texts[i]);
    area->graphics().beginFill(0, 0);
    area->graphics().drawRect(0, 0, texts[i]->width(), texts[i]->height());
    infopartner_->addChild(area);
    TipsHelper::addTips(area);
    graphTextArr_[i] = area;
  }
  // The power tip's twelve lines keep one width; the others fit their lines.
  if (const auto tip = graphTextArr_[0]->obj().as<TipDataVO>()) {
    if (const auto lines = tip->data.as<SimpleTipsVO>()) lines->tipsWidth = kPowerTipWidth;
  }
  // Row i belongs to skill type i + 1, the same mapping by which positionIcon() lights the icons.
  const std::array<std::vector<std::string>, 4> rows{
      std::vector<std::string>{"最大生命增加60%", "伤害降低40%", "免伤率增加20%", "受到的治疗效果增加40%"},
      {"伤害增加15%"},
      {"速度增加15%"},
      {"我方出手时有20%概率使用援军技能"}};
  for (std::size_t i = 0; i < positionArr_.size(); ++i) {
    positionArr_[i]->setMouseEnabled(true);
    TipsHelper::addTips(positionArr_[i]);
    TipsHelper::setTips(positionArr_[i], rows[i]);
  }
  for (const auto& arrow : greenUpArr_) TipsHelper::addTips(arrow), TipsHelper::setTips(arrow, {"打开装备升阶界面"});
  for (const auto& arrow : redUpArr_) TipsHelper::addTips(arrow), TipsHelper::setTips(arrow, {"当前未满足升阶条件"});
  TipsHelper::addTips(lvstage_);
  // Just a placeholder; rankUpRule() writes the real lines for each partner, as updataReItemBtn()
  // does for the walking image button below.
  TipsHelper::setTips(lvstage_, {""});
  TipsHelper::addTips(replskill_);
  TipsHelper::setTips(replskill_, {"打开布阵界面"});
  TipsHelper::addTips(inheritance_);
  TipsHelper::setTips(inheritance_, {"打开伙伴继承界面"});
  TipsHelper::addTips(layoff_);
  TipsHelper::setTips(layoff_, {"解雇你将失去此名伙伴", "解雇后的伙伴将自动下阵", "并且你将收此伙伴部分的好感点",
                                "在酒馆可再招募被解雇的伙伴"});
  TipsHelper::addTips(changePartner_);
  TipsHelper::setTips(changePartner_, {""});
  // This button can be absent, which is why the calls of treasureTip() are guarded in the same
  // way.
  if (iconWeapon_) TipsHelper::addTips(iconWeapon_);
}

void CompanionWin::setTip(const rt::Ref<rt::Node>& widget, std::vector<std::string> lines) {
  TipsHelper::setTips(widget, std::move(lines));
}

// Clears all eight figure tips before a partner is drawn, so that a tip which the new partner does
// not set cannot show the former partner's text.
void CompanionWin::emptyFigureTips() {
  for (const auto& area : graphTextArr_) setTip(area, {});
}

// ---- The player's own partner

void CompanionWin::personChoice1(int index) {
  // Draws one of the player's own partners from the local data; personChoice() is the counterpart
  // for another player's. An index outside the list changes nothing.
  const auto entry = rt::itemOr(personArr, index);
  if (!entry) return;
  const auto stats = CompanionData::backCommonPartnerVO(entry->id);
  // currentObj has to be set before the calls below, as updataReItemBtn() and treasureTip() read
  // the partner from it.
  currentObj = stats;
  updataReItemBtn();
  const bool main = entry->id == generalID;
  if (main) {
    // The main character cannot be dismissed, ranked up or used for inheritance, so these three
    // buttons go. For others, dismissal also depends on the player's level and ranking up on
    // isLvstage.
    for (const auto& button : {layoff_, lvstage_, inheritance_}) button->setVisible(false);
  } else {
    layoff_->setVisible(role()->level() >= personOutAllowLevel_);
    lvstage_->setVisible(isLvstage);
    inheritance_->setVisible(true);
  }
  emptyFigureTips();
  level_->setText(std::to_string(stats->lv));
  // A negative nextExp marks the highest level, for which showExp() fills the bar without working
  // out a share.
  const bool top = stats->nextExp < 0;
  showExp(stats->lv, stats->currentExp, stats->nextExp, top);
  fightcapacity_->setText(std::to_string(stats->power));
  if (iconWeapon_) treasureTip(*entry);
  // The tip names one attack value, the one that the partner fights with: physical for type 1,
  // technique for any other type.
  const bool physical = stats->atcType == 1;
  setTip(
      graphTextArr_[0],
      {tipLine(physical ? "物理攻击：" + std::to_string(stats->phyAtc) : "技巧攻击：" + std::to_string(stats->dexAtc)),
       tipLine("物理防御：" + std::to_string(stats->phyDef)), tipLine("技巧防御：" + std::to_string(stats->dexDef)),
       tipLine("伤害率：" + shareText(stats->hurtRate)), tipLine("免伤率：" + shareText(stats->avoidRate)),
       tipLine("命中率：" + shareText(stats->hitRate)), tipLine("闪避率：" + shareText(stats->dodgeRate)),
       tipLine("破击率：" + shareText(stats->wreckRate)), tipLine("格挡率：" + shareText(stats->parryRate)),
       tipLine("暴击率：" + shareText(stats->critRate)), tipLine("抗暴率：" + shareText(stats->uprisingRate)),
       tipLine("合击率：" + shareText(stats->convergingRate))});
  life_->setText(std::to_string(stats->hp));
  setTip(graphTextArr_[1], {"生命成长率: " + oneDecimal(stats->hpUpNum), "战斗时的生命上限"});
  agile_->setText(std::to_string(stats->agi));
  setTip(graphTextArr_[2], {"敏捷成长率: " + oneDecimal(stats->agiUpNum), "增加速度"});
  strength_->setText(std::to_string(stats->str));
  setTip(graphTextArr_[3], {"力量成长率: " + oneDecimal(stats->strUpNum), "增加物理攻击和物理防御"});
  skill_->setText(std::to_string(stats->tec));
  setTip(graphTextArr_[4], {"技巧成长率: " + oneDecimal(stats->tecUpNum), "增加技巧攻击和技巧防御"});
  talent_->setText(stats->talentName);
  setTip(graphTextArr_[5], {stats->talentDesc});
  speed_->setText(std::to_string(stats->speed));
  setTip(graphTextArr_[6], {kSpeedTip});
  // Without a current skill the tip stays empty, as emptyFigureTips() left it.
  if (const auto& current = stats->currentSkill) {
    nameskill_->setHtmlText(rt::inColor(XMLHelper::getColorByQualityByPartner(current->skillQuality),
                                        rt::escapeMarkup(current->skillName)));
    setTip(graphTextArr_[7], {current->skillDesc});
  }
  std::vector<std::string> types;
  for (const auto& known : stats->allSkill) types.push_back(std::to_string(known->skillType));
  positionIcon(types);
  portrait(stats->imageID, stats->itemID);
  // Must follow the visibility set above, because it reads whether the rank-up button is visible
  // and may still hide it. For the same reason packButtonRow() comes last, when it is settled
  // which buttons show.
  rankUpRule(stats->itemID, stats->quality, stats->lv);
  showEquip(index);
  upBtnObj(EquipData::backCompanionEquipVO(entry->id));
  packButtonRow();
}

void CompanionWin::showExp(int level, double within, double span, bool top) {
  level_->setText(std::to_string(level));
  // The bar and the text stop at 99, even at the highest level: 250 of 1000 gives 25, and 1000 of
  // 1000 gives 99.
  int percent = top ? 99 : std::min(99, percentOf(within, span));
  if (std::isnan(within) || std::isnan(span)) percent = 0;
  // Kept for txtMouseOver(), which shows the two numbers in place of the percentage.
  nowExp_ = within;
  nextExp_ = span;
  exptxt_->setText(std::to_string(percent) + "%");
  expBar_->gotoAndStop(percent);
}

void CompanionWin::showEquip(int index) {
  const auto entry = rt::itemOr(personArr, index);
  // The slots are emptied even if the index has no partner, so no equipment of the former one
  // remains.
  for (const auto& slot : equipGraphArr_) slot->removeChildren();
  if (!entry) return;
  for (const auto& piece : EquipData::backCompanionEquipVO(entry->id)) {
    if (const int slot = slotOf(piece->Equipment_Type); slot >= 0) putPiece(slot, piece);
  }
}

void CompanionWin::putPiece(int slot, const rt::Ref<EquipVO>& piece) {
  const auto holder = equipGraphArr_.at(slot);
  holder->removeChildren();
  const auto icon = rt::make<Graph>();
  // A screen that draws the roster smaller draws the piece smaller with its slot.
  icon->setScale(std::min(1.0, holder->width() / kEquipSlotSide));
  holder->addChild(icon);
  AddGoodsIconHelper::getInstance()->addGoodsIcon(icon, piece, {}, true);
}

// Shows one arrow for each piece: green when it can be upgraded now, red when not. Position i in
// the list selects arrow i, and a gap in the list leaves its place without an arrow. For another
// player's partners both rows stay hidden.
void CompanionWin::upBtnObj(const EquipList& pieces) {
  for (const auto& arrow : greenUpArr_) arrow->setVisible(false);
  for (const auto& arrow : redUpArr_) arrow->setVisible(false);
  if (!isMy) return;
  const auto bag = GoodsVO::getInstance();
  for (int i = 0; i < kSlots && i < std::ssize(pieces); ++i) {
    const auto& piece = pieces.at(i);
    if (!piece) continue;
    if (isTouchBuild()) equipGraphArr_.at(i)->setData(piece);
    const auto cost = XMLHelper::getMaterialsByTypeAndQualit(piece->Equipment_Type, piece->quality);
    // Needs a cost row, the player's own level (not the partner's) and enough of both materials in
    // the bag. A piece without a cost row gets the red arrow.
    const bool possible = cost && cost->QualityUp_Lv <= role()->level() &&
                          bag->numberById(rt::toInt(rt::Value(cost->Use_Items1))) >= cost->UseItems1_Count &&
                          bag->numberById(rt::toInt(rt::Value(cost->Use_Items2))) >= cost->UseItems2_Count;
    const auto& arrow = possible ? greenUpArr_.at(i) : redUpArr_.at(i);
    arrow->setObj(piece);
    arrow->setVisible(true);
  }
}

void CompanionWin::unPosition() {
  for (const auto& icon : positionArr_) icon->selectState("1");
}

void CompanionWin::positionIcon(std::vector<std::string> types) {
  // All four icons go back to state "1" first, then those of the known skill types get "0". Types
  // "3", "1", "3" leave icons 0 and 2 lit; a repeated type does no harm, and a type outside 1 to 4
  // has no icon.
  unPosition();
  std::ranges::stable_sort(types);
  for (int i = 0; i < std::ssize(types) && i < 8; ++i) {
    const int type = rt::toInt(rt::Value(types[i]));
    if (type >= 1 && type <= 4) positionArr_[type - 1]->selectState("0");
  }
}

void CompanionWin::portrait(int imageID, int templateID) {
  // The former figure is removed first, since a new one is built at each call and they would
  // otherwise pile up.
  aniGraph_->removeChildren();
  const auto figure = rt::make<BaseRole>(imageID);
  if (templateID == kSmallTemplate) figure->setScale(kSmallScale);
  aniGraph_->addChild(figure);
}

void CompanionWin::rankUpRule(int templateID, int quality, int level) {
  // Looks up the growth row of the next quality, which holds the price of reaching it. If there is
  // none, the partner is at its highest quality and the button is hidden.
  const rt::Value next =
      XMLHelper::findData("MonsterSystem_PartnerGrowthRate", XMLHelper::key(templateID, quality + 1));
  if (next.isNone()) {
    setTip(lvstage_, {"已达到最高品质"});
    lvstage_->setVisible(false);
    stopReadiness();
    return;
  }
  const int needLevel = rt::toInt(next["Partner_LvUp"]);
  const int currency = rt::toInt(next["CurrentType"]);
  const double cost = rt::toNumber(next["Cost_Favorable"]);
  // The level is listed for any row, the price just for the two currencies that are handled, 3 and
  // 9.
  std::vector<std::string> lines{"需要等级：" + std::to_string(needLevel)};
  if (currency == 3) lines.push_back("需要好感度：" + rt::toText(next["Cost_Favorable"]));
  if (currency == 9) lines.push_back("需要橙色好感度：" + rt::toText(next["Cost_Favorable"]));
  setTip(lvstage_, lines);
  const double held = currency == 3 ? role()->favour() : currency == 9 ? role()->goldFavour() : 0;
  // With any other currency both the amount held and possibly the cost are 0, and 0 >= 0 would
  // pass; this flag keeps such a row from counting as ready.
  const bool known = currency == 3 || currency == 9;
  const auto juggler = FZObj::getInstance()->mJuggler;
  // Taken out before the test, so that a second call for a partner who is ready does not add the
  // clip twice, and one who is not ready leaves no hidden clip running.
  juggler->remove(compLevelup_);
  if (lvstage_->visible() && known && level >= needLevel && held >= cost) {
    compLevelup_->setVisible(true);
    compLevelup_->play();
    juggler->add(compLevelup_);
  } else {
    compLevelup_->setVisible(false);
  }
}

// Takes the clip out of the juggler as well as hiding it, because hiding alone would leave it
// registered there.
void CompanionWin::stopReadiness() {
  if (!compLevelup_) return;
  FZObj::getInstance()->mJuggler->remove(compLevelup_);
  compLevelup_->setVisible(false);
}

// ---- Another player's partner

void CompanionWin::personChoice(int index) {
  // Draws another player's partner from the record in currentObj, so that must hold an
  // OtherPartnerDetail before the call. The record checked here is also what personSkill() reads.
  const auto entry = rt::itemOr(personArr, index);
  const auto shown = currentObj.as<OtherPartnerDetail>();
  if (!entry || !shown || !shown->record) return;
  const CommonPartner& detail = *shown->record;
  emptyFigureTips();
  exAndLvShow(*entry);
  fightcapacity_->setText(std::to_string(detail.power));
  powerTips(detail, detail.monsterID);
  life_->setText(std::to_string(detail.hp));
  if (iconWeapon_) treasureTip(*entry);
  const auto growth = XMLHelper::findRow<PartnerGrowthRate>(XMLHelper::key(detail.monsterID, detail.quality));
  // The table keeps growth rates in units of 1/100000: 1250000 is shown as "12.5". Without a
  // growth row the four tips stay empty.
  const auto rate = [](int grown) { return oneDecimal(grown / 100000.0); };
  if (growth) {
    setTip(graphTextArr_[1], {"生命成长率: " + rate(growth->HP_Grown), "战斗时的生命上限"});
    setTip(graphTextArr_[2], {"敏捷成长率: " + rate(growth->Agility_Grown), "增加速度"});
    setTip(graphTextArr_[3], {"力量成长率: " + rate(growth->Strength_Grown), "增加物理攻击和物理防御"});
    setTip(graphTextArr_[4], {"技巧成长率: " + rate(growth->Technique_Grown), "增加技巧攻击和技巧防御"});
  }
  agile_->setText(std::to_string(detail.agi));
  strength_->setText(std::to_string(detail.str));
  skill_->setText(std::to_string(detail.tec));
  talent_->setText(shown->talent);
  setTip(graphTextArr_[5], {shown->talent_desc});
  // Speed is taken from the attribute list, where it has type 13.
  for (const auto& attribute : detail.attributeArr) {
    if (attribute.type != 13) continue;
    speed_->setText(std::to_string(attribute.value));
    setTip(graphTextArr_[6], {kSpeedTip});
  }
  // Skills, equipment and figure are drawn only for a template that has a role image row.
  if (XMLHelper::getRoleImg(detail.monsterID)) {
    personSkill(index);
    showEquipIcon();
    portrait(detail.imageID, detail.monsterID);
  }
  rankUpRule(detail.monsterID, detail.quality, detail.level);
}

void CompanionWin::exAndLvShow(const ExItemBaseVO& entry) {
  level_->setText(std::to_string(entry.level));
  // The listed experience is a running total, so the level's start is subtracted. With rows (10,
  // 1000) and (11, 1500), a level 10 partner with 1200 has 200 of 500, which is 40%. This relies
  // on the rows standing in ascending order of level.
  const auto row = std::ranges::find(exLvArr_, entry.level, &std::pair<int, double>::first);
  if (row == exLvArr_.end()) return;
  // The last row has no following one to measure a span against, so it counts as full: the text
  // says 100% while the bar stops at 99.
  if (row + 1 == exLvArr_.end()) {
    nowExp_ = nextExp_ = row->second;
    exptxt_->setText("100%");
    expBar_->gotoAndStop(99);
    return;
  }
  const double span = (row + 1)->second - row->second;
  const double within = std::max(0.0, entry.experience - row->second);
  const int percent = std::min(99, percentOf(entry.experience - row->second, span));
  nowExp_ = within;
  nextExp_ = span;
  exptxt_->setText(std::to_string(percent) + "%");
  expBar_->gotoAndStop(percent);
}

void CompanionWin::powerTips(const CommonPartner& detail, int templateID) {
  // All thirteen lines start at zero, because the attribute list may leave some out. The indexes
  // in the two maps below refer to this full order, so the values must be filled in before any
  // line is taken out.
  std::vector<std::pair<std::string, std::string>> lines{
      {"物理攻击: ", "0"},   {"物理防御: ", "0"},   {"技巧攻击: ", "0"},   {"技巧防御: ", "0"},   {"伤害率: ", "0.00%"},
      {"免伤率: ", "0.00%"}, {"命中率: ", "0.00%"}, {"闪避率: ", "0.00%"}, {"破击率: ", "0.00%"}, {"格挡率: ", "0.00%"},
      {"暴击率: ", "0.00%"}, {"抗暴率: ", "0.00%"}, {"合击率: ", "0.00%"}};
  // Attribute type to line: four plain values, then the rates.
  const std::map<int, int> plain{{9, 0}, {10, 1}, {11, 2}, {12, 3}};
  const std::map<int, int> rates{{18, 4}, {19, 5}, {21, 6}, {22, 7}, {16, 8}, {17, 9}, {14, 10}, {15, 11}, {20, 12}};
  for (const auto& attribute : detail.attributeArr) {
    if (const auto line = plain.find(attribute.type); line != plain.end()) {
      lines[line->second].second = std::to_string(attribute.value);
    } else if (const auto rate = rates.find(attribute.type); rate != rates.end() && attribute.value != 0) {
      // Rates arrive in thousandths of a percent: 12500 becomes "12.50%".
      lines[rate->second].second = fmt::format("{:.2f}%", attribute.value / 1000.0);
    }
  }
  const rt::Value row = XMLHelper::findData("MonsterSystem_PartnerTemp", templateID);
  const int attackType = row.isNone() ? 0 : rt::toInt(row["Partner_CommonAttackType"]);
  // For a technique fighter the technique attack moves to the top before its old line is erased;
  // for a physical one it is just erased. Either way twelve lines remain, in the order that
  // personChoice1() uses. Any other attack type keeps all thirteen.
  if (attackType == 2) lines[0] = lines[2];
  if (attackType == 1 || attackType == 2) lines.erase(lines.begin() + 2);
  std::vector<std::string> tip;
  for (const auto& [label, value] : lines) tip.push_back(tipLine(label + value));
  setTip(graphTextArr_[0], tip);
}

void CompanionWin::personSkill(int index) {
  const auto entry = rt::itemOr(personArr, index);
  const auto shown = currentObj.as<OtherPartnerDetail>();
  if (!entry || !shown) return;
  const CommonPartner& detail = *shown->record;
  std::vector<std::string> types;
  for (const rt::Value& row : XMLHelper::getDataByExactKey(rt::Value("MonsterSystem_MonsterSkillTreeTemp"),
                                                           {"Partner_ID"}, {rt::Value(entry->itemid)})) {
    // A skill counts once the partner's quality reaches its Condition: with quality 3, a row of
    // Condition 4 is passed over.
    if (rt::toInt(row["Condition"]) > detail.quality) continue;
    const rt::Value skill = XMLHelper::findData("MonsterSystem_MonsterSkillTemp", row["Skill_ID"]);
    if (!skill.isNone()) types.push_back(rt::toText(skill["Skill_Type"]));
  }
  positionIcon(types);
  // An id of 0 means that no skill is set; the type icons are already drawn by then, and the skill
  // tip stays empty.
  if (detail.skillID == 0) return;
  const rt::Value skill = XMLHelper::findData("MonsterSystem_MonsterSkillTemp", detail.skillID);
  if (skill.isNone()) return;
  nameskill_->setHtmlText(rt::inColor(XMLHelper::getColorByQualityByPartner(rt::toInt(skill["Skill_Quality"])),
                                      rt::escapeMarkup(rt::toText(skill["Skill_Name"]))));
  setTip(graphTextArr_[7], {rt::toText(skill["SkillBuff_Desc"])});
}

void CompanionWin::showEquipIcon() {
  // An open tip may belong to one of the icons that are removed next.
  if (const auto tips = TipsVO::getInstance()->bagTipsWin) tips->unShowTip();
  for (const auto& slot : equipGraphArr_) slot->removeChildren();
  // An empty place is entered as 0 and not left out, so that the qualities keep the positions of
  // their pieces.
  std::vector<int> qualities;
  for (const auto& piece : equipDataArr) qualities.push_back(piece ? piece->quality : 0);
  const auto shown = currentObj.as<OtherPartnerDetail>();
  for (int i = 0; i < kSlots && i < std::ssize(*equipDataArr); ++i) {
    const auto& piece = equipDataArr->at(i);
    if (!piece) continue;
    piece->equipQualityList = qualities;
    if (shown && shown->record) piece->monsterId = shown->record->monsterID;
    putPiece(i, piece);
  }
}

// ---- Treasures (mouse build)

void CompanionWin::treasureTip(const ExItemBaseVO& entry) {
  // For another player the level of the first listed partner stands in for the player's level in
  // deciding whether the treasure button shows.
  const int listedLevel = isMy ? role()->level() : (personArr.empty() ? 0 : personArr.front()->level);
  iconWeapon_->setVisible(listedLevel >= treasureOpenLevel_);
  std::vector<std::pair<rt::Ref<GoodDataVO>, int>> treasures;
  if (isMy) {
    const auto stats = currentObj.as<CompanionVO>();
    if (!stats || stats->treasureList.empty()) return setTip(iconWeapon_, {"伙伴没有装备遗世神兵", "点击进入遗世神兵"});
    auto list = stats->treasureList;
    // Sorted on a copy, so the partner's own list keeps its order.
    std::ranges::stable_sort(list, {}, &GoodDataVO::subType);
    for (const auto& treasure : list) {
      // An item id of 0 marks an empty slot and gets no line.
      if (treasure->itemID != 0) treasures.emplace_back(treasure, stats->backTreasureProp(treasure->subType));
    }
  } else {
    if (entry.treasureArr.empty()) return setTip(iconWeapon_, {"伙伴没有装备遗世神兵"});
    auto slots = entry.treasureArr;
    std::ranges::stable_sort(slots, {}, &TreasureEntry::slotID);
    const auto shown = currentObj.as<OtherPartnerDetail>();
    for (const auto& slot : slots) {
      if (slot.itemID == 0) continue;
      const auto item = GoodsVO::idTransformationGoods(slot.itemID);
      int percent = 0;
      if (shown && shown->record) {
        for (const auto& attribute : shown->record->attributeArr) {
          // Attribute types 5 to 8 raise the treasures of subtypes 1 to 4, so type 6 belongs to
          // subtype 2. Several attributes of the same type add up.
          if (attribute.type >= 5 && attribute.type <= 8 && attribute.type - 4 == item->subType)
            percent += attribute.value;
        }
      }
      // The bonus is in units of 1/100000 and its fraction is dropped: a value of 200 with 15000
      // gives 200 + 30 = 230.
      treasures.emplace_back(item, item->propNum + static_cast<int>(double(item->propNum) * percent / 100000));
    }
  }
  int longest = 0;
  for (const auto& [item, bonus] : treasures) longest = std::max(longest, rt::text::length(item->name));
  std::vector<std::string> lines;
  for (const auto& [item, bonus] : treasures) {
    std::string padding;
    // Lines up the descriptions by adding four no-break spaces for each character that a name is
    // shorter than the longest: two characters against four get eight.
    for (int n = rt::text::length(item->name); n < longest; ++n) padding += std::string(kNbsp) + kNbsp + kNbsp + kNbsp;
    lines.push_back(rt::escapeMarkup(item->name) + padding + kNbsp + kNbsp + rt::escapeMarkup(item->propDesc) +
                    rt::inColor(0xffffff, "+") + std::to_string(bonus));
  }
  // The invitation to click belongs to the player's own roster and is left out for another
  // player's.
  if (isMy) lines.push_back("点击进入遗世神兵");
  setTip(iconWeapon_, lines);
}

// ---- The experience bar's hover text

void CompanionWin::txtMouseOver() {
  exptxt_->setVisible(false);
  // The text is created on the first hover and kept for later ones; txtMouseOut() just hides it.
  if (!hoverText_) {
    hoverText_ = rt::make<TextField>();
    hoverText_->setMouseEnabled(false);
    hoverText_->setAutoSize(rt::AutoSize::Left);
    rt::TextFormat format;
    format.size = 20;
    format.color = 0xffffff;
    hoverText_->setDefaultTextFormat(format);
    hoverText_->setFilters({rt::GlowFilter{.color = 0x1a0f05, .blurX = 3, .blurY = 3, .strength = 4}});
  }
  const std::string hover = rt::toText(rt::Value(nowExp_)) + "/" + rt::toText(rt::Value(nextExp_));
  hoverText_->setText(hover);
  const auto bar = expBar_->parent();
  bar->addChild(hoverText_);
  // The text is shifted left from the bar's middle by 7 for each digit before the slash:
  // "1500/2000" has four, so it starts 28 to the left. A text without leading digits counts as one
  // digit.
  const auto digits = std::max<std::size_t>(1, digitsOf(hover).size());
  hoverText_->setPosition(expBar_->x() + expBar_->width() / 2 - 7.0 * digits, expBar_->y() + 1);
  hoverText_->setVisible(true);
}

void CompanionWin::txtMouseOut() {
  exptxt_->setVisible(true);
  // Until the first hover there is no text to hide.
  if (hoverText_) hoverText_->setVisible(false);
}

}  // namespace kesra::companion
