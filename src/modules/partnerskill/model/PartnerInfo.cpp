/*
 * Turns partner and character values into the texts and balances that the management window shows.
 * The functions keep no state; costCurrency reads the current character record at the moment of
 * the call.
 */
#include "modules/partnerskill/model/PartnerInfo.h"

#include <cmath>

#include <fmt/format.h>

#include "data/model/partner/CompanionVO.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"

namespace kesra::partnerskill {
namespace {

std::string yellow(const std::string& line) { return "<font color='#FFF799'>" + line + "</font>"; }

std::string whole(double value) { return rt::toText(std::trunc(value)); }

}  // namespace

std::string getMoneyString(double value) {
  // The bounds are exclusive and the quotient is cut, not rounded: 100000 stays in full, while
  // 129999 becomes "12万".
  if (value > 1e12) return whole(value / 1e12) + "兆";
  if (value > 1e8) return whole(value / 1e8) + "亿";
  if (value > 1e5) return whole(value / 1e4) + "万";
  return rt::toText(value);
}

std::string rateText(double rate) {
  // Rounds to a tenth of a percent, so the second decimal printed is 0. A rate that is not a
  // number shows as 0.00%.
  const double tenths = rt::roundHalfUp(rate * 1000);
  return fmt::format("{:.2f}%", std::isnan(tenths) ? 0.0 : tenths / 10);
}

std::vector<std::string> powerTips(const rt::Ref<CompanionVO>& stats) {
  if (!stats) return {};
  const CompanionVO& p = *stats;
  // The first line depends on the attack type: 1 shows the physical attack, other values the
  // technique attack.
  return {
      yellow(p.atcType == 1 ? "物理攻击：" + rt::toText(p.phyAtc) : "技巧攻击：" + rt::toText(p.dexAtc)),
      yellow("物理防御：" + rt::toText(p.phyDef)),
      yellow("技巧防御：" + rt::toText(p.dexDef)),
      yellow("伤害率：" + rateText(p.hurtRate)),
      yellow("免伤率：" + rateText(p.avoidRate)),
      yellow("命中率：" + rateText(p.hitRate)),
      yellow("闪避率：" + rateText(p.dodgeRate)),
      yellow("破击率：" + rateText(p.wreckRate)),
      yellow("格挡率：" + rateText(p.parryRate)),
      yellow("暴击率：" + rateText(p.critRate)),
      yellow("抗暴率：" + rateText(p.uprisingRate)),
      yellow("合击率：" + rateText(p.convergingRate)),
  };
}

// Type 2 counts gold and gift gold together, type 6 gold alone. An unknown type gives an empty
// name and a balance of 0.
std::pair<std::string, double> costCurrency(int type) {
  const auto character = role();
  switch (type) {
    case 1:
      return {"银币", character->silver()};
    case 2:
      return {"金币", character->gold() + character->giftGold()};
    case 3:
      return {"好感度", character->favour()};
    case 4:
      return {"悬赏", character->exploit()};
    case 5:
      return {"历练", character->practice()};
    case 6:
      return {"金币", character->gold()};
    case 7:
      return {"礼金", character->giftGold()};
    case 8:
      return {"活力", character->vigour()};
    case 9:
      return {"橙色好感度", character->goldFavour()};
    default:
      return {"", 0};
  }
}

}  // namespace kesra::partnerskill
