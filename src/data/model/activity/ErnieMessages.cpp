/*
 * Renders the draw requests and replies as single lines of text, and looks up spending in a state
 * reply. Both requests share one format, while the replies print their fixed fields and then a
 * bracketed group for each list entry.
 */
#include "data/model/activity/ErnieMessages.h"

#include <fmt/format.h>

#include <ranges>

namespace kesra {
namespace {

std::string requestText(std::string_view name, int id, int charID, int activityID) {
  return fmt::format("===>> send {}:messageID={}, charID={}, activityID={}", name, id, charID, activityID);
}

}  // namespace

std::string Msg10297ErnieListMessageVO::toString() const { return requestText(MSG_NAME, kId, charID, activityID); }

std::string Msg10298ErnieMessageVO::toString() const { return requestText(MSG_NAME, kId, charID, activityID); }

int Msg20297::consumed(int type) const {
  // Searching from the back lets the last entry of a type win: with (1, 5), (2, 7), (1, 9), type 1
  // gives 9 and type 3 gives 0.
  for (const ErnieConsume& entry : std::views::reverse(consumeArr)) {
    if (entry.type == type) return entry.num;
  }
  return 0;
}

std::string Msg20297::toString() const {
  std::string text = fmt::format(
      "{}: playerSerialNum={}, playerID={}, activityID={}, result={}, holdNum={}, freeNum={}, freeNumLastTime={}, "
      "consumeNum={}",
      MSG_NAME, playerSerialNum, playerID, activityID, result, holdNum, freeNum, freeNumLastTime, consumeNum);
  // Runs over the entries held, not up to `consumeNum`: a count of -1 is printed as it came, with
  // no group after it.
  for (const ErnieConsume& entry : consumeArr) text += fmt::format(", consume[type={}, num={}]", entry.type, entry.num);
  text += fmt::format(", rewardNum={}", rewardNum);
  for (const ErnieReward& winner : rewardArr) {
    text += fmt::format(", reward[name={}, quality={}, rewardID={}]", winner.name, winner.quality, winner.rewardID);
  }
  return text;
}

// Prints in the order of `fields`, with `rewardId` last, so the text can be compared with the
// message field by field.
std::string Msg20298::toString() const {
  std::string text = fmt::format(
      "{}: playerSerialNum={}, playerID={}, activityID={}, result={}, holdNum={}, freeNum={}, yinbi={}, jinbi={}, "
      "lijin={}, consumeGoodsNum={}",
      MSG_NAME, playerSerialNum, playerID, activityID, result, holdNum, freeNum, yinbi, jinbi, lijin, consumeGoodsNum);
  for (const auto& goods : consumeGoodsArr) {
    text += fmt::format(", goods[id={}, itemID={}, maxNum={}, num={}]", goods->id, goods->itemID, goods->maxNum,
                        goods->num);
  }
  text += fmt::format(", rewardNum={}", rewardNum);
  for (const auto& reward : rewardArr) {
    text += fmt::format(", reward[type={}, goodsID={}, dataBonus={}]", reward->bonusType, reward->goodsID,
                        reward->dataBonus);
  }
  return text + fmt::format(", rewardId={}", rewardId);
}

}  // namespace kesra
