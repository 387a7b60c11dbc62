/*
 * Reads a reward record from the wire, carries its effect into the player's character and words it
 * for the floating tips. One body layout serves both the reader and the writer, so a change to it
 * changes both directions. A list of rewards goes through showBonusRtips, which applies the
 * records in order, merges equal ones if asked, and hands their texts to the shared BonusTipQueue.
 * On the way, a partner that joins sets a shared flag, which stops the guide from being brought
 * back here and which newPartner reports until the next list clears it.
 */
#include "data/model/reward/BonusResult.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/model/ModelHooks.h"
#include "data/model/ModelNote.h"
#include "data/model/event/EventHelper.h"
#include "data/model/goods/GoodsVO.h"
#include "data/model/partner/CompanionData.h"
#include "data/model/reward/Bonus.h"
#include "data/model/reward/BonusTipQueue.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/PartnerSheets.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/Log.h"
#include "runtime/mvc/Notification.h"

namespace kesra {
namespace {

constexpr int kNoRoomForPartner = 1;
constexpr int kPartnerAlreadyThere = 2;

/// The kinds whose body is an amount and a new total.
constexpr std::pair<int, double BonusResult::*> kRewardTotals[] = {
    {BonusType::kSilver, &BonusResult::coinSilver},    {BonusType::kGold, &BonusResult::coinGold},
    {BonusType::kGiftGold, &BonusResult::scrollPoint}, {BonusType::kBounty, &BonusResult::reputation},
    {BonusType::kVigour, &BonusResult::currentVigour}, {BonusType::kTraining, &BonusResult::currentLilian},
    {BonusType::kFavour, &BonusResult::favourTotal},   {BonusType::kOrangeFavour, &BonusResult::orangeFavourTotal},
    {BonusType::kBreakthrough, &BonusResult::gangjin},
};

struct RewardState {
  bool newPartner = false;
};

// Sorting puts equal ids side by side, so comparing with the last merged record is enough. The
// sort is stable: the earliest record of a run survives with its own totals and lists, and only
// the amounts are summed. Ids 5, 2, 5 with amounts 10, 1, 20 become id 2 with 1 and id 5 with 30.
void mergeEqualRewards(BonusList& rewards) {
  std::ranges::stable_sort(rewards, {}, &BonusResult::goodsID);
  BonusList merged;
  for (const auto& reward : rewards) {
    if (!merged.empty() && merged.back()->goodsID == reward->goodsID) {
      merged.back()->dataBonus += reward->dataBonus;
    } else {
      merged.push_back(reward);
    }
  }
  rewards = std::move(merged);
  rt::log("合并bonusresult");
}

}  // namespace

// ---- The wire

bool BonusResult::transferBody(auto& io, int type) {
  for (const auto& [totalType, total] : kRewardTotals) {
    if (totalType != type) continue;
    io(dataBonus, wire::i64(this->*total));
    return true;
  }
  switch (type) {
    case BonusType::kUnused:
    case BonusType::kStage:
    case BonusType::kFlag:
    case BonusType::kTitle:
    case BonusType::kGuildContribution:
    case BonusType::kVipPoints:
      io(dataBonus);
      return true;
    case BonusType::kExperience:
      io(dataBonus, wire::i64(exp), level);
      return true;
    case BonusType::kItem:
      io(goodsID, flag, dataBonus, wire::list(goodsList));
      return true;
    case BonusType::kPartner:
      io(limitCode, generalID, generalQuality, wire::list(lineup), wire::list(allPartners));
      return true;
    case BonusType::kOutfit:
      io(generalID, imageID, teamImageID);
      return true;
    case BonusType::kConversion:
      io(oldPersonID, newPersonID, personQuality, level);
      return true;
    default:
      return false;
  }
}

void BonusResult::fields(wire::Reader& io) {
  const int type = io.stream.readInt();
  // A kind without a body leaves bonusType at 0. Kind 6 then keeps its number in goodsID only,
  // while an unknown 99 leaves both at 0 and is written back as kind 0.
  if (transferBody(io, type)) bonusType = type;

  if (type == BonusType::kItem) {
    goodsNum = static_cast<int>(goodsList.size());
    if (!goodsList.empty()) goods = goodsList.back();
  } else if (bonusType != 0 || type == BonusType::kCash || type == BonusType::kAchievement) {
    goodsID = type;
  }

  if (type == BonusType::kPartner) {
    for (const auto& partner : allPartners) {
      // The two lists are matched by id, and a partner outside the line-up keeps the location it
      // has.
      if (std::ranges::count(lineup, partner->id, &ItemBaseVO::id) > 0) partner->lineupLocation = 1;
    }
    rt::sendNotification(ModelNote::REQUEST_PARTNERS);
  }
}

void BonusResult::fields(wire::Writer& io) {
  const int type = bonusType != 0 ? bonusType : goodsID;
  io(type);
  transferBody(io, type);
}

// ---- Applying and describing

std::string BonusResult::readBonusResult(const rt::Ref<BonusResult>& reward,
                                         const rt::Ref<CMD_MSG_ROLE_DATA>& character, bool add) {
  if (add) reward->applyTo(*character);
  return reward->text();
}

std::string BonusResult::text() const {
  switch (bonusType) {
    case BonusType::kItem: {
      const std::string name = colouredItemName(goodsID);
      return name.empty() ? "" : fmt::format("{} ×<font color='#ffff33'>{}</font>", name, dataBonus);
    }
    case BonusType::kPartner:
      return XMLHelper::getPartnerObj(generalID)->Partner_Name;
    case BonusType::kOutfit:
      return "伙伴换装成功";
    case BonusType::kConversion:
      return "伙伴转换成功";
    case BonusType::kAchievement:
    case BonusType::kTitle:
      return "";
    // Silver with an amount of 500 gives "沙银：500". Kinds without a caption, such as kStage, and
    // records whose bonusType stayed 0 give an empty text, which the tip queue skips.
    default: {
      const std::string_view caption = BonusType::caption(bonusType);
      return caption.empty() ? "" : fmt::format("{}{}", caption, dataBonus);
    }
  }
}

/// Most balances grow by the amount; only experience, vigour and training points take the record's total.
void BonusResult::applyTo(CMD_MSG_ROLE_DATA& character) const {
  // Amounts are added to what the character holds, so applying a record twice counts them twice.
  switch (bonusType) {
    case BonusType::kSilver:
      character.silver += dataBonus;
      break;
    case BonusType::kGold:
      character.gold += dataBonus;
      break;
    case BonusType::kGiftGold:
      character.giftGold += dataBonus;
      break;
    case BonusType::kBounty:
      character.exploit += dataBonus;
      break;
    case BonusType::kFavour:
      character.favour += dataBonus;
      break;
    case BonusType::kOrangeFavour:
      character.goldFavour += dataBonus;
      break;
    case BonusType::kVipPoints:
      character.vipExpAward += dataBonus;
      break;
    case BonusType::kBreakthrough:
      character.tupo += dataBonus;
      break;
    case BonusType::kVigour:
      character.vigour = rt::toInt(currentVigour);
      break;
    case BonusType::kTraining:
      character.practice = currentLilian;
      break;
    case BonusType::kExperience:
      // Experience is stored first, so that whatever reacts to the new level already reads the exp
      // that belongs to it.
      character.exp = exp;
      character.level = level;
      CompanionData::changeGeneralExp(dataBonus);
      CompanionData::showGeneralPower();
      break;
    case BonusType::kStage:
      modelHooks().addStage(dataBonus);
      rt::sendNotification(ModelNote::RESET_WORLDMAP);
      break;
    case BonusType::kItem:
      applyItem();
      break;
    case BonusType::kFlag:
      applyFlag(character);
      break;
    case BonusType::kPartner:
      applyPartner(character);
      break;
    case BonusType::kOutfit:
      CompanionData::changeCompanionImageID(generalID, imageID);
      character.imageID = teamImageID;
      break;
    case BonusType::kConversion:
      CompanionData::replaceCompanion(oldPersonID, newPersonID, personQuality);
      break;
    default:
      break;
  }
}

void BonusResult::applyItem() const {
  if (!XMLHelper::getItemVO(goodsID)) return;
  for (const auto& stack : goodsList) GoodsVO::getInstance()->addGoods(stack);
}

void BonusResult::applyFlag(CMD_MSG_ROLE_DATA& character) const {
  if (character.hasFlag(dataBonus)) return;
  // Setting the bit in place announces the menu feature, but the property does not notice it; the
  // assignment below runs assignFlagBit for the story and the partner windows.
  character.flagBit()->setBitAt(dataBonus, true);
  character.flagBit = character.flagBit();
  EventHelper::getInstance()->dispatch(rt::DataEvent(EventHelper::PLAYER_HEAD_PIRATE_SHIP, std::to_string(dataBonus)));
}

void BonusResult::applyPartner(CMD_MSG_ROLE_DATA& character) const {
  const auto partner = XMLHelper::getPartnerObj(generalID);
  // The lists are replaced whatever limitCode says. Each count is a property of its own, stored
  // before its list, so a listener on the count still sees the old list.
  character.generalLen = static_cast<int>(lineup.size());
  character.generalArray = SharedList(lineup);
  character.allGeneralLen = static_cast<int>(allPartners.size());
  character.allGeneralArray = SharedList(allPartners);

  if (limitCode == kNoRoomForPartner) {
    modelHooks().showInfoTxt({"伙伴达到上限!"});
  } else if (limitCode == kPartnerAlreadyThere) {
    modelHooks().showInfoTxt({"该伙伴已存在!"});
  } else {
    // Codes other than 1 and 2 count as joined. showBonusRtips reads this flag once its loop is
    // over.
    rt::instance<RewardState>().newPartner = true;
    modelHooks().presentNewPartner({.caption = partner->Partner_Name,
                                    .icon64 = partner->Partner_Icon64,
                                    .name = partner->Partner_Name,
                                    .quality = generalQuality});
  }
}

// ---- Lists

bool BonusResult::newPartner() { return rt::instance<RewardState>().newPartner; }

void BonusResult::showBonusRtips(BonusList& rewards, bool tipsShow, bool mergeForSame, std::string_view title) {
  rt::instance<RewardState>().newPartner = false;
  // The loop runs over a copy because applying calls hooks and listeners, and a change to the
  // caller's list during the loop would invalidate its iterators.
  for (const auto& reward : BonusList(rewards)) reward->applyTo(*role());
  // A new partner's presentation brings the guide back itself.
  if (!newPartner()) modelHooks().showGuide();

  // Merging has to follow applying, since a merged record keeps the totals of its first part only.
  // Two experience rewards with totals 120 and 150 must leave the character at 150, but their
  // merged record still says 120.
  if (mergeForSame) mergeEqualRewards(rewards);
  std::vector<BonusTipQueue::Tip> tips;
  for (const auto& reward : rewards) tips.push_back({reward->text(), reward->bonusType});
  rt::instance<BonusTipQueue>().add(tips, tipsShow, title);
}

void BonusResult::showBonusRtips(const BonusList& rewards, bool tipsShow, bool mergeForSame, std::string_view title) {
  // Only the list is copied. The records stay shared with the caller, and merging still changes
  // their amounts.
  BonusList own = rewards;
  showBonusRtips(own, tipsShow, mergeForSame, title);
}

}  // namespace kesra
