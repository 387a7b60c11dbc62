/*
 * Sends the partner requests and applies their replies to the partner store, the character record
 * and the companion registry. A send method builds its message with the current character's id and
 * puts it on the wire; the matching reply arrives later as a notification. A handler first updates
 * the data, then announces the change, so that listeners read the new values. Store and registry
 * hold the same partners separately, so a change has to reach both.
 */
#include "modules/partnerskill/model/PartnerSkillProxy.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/model/ModelLocator.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/partner/CompanionVO.h"
#include "data/model/partner/LayOut.h"
#include "data/model/partner/PartnerData.h"
#include "data/model/partner/PartnerMessages.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "engine/utils/ValtekDebug.h"
#include "mdata/MsgID.h"
#include "mdata/message/MessageVO10150.h"
#include "modules/newmainmenu/model/MenuNote.h"
#include "modules/partnerskill/model/PartnerSkillNote.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/Markup.h"
#include "ui/utils/InfoText.h"
#include "ui/win/AlertBox.h"

namespace kesra::partnerskill {
namespace {

namespace Msg = PartnerMessages;

constexpr char kRankUpFlag[] = "RARE_UP_LEVEL_UP";

// Codes without a text of their own pass silently.
void showResult(int replyID, int result) {
  const std::string_view text = Msg::resultText(replyID, result);
  if (!text.empty()) DisplayHelper::showInfoTxt(text);
}

/// The activity list is asked for again after the partner replies that may change it.
void askActivities() { rt::sendNotification(ACTIVITY_SEND_MESSAGE, rt::make<MessageVO10150>()); }

// The request arrives ready-made as the box's obj. Any answer other than OK drops it, and nothing
// is sent.
void onRankUpAnswer(int answer, const rt::Value& request) {
  if (answer == AlertBoxVO::kOk) wire::send(request.cast<MessageVO>());
}

std::string hex(std::uint32_t colour) { return fmt::format("{:x}", colour); }

}  // namespace

// The store is shared through ModelLocator, so code that has no proxy at hand reads the same
// object that the reply handlers change.
PartnerSkillProxy::PartnerSkillProxy() : Proxy(NAME), partnerData_(rt::make<PartnerData>()) {
  ModelLocator::getInstance()->setVO(ModelKey::PARTNER_DATA, partnerData_, true);
}

// ---- Requests

void PartnerSkillProxy::send_C2F2DBRequestPartnerMessage(int id) {
  wire::send(Msg::detailRequest(role()->roleID(), id));
}

void PartnerSkillProxy::send_C2F2DBGetFormationMessage() { wire::send(Msg::listRequest(role()->roleID())); }

void PartnerSkillProxy::send_C2F2DBPartnerFireMessage(int id) {
  wire::send(Msg::dismissalRequest(role()->roleID(), id));
}

void PartnerSkillProxy::send_MSG_C2F2DB_PARTNER_GIVE_EXP(int giverID, int targetID) {
  wire::send(Msg::giveExpRequest(role()->roleID(), giverID, targetID));
}

// The request is built before the question is answered, so it keeps the partner id given here even
// if the selection changes while the box is open.
void PartnerSkillProxy::send_MSG_C2F2DB_PARTNER_RARE_UP(int id, const std::string& question) {
  AlertBoxVO box("提示", question, AlertBoxVO::Answer(&onRankUpAnswer));
  box.uniqueflag = kRankUpFlag;
  box.obj = Msg::rankUpRequest(role()->roleID(), id);
  AlertBox::show(box);
}

// ---- Replies

void PartnerSkillProxy::onRecieve_CDB2F2CRecievePartnerResultMessage(const rt::Notification& note) {
  const auto reply = Msg::DetailReply::of(note);
  if (reply.result == Msg::kDone) {
    partnerData_->updateCommonPartner(reply.detail);
  } else {
    // A failure is only logged and the store keeps its earlier detail. The notification below goes
    // out in both cases.
    ValtekDebug::log("获取伙伴详细信息失败");
  }
  rt::sendNotification(PartnerSkillNote::UPDATE_PARTNER_INFO);
}

void PartnerSkillProxy::onRecieve_DB2F2CGetFormationResultMessage(const rt::Notification& note) {
  const auto reply = Msg::read<Msg::ListReply<MsgFORMATIONPARTNER>>(note);
  // Another character's list is the roster's.
  if (reply.characterID != role()->roleID()) return;
  // Success replaces the whole list, so partners absent from the reply leave the store too.
  if (reply.result == Msg::kDone) {
    partnerData_->updateFormationPartnerList(FormationPartnerList(reply.partners));
  } else {
    showResult(MsgID::DB2F2CGetFormationResultMessage, reply.result);
  }
  rt::sendNotification(PartnerSkillNote::UPDATE_PARTNER_LIST);
}

void PartnerSkillProxy::onRecieve_DB2F2CPartnerFireResultMessage(const rt::Notification& note) {
  const auto reply = Msg::read<Msg::DismissalReply>(note);
  if (reply.result == Msg::kDone) {
    // The goods that come back with the dismissal are added one by one to the character's goods.
    for (const auto& goods : reply.goods) GoodsVO::getInstance()->addGoods(goods);
    const auto character = role();
    // The reply carries new totals, not gains, so the differences must be taken before the record
    // is overwritten. With 500 held and 620 in the reply, the text reports 120; taken afterwards,
    // it would be 0.
    const double favourGain = reply.favour - character->favour();
    const double orangeGain = reply.goldFavour - character->goldFavour();
    character->favour = reply.favour;
    character->goldFavour = reply.goldFavour;
    character->partnerID = character->roleType();
    if (favourGain > 0) DisplayHelper::showInfoTxt("解雇成功返还好感度" + rt::toText(favourGain));
    if (orangeGain > 0) DisplayHelper::showInfoTxt("解雇成功返还橙色好感度" + rt::toText(orangeGain));
    // The partner leaves both the store's list and the registry before the power is totalled
    // again. If it stayed in either, the two would disagree about who is still there.
    std::erase_if(*partnerData_->m_PartnerList, [&](const auto& partner) { return partner->m_ID == reply.recordID; });
    CompanionData::removeExItemBaseVO(reply.recordID);
    // The dismissed partner leaves the line-up, and its power leaves the line-up's total.
    CompanionData::showGeneralPower();
    // Name and quality come from LayOut, not from the reply, so the chat line names whichever
    // partner LayOut holds at this moment. The name is escaped because it is placed inside markup.
    const auto dismissed = LayOut::getInstance();
    rt::sendNotification(newmainmenu::MenuNote::SYSTEM_CHAT,
                         "<font color='#" + hex(XMLHelper::getColorByQualityByPartner(dismissed->personQuality)) +
                             "'>" + rt::escapeMarkup(dismissed->personName) +
                             "</font><font color='#fff799'>被解雇了</font>",
                         "0");
  } else {
    showResult(MsgID::DB2F2CPartnerFireResultMessage, reply.result);
  }
  rt::sendNotification(PartnerSkillNote::UPDATE_PARTNER_LIST);
  rt::sendNotification(PartnerSkillNote::UPDATE_PARTNER_INFO);
  askActivities();
}

void PartnerSkillProxy::onRecieve_MSG_DB2F2C_PARTNER_RARE_UP_RESULT(const rt::Notification& note) {
  const auto reply = Msg::RankUpReply::of(note);
  if (reply.result == Msg::kDone) {
    DisplayHelper::showInfoTxt(Msg::resultText(MsgID::MSG_DB2F2C_PARTNER_RARE_UP_RESULT, reply.result));
    // The order matters: the registry takes the new quality first, the detail is then read back
    // from the registry, and the store receives that detail. Reading it back earlier would put the
    // old quality into the store.
    CompanionData::changeCompanionVO(reply.recordID, CompanionChange::Quality, reply.detail->m_Quality);
    const auto detail = rt::make<MsgCOMMONPARTNER>();
    detail->readFromCompanionVO(CompanionData::backCommonPartnerVO(reply.recordID));
    partnerData_->updateCommonPartner(detail);
    const auto character = role();
    // The balances are set to the totals in the reply, with nothing subtracted locally. A negative
    // gift gold is held at 0.
    character->goldFavour = reply.goldFavour;
    character->favour = reply.favour;
    character->giftGold = std::max(reply.giftGold, 0.0);
    character->silver = reply.silver;
    character->gold = reply.gold;
    CompanionData::showGeneralPower();
  } else {
    showResult(MsgID::MSG_DB2F2C_PARTNER_RARE_UP_RESULT, reply.result);
  }
  rt::sendNotification(PartnerSkillNote::UPDATE_PARTNER_INFO);
  askActivities();
}

void PartnerSkillProxy::onRecieve_MSG_DB2F2C_PARTNER_GIVE_EXP_RESULT(const rt::Notification& note) {
  const auto reply = Msg::read<Msg::GiveExpReply>(note);
  // These three fields go out on success and failure alike; the five about the two partners are
  // added only on success.
  rt::ValueMap outcome{{"connectSerial", reply.serial}, {"charID", reply.characterID}, {"result", reply.result}};
  if (reply.result == Msg::kDone) {
    // The giver is marked as having passed on its experience here in the store, and further down
    // in both of its registry records.
    if (const auto giver = partnerData_->getFormationPartnerByID(reply.giverID)) giver->m_bInherit = 1;
    partnerData_->updateExpLevel(reply.giverID, reply.giverExp);
    partnerData_->updateExpLevel(reply.targetID, reply.targetExp);
    // The registry follows too, so that the roster and the detail hook do not bring the old levels back.
    CompanionData::changeCompanionVO(reply.giverID, CompanionChange::Experience, reply.giverExp);
    CompanionData::changeCompanionVO(reply.targetID, CompanionChange::Experience, reply.targetExp);
    if (const auto giver = CompanionData::getExItemBaseVOByID(reply.giverID)) {
      giver->jicheng = 1;
      if (const auto stats = CompanionData::backCommonPartnerVO(reply.giverID)) stats->jicheng = 1;
    }
    // New levels bring new attributes and power: the head's total and the management window show them at once.
    CompanionData::showGeneralPower();
    // The starting level is worked out by taking the gain off the new total: with targetExp 5000
    // and changeExp 2000, the text runs from the level at 3000 to the level at 5000.
    DisplayHelper::showInfoTxt("传承成功!Lv." + std::to_string(showInfoTxtLv(reply.targetExp - reply.changeExp)) +
                               "~~Lv." + std::to_string(showInfoTxtLv(reply.targetExp)));
    for (auto [key, value] : {std::pair{"giverID", rt::Value(reply.giverID)},
                              {"giverExp", rt::Value(reply.giverExp)},
                              {"targetID", rt::Value(reply.targetID)},
                              {"targetExp", rt::Value(reply.targetExp)},
                              {"changeExp", rt::Value(reply.changeExp)}}) {
      outcome.set(key, value);
    }
  } else if (reply.result <= 3) {
    // Codes above 3 show no text here, but they still reach the listeners in the outcome.
    showResult(MsgID::MSG_DB2F2C_PARTNER_GIVE_EXP_RESULT, reply.result);
  }
  rt::sendNotification(PartnerSkillNote::GIVE_EXP_RESULT, rt::Value(std::move(outcome)));
  // A failure has changed no data, so only success refreshes the list and the values, and it does
  // so after the result has been announced.
  if (reply.result == Msg::kDone) {
    rt::sendNotification(PartnerSkillNote::UPDATE_PARTNER_LIST);
    rt::sendNotification(PartnerSkillNote::UPDATE_PARTNER_INFO);
  }
  askActivities();
}

// Finds the last level whose threshold has been reached. With thresholds 0, 100 and 300 for levels
// 1 to 3, 250 gives 2 and exactly 300 gives 3. Experience below the first threshold, or an empty
// sheet, gives 0.
int PartnerSkillProxy::showInfoTxtLv(double experience) {
  auto rows = XMLHelper::readList<UpgradeExpVO>();
  // The search compares neighbouring rows, so they must stand in level order whatever order the
  // sheet has.
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->Level; });
  if (rows.empty() || experience < rows.front()->Exp) return 0;
  for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
    if (rows[k]->Exp <= experience && rows[k + 1]->Exp > experience) return rows[k]->Level;
  }
  return rows.back()->Level;
}

}  // namespace kesra::partnerskill
