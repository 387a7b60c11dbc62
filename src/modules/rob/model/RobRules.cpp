/*
 * Prices the capture game's actions and words its offers and refusals. The functions keep no
 * state: they combine the counters of the identity passed in with rows of the configuration
 * tables. Cost rows are looked up by the number of the next use, which is the count made plus one.
 */
#include "modules/rob/model/RobRules.h"

#include <fmt/format.h>

#include "data/model/role/GetIdentityVO.h"
#include "data/model/vo/sheetvo/CaptureSheets.h"
#include "data/model/vo/sheetvo/VipSheets.h"
#include "data/utils/XMLHelper.h"
#include "runtime/core/Value.h"

namespace kesra::rob::RobRules {
namespace {

constexpr int kExtractionCosts = 7, kPressCosts = 6;
/// The refresh offer counts down from this, whatever the table holds.
constexpr int kRefreshesADay = 100;

// An action without a row has no free uses, so the counts below can go negative.
int freeUses(int actionType) {
  const auto row = XMLHelper::getEnslaveAction(actionType);
  return row ? row->Action_Count : 0;
}

}  // namespace

// With 5 free captures, 3 made and 2 attempts bought, 5 - 3 + 2 leaves 4.
int attemptsLeft(const GetIdentityVO& identity) {
  return freeUses(Action::kCapture) - identity.arrestCount() + identity.captureCount();
}

int usesLeft(int actionType, int made) { return freeUses(actionType) - made; }

std::string attemptOffer(const GetIdentityVO& identity, bool ranOut) {
  const auto row = XMLHelper::getRobCostConfigData(identity.captureCount() + 1);
  const std::string offer =
      row ? fmt::format("你确定要花 {} 金币购买抓捕次数吗？", row->Price) : std::string("今日购买次数已经用完");
  return ranOut ? "抓捕次数不足，" + offer : offer;
}

std::string refreshOffer(const GetIdentityVO& identity) {
  // The row decides first, so a table that ends early closes the offer before the fixed count
  // does. After 30 refreshes, row 31 gives the price and 70 are left.
  const auto row = XMLHelper::getRobResCostConfigData(identity.arrestRefreshCount() + 1);
  if (!row) return " 今日购买次数已经用完 ";
  const int left = kRefreshesADay - identity.arrestRefreshCount();
  if (left == 0) return "今日购买次数已经用完";
  return fmt::format("今天你还能购买{}次，你确定要花 {} 金币购买吗？", left, row->Price);
}

// Any action other than extraction is priced as a press. Once the count runs past the table, the
// price falls back to the first row's.
rt::Ref<CostConfigVO> squeezeCost(int actionType, const GetIdentityVO& identity) {
  const bool extraction = actionType == Action::kExtract;
  const int system = extraction ? kExtractionCosts : kPressCosts;
  const int made = extraction ? identity.smokedryCount : identity.pressCount;
  if (auto row = XMLHelper::getPressCostConfigData(made + 1, system)) return row;
  return XMLHelper::getPressCostConfigData(1, system);
}

std::string squeezeQuestion(int actionType, const GetIdentityVO& identity) {
  const auto row = squeezeCost(actionType, identity);
  if (!row) return {};
  return fmt::format("你确定要花费 {}{}{}", row->Price, row->Cash_Type == 1 ? " 沙银" : " 金币",
                     actionType == Action::kExtract ? "抽取经验吗？" : "压榨经验吗？");
}

std::string_view squeezeLimitText(int actionType, const GetIdentityVO& identity) {
  const auto row = XMLHelper::getEnslaveAction(actionType);
  if (!row || row->Whether_ActionLimit != 1) return {};
  const bool extraction = actionType == Action::kExtract;
  const int made = extraction ? identity.smokedryCount : identity.pressCount;
  // At a limit of 10, the tenth use still passes with 9 made; the eleventh is refused.
  if (made < row->Enslave_ActionLimit) return {};
  return extraction ? "抽取次数已达上限" : "压榨次数已达上限";
}

int ransomPrice() {
  const auto rows = XMLHelper::getCostConfig();
  return rows.empty() ? 0 : rows.back()->Price;
}

int workExperience(const MSG_ROB_LIST* captive, double remainingMs) {
  if (!captive || !captive->baseCharacter) return 0;
  const auto settings = XMLHelper::getEnslaveConfigVO();
  const auto bonus = XMLHelper::getEnslaveBonus(captive->baseCharacter->roleLv);
  if (!settings || !bonus) return 0;
  // Held as a double so that the divisions keep their fractions. With a captivity of 100, an
  // interval of 10 and 5 experience per interval, the total is 50; 40 remaining takes off 20, and
  // 10 already pressed or extracted leaves 20.
  const double interval = settings->Build_Time, perInterval = bonus->Build_Exp;
  // Fractions of an interval count, both in the whole captivity and in what is still to come.
  const double total = settings->Enslave_Time / interval * perInterval;
  const double toCome = remainingMs / interval * perInterval;
  const int yield = rt::toInt(total - toCome - captive->pressExp - captive->extractionExp);
  // What was already taken can exceed what has been worked so far, so the yield stops at 0.
  return yield < 0 ? 0 : yield;
}

std::string experienceText(int gathered, int limit) { return fmt::format("{} / {}", gathered, limit); }

int experienceLimit(int level) {
  const auto row = XMLHelper::getEnslaveBonus(level);
  return row ? row->Get_ExpLimit : 0;
}

std::string_view refusedStartText(int actionType, int result) {
  switch (result) {
    case 2:
      return "您的货币不足";
    case 3:
      return "不能执行该操作了";
    case 4:
      return "其他错误";
    case 5:
      return "奴隶列表已满";
    case 6:
      return "互动保护中";
    case 7:
      // For other actions result 7 gives an empty text, just as an unlisted result does.
      return actionType == Action::kSeize || actionType == Action::kRescue ? "对方已经不是奴隶了" : "";
    default:
      return {};
  }
}

std::string_view refreshResultText(int result) {
  switch (result) {
    case 1:
      return "刷新成功";
    case 2:
      return "角色不存在";
    case 3:
      return "今日不能再刷新";
    case 4:
      return "您的货币不足";
    case 5:
      return "其他错误";
    default:
      return {};
  }
}

}  // namespace kesra::rob::RobRules
