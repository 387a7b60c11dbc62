/*
 * Decides on the client whether a box or partner card may be used, and words the server's refusal
 * for a partner condition. cardCheckFailure picks the path by the number of box rows for the
 * item's subType, then compares the partner list with what the item's texts and the condition
 * table ask for. The first check that fails supplies the message, and an empty string lets the use
 * go on.
 */
#include "modules/bag/model/UseChecks.h"

#include <algorithm>

#include "data/model/goods/GoodDataVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/Text.h"

namespace kesra::bag {
namespace {

constexpr char kBoxSheet[] = "ItemSystem_BoxData";
constexpr char kConditionSheet[] = "MssionSystem_MissionConditionTemp";
constexpr char kRankSheet[] = "RankSystem_RankConfig";
constexpr char kItemSheet[] = "ItemSystem_Item";

// These two are matched against the type pieces of bonus texts, the three below against
// MissionCondition_Type.
constexpr int kImageChange = 22, kConversion = 23;
constexpr int kPartnerLevel = 80, kPartnerQuality = 33, kPartnerCount = 78;

std::vector<std::string> split(std::string_view text, char separator) {
  return rt::text::split(text, std::string_view(&separator, 1));
}

// A missing piece counts as 0, so short texts need no check by the caller.
int number(const std::vector<std::string>& parts, std::size_t index) {
  return index < parts.size() ? rt::toInt(rt::Value(parts[index])) : 0;
}

/// The partner whose template decides a check: the first of that template in the list.
rt::Ref<ExItemBaseVO> firstOfTemplate(const PartnerList& partners, int templateId) {
  const auto found = std::ranges::find(partners, templateId, &ExItemBaseVO::itemid);
  return found == partners.end() ? nullptr : *found;
}

// A Bonus of "22:1001,1005" asks for the partner of template 1001 to take image 1005. Without that
// partner, or when it already has image 1005, the use is refused; an empty partner list or a Bonus
// without type 22 passes.
std::string imageChangeFailure(const rt::Value& box, const PartnerList& partners) {
  const auto bonus = split(rt::toText(box["Bonus"]), ':');
  const auto type = std::ranges::find(bonus, std::to_string(kImageChange));
  if (partners.empty() || type == bonus.end() || type + 1 == bonus.end()) return {};
  const auto change = split(*(type + 1), ',');
  const auto partner = firstOfTemplate(partners, number(change, 0));
  if (!partner) return "未获得需要变更形象的伙伴";
  // An imageID of 0 means that the partner still wears the image of its own template.
  const int image = partner->imageID != 0 ? partner->imageID : partner->itemid;
  return image == number(change, 1) ? "伙伴当前形象已为需要变更的形象" : "";
}

/// The checks of one condition of types 80 and 33; others check nothing.
std::string conditionFailure(const rt::Value& condition, int required, const PartnerList& partners) {
  const int type = rt::toInt(condition["MissionCondition_Type"]);
  if (type != kPartnerLevel && type != kPartnerQuality) return {};
  const auto partner = firstOfTemplate(partners, rt::toInt(condition["MissionCondition_Value"]));
  // An empty partner list passes here, while a list that lacks the template refuses.
  if (!partner) return partners.empty() ? "" : "未获得该伙伴，无法使用变身卡";
  if (type == kPartnerLevel && partner->level < required) return "伙伴等级未达到70级，无法使用变身卡";
  if (type == kPartnerQuality && partner->quality < required) return "伙伴品质未达到金色，无法使用变身卡";
  return {};
}

/// The checks of each partner of the template that the last condition names.
std::string cardPartnerFailure(const GoodDataVO& item, int templateId, const PartnerList& partners) {
  const auto bonus = split(item.bouns, ':');
  const bool conversion = !item.bouns.empty() && number(bonus, 0) == kConversion;
  // A text of "23:5,1002" gives 1002, the second number after the type; without one it stays 0.
  const int convertsTo = conversion && bonus.size() > 1 ? number(split(bonus[1], ','), 1) : 0;
  for (const auto& partner : partners) {
    if (partner->itemid != templateId) continue;
    if (role()->imageID() == partner->imageID) return "请先更换行走形象！";
    if (conversion && convertsTo == partner->itemid) return "已有该伙伴";
    if (partner->teamID != 0) return "该伙伴在海贼团探宝队伍中，请先解除探宝队伍";
  }
  return {};
}

// Entries are split by ';' and each reads as condition id, ':', required value, so "12:70;13:5"
// checks condition 12 against 70 and then 13 against 5. The template of the last entry goes on to
// the partner checks.
std::string partnerCardFailure(const GoodDataVO& item, const PartnerList& partners) {
  int lastTemplate = 0;
  for (const auto& entry : split(item.use_Condition, ';')) {
    const auto parts = split(entry, ':');
    const rt::Value condition = XMLHelper::findData(kConditionSheet, number(parts, 0));
    if (auto failure = conditionFailure(condition, number(parts, 1), partners); !failure.empty()) return failure;
    lastTemplate = rt::toInt(condition["MissionCondition_Value"]);
  }
  return cardPartnerFailure(item, lastTemplate, partners);
}

}  // namespace

// Exactly one box row means an image change. With no row, a use_Condition other than "-1" leads to
// the card checks; several rows pass unchecked.
std::string cardCheckFailure(const GoodDataVO& item) {
  const auto boxes = XMLHelper::getDataByExactKey(kBoxSheet, {"Box_ID"}, {item.subType});
  const PartnerList partners = CompanionData::exItemBaseVOList();
  if (boxes.size() == 1) return imageChangeFailure(boxes.front(), partners);
  if (boxes.empty() && !item.use_Condition.empty() && item.use_Condition != "-1") {
    return partnerCardFailure(item, partners);
  }
  return {};
}

// Only the first condition of the item is looked at, and only type 78 gets a text of its own.
std::string partnerConditionText(int itemId) {
  const std::string conditions = rt::toText(XMLHelper::findData(kItemSheet, itemId)["Use_Condition"]);
  const rt::Value condition = XMLHelper::findData(kConditionSheet, number(split(conditions, ':'), 0));
  if (conditions.empty() || !condition || rt::toInt(condition["MissionCondition_Type"]) != kPartnerCount) {
    return "未知错误";
  }
  const int room = rt::toInt(XMLHelper::findData(kRankSheet, role()->militaryRank())["Max_Partner"]);
  // The roster is full once it reaches the rank's limit: with Max_Partner 10, holding 10 partners
  // is full and holding 9 is not.
  return room <= std::ssize(CompanionData::exItemBaseVOList()) ? "伙伴已满，请先解雇伙伴" : "有位置，找后端";
}

}  // namespace kesra::bag
