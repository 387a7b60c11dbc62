/*
 * Works out from the stored activity times which menu entries to hide, and whether the guild
 * button should flash. Each hide flag is computed anew from the whole map, so calculateActivity()
 * can be repeated after any reply. Checking the two recharge rankings can also send a
 * notification, so isOpen() is more than a query.
 */
#include "modules/newmainmenu/model/NewMainMenuVO.h"

#include <algorithm>

#include "data/model/ServerClock.h"
#include "data/model/menu/MainMenuManage.h"
#include "data/utils/XMLHelper.h"
#include "mdata/message/UnionMessages.h"
#include "modules/newmainmenu/model/MenuReplies.h"
#include "runtime/mvc/Notification.h"

namespace kesra::newmainmenu {
namespace {

constexpr int kRechargeRanking = 113, kSecondRechargeRanking = 124;

}  // namespace

// Empty when the table has no row of that name. Such an activity then counts as closed.
std::optional<int> activityNamed(std::string_view name) {
  const rt::Value row = XMLHelper::findDataByKey("ErnieBonus_ErnieConfig", {"ActivityName"}, {name});
  return row ? std::optional(rt::toInt(row["ActivityID"])) : std::nullopt;
}

bool NewMainMenuVO::bUnionFlash() const {
  if (m_bUnionNotice) return true;
  // m_Msg20333 is empty until its message arrives, so it is tested before its fields are read.
  return m_Msg20333 &&
         (m_Msg20333->m_bPlayerBonus == Msg20333::kClaimable || m_Msg20333->m_bUnionBonus == Msg20333::kClaimable);
}

void NewMainMenuVO::calculateActivity() const {
  // True when none of the given activities is open. Ids and names may both be passed, as isOpen()
  // has an overload for each.
  const auto closed = [this](auto... activities) { return !(isOpen(activities) || ...); };
  // The flags mean hidden, so true removes an entry.
  MainMenuManage& hidden = *MainMenuManage::getInstance();
  hidden.turnplate_flag = closed(kSpringWheel);
  hidden.turnplate2_flag = closed(kFavourWheel);
  hidden.jumpDudur_flag = closed(kJumpGame);
  hidden.serviveEnter_flag = closed(83);
  hidden.microLetter_flag = closed(87);
  hidden.moneyRank_flag = closed(kRechargeRanking);
  hidden.moneyRank_flag2 = closed(kSecondRechargeRanking);
  hidden.gold_flag = closed(123);
  hidden.setXuegao_flag(closed(153));
  hidden.hanren_flag = closed(167);
  hidden.chijiu_flag = closed(168);
  hidden.zhaomu_flag = closed(213);
  hidden.zhenbao_flag = closed(214);
  hidden.setDuihuan_flag(closed(134, 164, 174));
  // One open activity out of this list is enough to keep the entry: closed() is then false.
  hidden.shop_flag = closed(133, 200, 201, 202, 203, 216, 217, 231, 232);
  hidden.thirdConsumeRank_flag = closed(219);
  hidden.consumeRank_flag = closed(170, 175);
  hidden.secondConsumeRank_flag = closed(211, 212);
}

bool NewMainMenuVO::isOpen(int activityID) const {
  const auto times = m_ActivityState.find(activityID);
  // Until the server has sent its times, an activity is closed, and no end is notified for it.
  if (times == m_ActivityState.end()) return false;
  if (times->second->isOpenAt(serverNow())) return true;
  // These close the window of a ranking that is over.
  if (activityID == kRechargeRanking) rt::sendNotification("rankActivityEnd");
  if (activityID == kSecondRechargeRanking) rt::sendNotification("rankActivityTwoEnd");
  return false;
}

bool NewMainMenuVO::isOpen(std::string_view activityName) const {
  const std::optional<int> id = activityNamed(activityName);
  return id && isOpen(*id);
}

}  // namespace kesra::newmainmenu
