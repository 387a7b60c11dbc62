/*
 * Draws one tavern partner and asks the server to hire it. showOn stores the record and its
 * partner before anything else, because the first call finds no layout, asks for it and returns,
 * and init then draws from those same members; later calls go straight to showPartner. Hiring is
 * split in two: onHire sends the request and leaves the window open, and the answer comes in
 * through update and onHireReply, which closes it on success. Cancel, close and a successful hire
 * all leave through dismiss, which runs the current record's onRemoveBack.
 */
#include "modules/guy/view/GuyDetailWin.h"

#include "data/model/ClientConfigVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/story/StorySysEvent.h"
#include "data/model/tips/TipDataVO.h"
#include "data/model/vo/sheetvo/BattleSheets.h"
#include "data/utils/ConfigVO.h"
#include "data/utils/XMLHelper.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "modules/fight/model/FightNote.h"
#include "modules/guy/model/GuyActionVO.h"
#include "modules/guy/model/GuyNote.h"
#include "modules/guy/view/GuyTexts.h"
#include "res/preload/PreloadVO.h"
#include "runtime/core/Text.h"
#include "runtime/display/InputEvents.h"
#include "runtime/mvc/Facade.h"
#include "ui/show/BackgroundHelp.h"
#include "ui/tips/BagTipsWin.h"
#include "ui/tips/TipsVO.h"
#include "ui/utils/DataHelper.h"
#include "ui/utils/DisplayHelper.h"
#include "ui/utils/InfoText.h"
#include "ui/utils/MenuManageVO.h"
#include "ui/win/UILayoutKey.h"
#include "ui/win/UILayoutManager.h"

namespace kesra::guy {
namespace {

// The sheet holds growth rates as whole numbers over this unit: 125000 reads as 1.25.
constexpr double kRateUnit = 100000;
constexpr int kDetailMenuState = 12;
// The quality whose growth row feeds the attribute tips, whatever quality the partner itself has.
constexpr int kBestQuality = 5;
constexpr char kAddCompanion[] = "addCompanionVO";

/// A plain decimal without trailing zeros: 1.25, 1, 0.8.
std::string rateText(double rate) { return rt::toText(rate); }

// Ties one attribute's widgets to its sheet columns: graph is the group under enlistObj and value
// the text inside it, base is read from the grown-type row, grown from the growth-rate rows, and
// caption opens the tip.
struct Attribute {
  const char* graph;
  const char* value;
  const char* base;
  const char* grown;
  const char* caption;
};

constexpr Attribute kAttributes[] = {
    {"attStr", "valueStr", "Strength_Base", "Strength_Grown", "力量最高品质成长率："},
    {"technique", "valueTech", "Technique_Base", "Technique_Grown", "技巧最高品质成长率："},
    {"quick", "valueQuick", "Agility_Base", "Agility_Grown", "敏捷最高品质成长率："},
    {"comLife", "valueLife", "HP_Base", "HP_Grown", "生命最高品质成长率："},
};

// The order matters: showSkills compares index + 1 with Skill_Type, so a skill of type 2 lights
// centre_Place and hides the other three.
constexpr const char* kPlaces[] = {"before_Place", "centre_Place", "behind_Place", "aid_Place"};

}  // namespace

GuyDetailWin::GuyDetailWin() : BasePopWin(GuyNote::DETAIL_WIN) {}

// A record of another type leaves psv_ null, and showPartner then returns without drawing.
void GuyDetailWin::showOn(const rt::Ref<BasicVO>& record) {
  record_ = record.as<GuyActionVO>();
  psv_ = record_ ? record_->psv : nullptr;
  if (!dic) {
    auto request = rt::make<LoadWinVo>("com.quorin.swc.MateCPM", "recruit", this);
    request->pngName = "com.quorin.swc.Recruit";
    callBack_(GuyNote::LOAD_DETAIL, request);
    return;
  }
  fadeIn();
  showPartner();
  setVisible(true);
}

void GuyDetailWin::init() {
  BasePopWin::init();
  setMode(true);
  setVisible(true);
  close_ = widget<Button>("close");
  skillSlots_ = widgets<Graph>("enlistObj.skilllist");
  cancel_ = widget<Button>("enlistObj.cancelBtn");
  cancel_->setName("cancel");
  recruit_ = widget<Button>("enlistObj.btnRecruit");
  recruit_->setName("recruit");
  // Hidden by alpha, not by setVisible, since showPartner sets the button's visibility again for
  // each partner and would bring it back.
  if (!isWebBuild()) {
    cancel_->setAlpha(0);
    cancel_->setMouseEnabled(false);
  }
  close_->on(rt::Click, {this, &GuyDetailWin::onClose});
  cancel_->on(rt::Click, {this, &GuyDetailWin::dismiss});
  recruit_->on(rt::Click, {this, &GuyDetailWin::onHire});
  showPartner();
  role()->displayList->put("1303", recruit_);
  role()->displayList->put("1304", close_);
  UILayoutManager::getInstance()->addItem(this, UILayoutKey::GUY_DETAIL_KEY);
}

// Showing and hiding both pass through here, so the menu history hears of the window from init,
// showOn and dismiss alike.
void GuyDetailWin::setVisible(bool visible) {
  BasePopWin::setVisible(visible);
  MenuManageVO::sendMenuManageAndPushToHistory(kDetailMenuState, visible);
}

void GuyDetailWin::showPartner() {
  if (!psv_) return;
  const auto name = widget<TextField>("enlistObj.comName");
  name->setText(psv_->partner_Name);
  name->setTextColor(XMLHelper::getColorByQualityByPartner(psv_->Quality));
  widget<TextField>("enlistObj.amicable")->setText(rt::toText(psv_->Price));
  widget<TextField>("enlistObj.gopValue")->setText(rt::toText(psv_->Price));
  // The shop joins its pairs with ";", the condition text reads them joined with ",".
  widget<TextField>("enlistObj.specific")
      ->setText(DataHelper::getConditionStr(rt::text::replaceAll(psv_->Condition, ";", ",")));

  const auto portrait = widget<Graph>("enlistObj.headIcon");
  // The window is reused for other partners: without this the last portrait would stay under the
  // new one.
  portrait->removeChildren();
  DisplayHelper::setPreLoad(
      PreloadVO::createVO(portrait, ConfigVO::getIcon64Path() + psv_->Icon_Name, PreloadVO::kImage));

  // The shop entry gives name, price and quality; this row gives the growth type, the skills and
  // the talent.
  const rt::Value partnerRow = XMLHelper::getMonsterObjById(psv_->Partner_ID);
  showAttributes(partnerRow);
  showSkills(partnerRow);
  // State 2 is a hired partner, the same value GuyListWin::afterHire writes, and leaves nothing to
  // ask for.
  const bool hired = psv_->state == 2;
  cancel_->setVisible(!hired);
  recruit_->setVisible(!hired);
}

// Shows each attribute as its base times the growth rate of the partner's own quality: a base of
// 200 with a rate of 125000 gives 200 * 1.25 = 250, with 1.25 beside it. The tip adds the rate at
// kBestQuality for comparison.
void GuyDetailWin::showAttributes(const rt::Value& partnerRow) {
  const rt::Value grown = XMLHelper::getData("MonsterSystem_PartnerGrownType",
                                             XMLHelper::key(rt::toInt(partnerRow["Partner_GrownType"]), 1));
  const rt::Value rate =
      XMLHelper::getData("MonsterSystem_PartnerGrowthRate", XMLHelper::key(psv_->Partner_ID, psv_->Quality));
  const rt::Value best =
      XMLHelper::getData("MonsterSystem_PartnerGrowthRate", XMLHelper::key(psv_->Partner_ID, kBestQuality));
  for (const Attribute& attribute : kAttributes) {
    const std::string path = std::string("enlistObj.") + attribute.graph;
    const double growth = rt::toNumber(rate[attribute.grown]) / kRateUnit;
    widget<TextField>(path + "." + attribute.value)
        ->setText(rt::toText(rt::toInt(rt::toNumber(grown[attribute.base]) * growth)));
    widget<TextField>(path + ".grupvalue")->setText(rateText(growth));
    setTextTip(widget<Graph>(path), {attribute.caption + rateText(rt::toNumber(best[attribute.grown]) / kRateUnit)});
  }
}

// The layout has a fixed number of slots. Slots past the last skill are hidden, and skills past
// the last slot are not drawn.
void GuyDetailWin::showSkills(const rt::Value& partnerRow) {
  const auto skills = DataHelper::getMonsterSkillTempList(rt::toText(partnerRow["PartnerSkill_List"]));
  for (std::size_t i = 0; i < skillSlots_.size(); ++i) {
    const auto& slot = skillSlots_[i];
    slot->setVisible(i < skills.size());
    // Keeps skills[i] in range: with two skills and four slots, slots 2 and 3 stop here, already
    // hidden.
    if (i >= skills.size()) continue;
    const auto& skill = skills[i];
    const auto parts = dic->sub("enlistObj.skilllist", static_cast<int>(i));
    for (int place = 0; place < std::ssize(kPlaces); ++place) {
      parts->get("iconAmy." + std::string(kPlaces[place]))->setVisible(skill->Skill_Type == place + 1);
    }
    const auto name = parts->get<TextField>("allskill");
    name->setText(skill->Skill_Name);
    name->setTextColor(XMLHelper::getColorByQualityByPartner(skill->Skill_Quality));
    setTextTip(slot, {"技能：" + skill->SkillBuff_Desc});
  }
  widget<TextField>("enlistObj.tanlent.txtanlent")->setText(rt::toText(partnerRow["Talent_Desc"]));
  setTextTip(widget<Graph>("enlistObj.tanlent"), {"天赋：" + rt::toText(partnerRow["Talent_Name"])});
}

// dismiss comes first, while the window still has what it needs to hide itself and to call back.
// The web build then keeps the window for the next show.
void GuyDetailWin::onClose() {
  dismiss();
  if (!isWebBuild()) dispose();
}

void GuyDetailWin::onHire() {
  if (!psv_) return;
  // The server checks the favour and the conditions.
  const auto hire = rt::make<MessageVO10219>();
  hire->partnerId = static_cast<std::uint32_t>(psv_->Partner_ID);
  callBack_(GuyNote::SEND_MESSAGE, hire);
  // Raised when the request is sent, without waiting for the server's answer.
  StorySysEvent::raiseAction(StoryCondition::kRecruit, "", "1");
}

void GuyDetailWin::dismiss() {
  setVisible(false);
  UILayoutManager::getInstance()->removeItem(UILayoutKey::GUY_DETAIL_KEY);
  if (record_ && record_->onRemoveBack) record_->onRemoveBack();
}

void GuyDetailWin::update(const rt::Ref<BasicVO>& record) {
  const auto action = record.as<GuyActionVO>();
  if (!action || action->actionType != GuyAction::kHireReply) return;
  const auto reply = action->messageVO.as<MessageVO20219>();
  if (!reply) return;
  // From here on dismiss calls the onRemoveBack of the reply's record, not that of the record the
  // window was opened with.
  record_ = action;
  onHireReply(*reply);
}

void GuyDetailWin::onHireReply(const MessageVO20219& reply) {
  if (reply.result == 0) {
    rt::sendNotification(kAddCompanion, reply.exItemBaseVO);
    dismiss();
    // Looked up by the reply's id, not through psv_, which may be null or another partner when the
    // hire was asked for elsewhere.
    const rt::Value shop = XMLHelper::findDataByKey(PartnerShopVO::kSheet, {"ID"}, {reply.guyId});
    if (!shop.isNone()) {
      BackgroundHelp::getInstance()->startBlack(rt::toText(shop["partner_Name"]), nullptr,
                                                rt::toText(shop["Icon_Name"]), rt::toText(shop["partner_Name"]),
                                                rt::toInt(shop["Quality"]));
    }
    if (callBack_) callBack_(fight::FightNote::REFRESH_QUICK_TASK_BOARD, nullptr);
  }
  // Runs after success and failure alike; on failure it is the sole reaction, and the window stays
  // open for another try.
  if (!reply.messageInfo().empty()) DisplayHelper::showInfoTxt(reply.messageInfo());
}

void GuyDetailWin::dispose() {
  skillSlots_.clear();
  // With no partner, showPartner and onHire do nothing until the next showOn brings one.
  psv_ = nullptr;
  close_ = cancel_ = recruit_ = nullptr;
  BasePopWin::dispose();
}

}  // namespace kesra::guy
