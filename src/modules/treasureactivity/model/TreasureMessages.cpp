/*
 * Books the replies about purchases, box claims and the day's counter into the role's data, and
 * turns result codes into the text for the player.
 */
#include "modules/treasureactivity/model/TreasureMessages.h"

#include "data/model/role/CMD_MSG_ROLE_DATA.h"

namespace kesra::treasureactivity {

void Msg20360::apply() const {
  const auto character = role();
  for (const auto& reward : rewards) BonusResult::readBonusResult(reward, character);
  character->todayZhenBao = static_cast<int>(today);
  character->allZhenBao = static_cast<int>(total);
  character->silver = silver;
  character->gold = gold;
  character->giftGold = giftGold;
}

std::string Msg20360::getTips() const {
  switch (result) {
    case 0:
      return "恭喜获得:海贼珍宝x1";
    case 1:
      return "角色不存在！";
    case 2:
      return "条件不足！";
    case 3:
      return "货币不足！";
    case 4:
      return "购买失败 ！";
    // An unknown code gives an empty text, which the mediator takes as nothing to show.
    default:
      return {};
  }
}

void Msg20361::apply() const {
  const auto character = role();
  for (const auto& reward : rewards) BonusResult::readBonusResult(reward, character);
  // The rewards are booked before this test, whatever the result; only a result of 0 adds the box
  // to the claimed ones.
  if (result != 0) return;
  character->ZhenBaoArr.edit()->push_back(static_cast<int>(box));
  character->ZhenBaoArr.announce();
}

std::string Msg20361::getTips() const {
  switch (result) {
    case 0:
      return "领取成功！";
    case 1:
      return "角色不存在！";
    case 2:
      return "条件不足！";
    case 3:
      return "领取失败 ！";
    default:
      return {};
  }
}

// A counter of another type leaves the role untouched and returns false, so the window is not
// redrawn for it.
bool Msg20289::apply() const {
  if (type != kPurchasesToday) return false;
  role()->todayZhenBao = static_cast<int>(value);
  return true;
}

}  // namespace kesra::treasureactivity
