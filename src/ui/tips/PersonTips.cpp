/*
 * Shows one shared window with a partner's attributes for the icons registered with it. On web
 * builds a mouse move over an icon places and fills the window, and leaving the icon hides it; on
 * other builds a press is handed to HoldWatch, whose callbacks show and hide the window. Both
 * paths read the partner from the icon's data at that moment and end in fill(). Icons are held
 * weakly, so the list does not keep them alive.
 */
#include "ui/tips/PersonTips.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/model/ClientConfigVO.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/partner/SkillVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StateImage.h"
#include "runtime/core/App.h"
#include "runtime/display/InputEvents.h"
#include "runtime/text/Markup.h"
#include "ui/icon/AddGoodsIconHelper.h"
#include "ui/tips/HoldWatch.h"
#include "ui/tips/TipPlacement.h"
#include "ui/tips/TipSheet.h"

namespace kesra {
namespace {

/// Being made, it asks for the window's layout.
struct PersonIconTips {
  PersonIconTips() { PersonTips::getInstance()->requestLayout("com.quorin.swc.CharactarTip", "charactarTip"); }
};

constexpr int kPhysicalAttack = 1;

// Each row ties a text field of the layout to the member that it shows, so a key must match a
// widget's name.
constexpr std::pair<const char*, int CompanionVO::*> kPartnerNumbers[] = {
    {"playerLevel", &CompanionVO::lv},      {"playerliliang", &CompanionVO::str},  {"playerjiqiao", &CompanionVO::agi},
    {"playerzhili", &CompanionVO::tec},     {"playershengming", &CompanionVO::hp}, {"playersudu", &CompanionVO::speed},
    {"playerwufang", &CompanionVO::phyDef}, {"playercelue", &CompanionVO::dexDef},
};

constexpr std::pair<const char*, double CompanionVO::*> kPartnerRates[] = {
    {"playermingzhong", &CompanionVO::hitRate},    {"playerbaoji", &CompanionVO::critRate},
    {"playerheji", &CompanionVO::convergingRate},  {"playerpoji", &CompanionVO::wreckRate},
    {"playershanbi", &CompanionVO::dodgeRate},     {"playergedang", &CompanionVO::parryRate},
    {"playerkangbao", &CompanionVO::uprisingRate},
};

/// The places of the formation, each with the type of skill that a partner needs for it.
constexpr std::pair<const char*, int> kPartnerPositions[] = {{"before", 1}, {"centre", 2}, {"behind", 3}, {"aid", 4}};

std::string inPartnerQuality(int quality, const std::string& name) {
  // The name ends up in html text, where an unescaped "<" or "&" would be read as markup.
  return rt::inColor(XMLHelper::getColorByQualityByPartner(quality), rt::escapeMarkup(name));
}

// Rounds down to whole percents, so 450 of 600 gives 75, and stops at 99. A negative nextExp gives
// 99 as well; a nextExp of 0 makes the quotient infinite or NaN, which becomes 0.
int experiencePercent(const CompanionVO& partner) {
  constexpr double kMost = 99;
  if (partner.nextExp < 0) return kMost;
  const double percent = std::floor(partner.currentExp / partner.nextExp * 100);
  return std::isfinite(percent) ? rt::toInt(std::min(percent, kMost)) : 0;
}

}  // namespace

rt::Ref<PersonTips> PersonTips::getInstance() { return &rt::instance<PersonTips>(); }

void PersonTips::init() {
  BaseWin::init();
  setName("personTips");
  // Pushed back from an edge, the window may come to lie under the mouse.
  setMouseEnabled(false);
  setMouseChildren(false);
  hide();
  if (isTouchBuild()) {
    hold_ = rt::make<HoldWatch>(rt::Callback<>{this, &PersonTips::onHeld}, rt::Callback<>{this, &PersonTips::hide});
  }
}

void PersonTips::addPersonTip(const rt::Ref<Graph>& icon) {
  // Called for its side effect: making the instance requests the layout.
  rt::instance<PersonIconTips>();
  // Icons that are gone leave empty references behind, and dropping them here keeps the list from
  // filling up with them.
  std::erase_if(graphArr, [](const auto& entry) { return !entry; });
  graphArr.push_back(icon);
  if (isWebBuild()) {
    icon->on(rt::Move, {this, &PersonTips::onMove});
    icon->on(rt::Out, {this, &PersonTips::hide});
  } else {
    icon->on(rt::Press, {this, &PersonTips::onPress});
  }
}

void PersonTips::clearTips(const rt::Ref<Graph>& icon) {
  if (!icon) {
    // The exchange empties graphArr and the loop walks the old list; stopListening() passes over
    // icons that no longer exist.
    for (const auto& entry : std::exchange(graphArr, {})) stopListening(entry);
    return;
  }
  const auto entry = std::ranges::find_if(graphArr, [&](const auto& listed) { return listed == icon; });
  if (entry == graphArr.end()) return;
  stopListening(icon);
  graphArr.erase(entry);
}

void PersonTips::stopListening(const rt::Weak<Graph>& icon) {
  if (icon) icon->offAll(this);
}

void PersonTips::onMove(rt::Event& event) {
  const auto icon = event.currentTarget().cast<Graph>();
  const auto partner = icon->data().as<CompanionVO>();
  // An icon whose data is not a partner loses its listeners here and shows no tip until it is
  // registered again.
  if (!partner) return stopListening(icon);
  if (!isInit()) return;
  setVisible(true);
  // In a view 800 wide, a tip 200 wide with the mouse at 700 would end at 910, so it moves back to
  // x 590 and then lies under the mouse.
  setPosition(keptInView({mouseX() + kTipGap, mouseY() - kTipGap}, {width(), height()}));
  fill(*partner);
}

void PersonTips::onPress(rt::Event& event) {
  // hold_ is made in init() and only on touch builds; otherwise a press does nothing.
  if (!hold_) return;
  // The timer's callback brings no event, so onHeld() learns from this field which icon was
  // pressed.
  iphoneCurrentGraph = event.currentTarget().cast<Graph>();
  hold_->press();
}

void PersonTips::onHeld() {
  // The icon may be gone before the half second is over; the weak reference then yields no
  // partner.
  const auto partner = iphoneCurrentGraph ? iphoneCurrentGraph->data().as<CompanionVO>() : nullptr;
  if (!partner) return stopListening(iphoneCurrentGraph);
  setPosition(HoldWatch::awayFromFinger({width(), height()}));
  setVisible(true);
  fill(*partner);
}

void PersonTips::fill(const CompanionVO& partner) {
  const auto text = [this](std::string_view key) { return widget<TextField>(key); };

  AddGoodsIconHelper::getInstance()->addGoodsIcon(widget<Graph>("playerHead.headGraph"), partner.icon64, {}, false,
                                                  false);
  text("playerName")->setHtmlText(inPartnerQuality(partner.quality, partner.name));
  fillExperience(partner);

  for (const auto& [key, number] : kPartnerNumbers) text(key)->setText(rt::toText(partner.*number));
  // Label and number share this choice, so they cannot name one kind of attack and show the other.
  const bool physical = partner.atcType == kPhysicalAttack;
  text("wugongText")->setText(physical ? "物理攻击：" : "技巧攻击：");
  text("playerwugong")->setText(rt::toText(physical ? partner.phyAtc : partner.dexAtc));
  for (const auto& [key, rate] : kPartnerRates) {
    // Rates are fractions, rounded to a tenth of a percent: 0.1234 becomes 123.4, then 123, and
    // reads "12.30%".
    text(key)->setText(fmt::format("{:.2f}%", rt::roundHalfUp(partner.*rate * 1000) / 10));
  }

  const auto& skill = partner.currentSkill;
  // The window is reused, so without a current skill the text must be emptied, or the previous
  // partner's skill would remain.
  text("playerjineng")->setHtmlText(skill ? inPartnerQuality(skill->skillQuality, skill->skillName) : "");
  text("playertianfu")->setText(partner.talentName);
  fillPositions(partner);
}

void PersonTips::fillExperience(const CompanionVO& partner) {
  const int percent = experiencePercent(partner);
  widget<TextField>("playerExp")->setText(rt::toText(partner.currentExp) + "/" + rt::toText(partner.nextExp));
  widget<TextField>("expLoad.plexpText")->setText(fmt::format("{}%", percent));
  // The percentage itself serves as the frame number.
  widget<MovieClip>("expLoad.ctExpLoad")->gotoAndStop(percent);
}

void PersonTips::fillPositions(const CompanionVO& partner) {
  for (const auto& [key, skillType] : kPartnerPositions) {
    const auto serves = [type = skillType](const auto& skill) { return skill->skillType == type; };
    // One skill of the right type is enough for state 0; a partner without skills gets state 1 at
    // all four places.
    widget<StateImage>(key)->selectState(std::ranges::any_of(partner.allSkill, serves) ? 0 : 1);
  }
}

}  // namespace kesra
