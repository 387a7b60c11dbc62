/*
 * Applies the server's messages to the menu's state and to the character, then tells the rest of
 * the client through notifications. Pushes about the boss and the siege are announced to the
 * player, while the replies to the menu's own questions only update the state. Most handlers for
 * timed events store first and end with eventsChanged(), so that listeners find the new values.
 * Money and vigour arrive as totals and replace what the character holds.
 */
#include "modules/newmainmenu/model/NewMainMenuProxy.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/model/MainType.h"
#include "data/model/ServerClock.h"
#include "data/model/daily/DailyEventStates.h"
#include "data/model/role/CMD_MSG_ROLE_DATA.h"
#include "data/model/vo/sheetvo/MessageSheets.h"
#include "data/utils/XMLHelper.h"
#include "mdata/message/MessageVO10150.h"
#include "mdata/message/UnionMessages.h"
#include "modules/newmainmenu/model/Announcements.h"
#include "modules/newmainmenu/model/MenuRequests.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Text.h"
#include "runtime/mvc/Facade.h"
#include "runtime/text/Markup.h"
#include "ui/utils/ConstString.h"
#include "ui/utils/Constrant.h"
#include "ui/utils/InfoText.h"

namespace kesra::newmainmenu {
namespace {

// The value itself is the body of the HIDE notification, so these numbers are seen outside this
// code.
enum class TimedEvent { WorldBoss = 1, Siege = 3, IslandWar = 4 };

constexpr int kIslandWarEndBroadcast = 42;

/// Takes a player who is inside that event back to town.
void leave(TimedEvent event) { rt::sendNotification(MainType::HIDE, event, MainType::ACTIVITY); }

void eventsChanged() { rt::sendNotification(MenuNote::UPDATE_DAILY_ACTIVITY); }

// Reads both states from the character, so a handler must store them before calling this.
void reportUnionBattle() {
  rt::sendNotification(DailyUnionBattleVO::NOTE,
                       rt::make<DailyUnionBattleVO>(role()->unionBattleResult, role()->unionBattleState));
  eventsChanged();
}

void takePurchase(const Msg20086VigorBuyResultMessageVO& totals) {
  const auto character = role();
  // Must come before the new vigour is stored, or the gain would be 0. With 100 held and a total
  // of 120 in the reply, it is 20.
  const int gain = totals.vigour - character->vigour();
  character->gold = totals.gold;
  character->vigour = totals.vigour;
  character->silver = totals.silver;
  character->giftGold = totals.coupon;
  // The reply does not carry the number of purchases, so it is counted here.
  character->vigourBuy += 1;
  // The colour is padded to six hex digits, as markup needs: 0x00ff00 gives 00ff00, not ff00.
  const auto line =
      fmt::format("<font color='#{:06x}'>获得{}点活力</font>", Constrant::getInstance()->COLOR_fff799, gain);
  rt::sendNotification(MenuNote::SYSTEM_CHAT, line, "0");
  DisplayHelper::showInfoTxt("购买成功");
  rt::sendNotification(ACTIVITY_SEND_MESSAGE, rt::make<MessageVO10150>());
}

}  // namespace

// Dereferences the lookup at once, so the proxy must be registered before anyone calls this.
NewMainMenuVO& NewMainMenuProxy::state() { return *rt::facade().retrieveProxy<NewMainMenuProxy>()->m_Data; }

// Leaves eventsChanged() to the callers, which send it after everything else.
void NewMainMenuProxy::setWorldBoss(bool running) {
  m_Data->m_bWorldBoss = running;
  rt::sendNotification(DailyBossVO::NOTE, rt::make<DailyBossVO>(running));
}

void NewMainMenuProxy::setSiege(bool running) {
  m_Data->m_bSeigeBoss = running;
  rt::sendNotification(DailySiegeVO::NOTE, rt::make<DailySiegeVO>(running));
}

void NewMainMenuProxy::onRecieve(const Msg30040WorldBossSwitchStateMessageVO& push) {
  setWorldBoss(push.isOpen());
  if (push.isOpen()) {
    DisplayHelper::showInfoTxt("世界BOSS开启");
    announce("<font color='#ff9900'>【活动】<b>BOSS战</b>开启啦！！！请火速前往战斗！</font>");
  } else {
    DisplayHelper::showInfoTxt("世界BOSS关闭");
    broadcast("<font color='#ff9900'>【活动】今日<b>世界BOSS战</b>已结束！</font>");
    // Only the push takes the player out. The reply below may also say closed, but then it merely
    // records it.
    leave(TimedEvent::WorldBoss);
  }
  eventsChanged();
}

// Answers a question, so the state may be long-standing. Announcing it would repeat old news.
void NewMainMenuProxy::onRecieve(const Msg20193WorldBossSwitchStateResultMessageVO& reply) {
  setWorldBoss(reply.isOpen());
  eventsChanged();
}

void NewMainMenuProxy::onRecieve(const Msg30043SiegeSwitchStateMessageVO& push) {
  setSiege(push.isOpen());
  if (push.isOpen()) {
    announce("<font color='#ff9900'>【活动】<b>焚城令</b>开启啦！！！火速前往抵抗来自海军的进攻吧！</font>");
  } else {
    broadcast("焚城令关闭");
    leave(TimedEvent::Siege);
  }
  eventsChanged();
}

void NewMainMenuProxy::onRecieve(const Msg20196SiegeSwitchStateResultMessageVO& reply) {
  setSiege(reply.isOpen());
  eventsChanged();
}

// Carries the state of the battle but nothing about this player, hence the request at the end.
void NewMainMenuProxy::onRecieve(const Msg30216UnionBattleStateChangeMessageVO& push) {
  if (push.state == push.State_EnrollStart) {
    announce("<font color='#ff9900'>【活动】<b>遭遇战</b>开始报名啦！！！</font>");
  } else if (push.state == push.State_FightStart) {
    announce("<font color='#ff9900'>【活动】<b>遭遇战</b>开启啦！！！已报名的玩家请火速前往战斗！</font>");
  }
  role()->unionBattleResult = push.state;
  // Pairs the new battle state with the personal state held so far. The reply to the request below
  // reports again with both up to date.
  reportUnionBattle();
  sendRequest<Msg10222RequestUnionBattleStateMessageVO>();
}

void NewMainMenuProxy::onRecieve(const Msg20222UnionBattleStateResultMessageVO& reply) {
  const auto character = role();
  character->unionBattleResult = reply.unionBattleState;
  character->unionBattleState = reply.personalState;
  character->unionbattleRemainTime = reply.remainTime;
  // The local time at which remainTime was true. The time left later is remainTime less what has
  // passed since: 60000 ms left becomes 45000 after 15 seconds.
  character->unionbattleStartTime = rt::now().ms;
  reportUnionBattle();
}

void NewMainMenuProxy::onRecieve(const Msg30217IslandSwitchStateMessageVO& push) {
  // Each state other than 0 counts as running, while the number itself goes to the daily list and
  // the character.
  const bool running = push.state != push.State_Close;
  rt::sendNotification(DailyIslandsWarVO::NOTE, rt::make<DailyIslandsWarVO>(push.state));
  role()->islandsWarState = push.state;
  if (running) announce(kIslandWarOpens);
  m_Data->m_bIslandBattle = running;
  eventsChanged();
}

void NewMainMenuProxy::onRecieve(const Msg30228IslandWarCloseMessageVO& push) {
  // The name is put into markup twice below. Unescaped, a character such as < in it would be read
  // as part of a tag.
  const std::string guild = rt::escapeMarkup(push.guildName);
  rt::sendNotification(DailyIslandsWarVO::NOTE, rt::make<DailyIslandsWarVO>(0));
  // Without a row in the table only the broadcast is dropped. The state, the exit and the chat
  // line still follow.
  if (const auto row = XMLHelper::getBroadcasting(kIslandWarEndBroadcast)) {
    broadcast(rt::text::replaceFirst(row->EachOther_Msg, "[0]", guild));
  }
  role()->islandsWarState = 0;
  leave(TimedEvent::IslandWar);
  const char* outcome =
      push.result == push.Result_AttackWin
          ? "<font color='#ff9900'>【活动】今日夺岛战结果：攻方胜利<br></br></font><font color='#ffea00'>"
          : "<font color='#ff9900'>【活动】今日夺岛战结果：守方胜利<br></br></font><font color='#ffea00'>";
  rt::sendNotification(MenuNote::SYSTEM_CHAT, outcome + guild + "</font>成功占领岛屿，请再接再厉！</font>",
                       kAllChatTabs);
  m_Data->m_bIslandBattle = false;
  eventsChanged();
}

void NewMainMenuProxy::onRecieve(const Msg20342ForcesSwitchStateResultMessageVO& reply) {
  // The body stays empty and the state travels as the type, so a state of 2 arrives as "2".
  rt::sendNotification(MenuNote::UPDATE_FORCES, {}, rt::toText(reply.state));
}

void NewMainMenuProxy::onRecieve(const Msg20086VigorBuyResultMessageVO& reply) {
  using Reply = Msg20086VigorBuyResultMessageVO;
  // There is no default, so an unknown result changes nothing and shows nothing.
  switch (reply.result) {
    case Reply::Result_OK:
      takePurchase(reply);
      break;
    case Reply::Result_CharError:
      DisplayHelper::showInfoTxt("人物信息错误，请重新登录");
      break;
    case Reply::Result_NotEnoughMoney:
      DisplayHelper::showInfoTxt(ConstString::noTelm);
      break;
    case Reply::Result_BuyNumIsFull:
      DisplayHelper::showInfoTxt("购买次数已满");
      break;
  }
}

void NewMainMenuProxy::onRecieve(const Msg20282DailyBonusResultMessageVO& reply) {
  // A refused claim is passed over in silence, and its list was never read.
  if (reply.result == reply.Result_OK) BonusResult::showBonusRtips(reply.bonusList);
}

void NewMainMenuProxy::onRecieve(const Msg20283MessageVO& reply) {
  if (reply.result != reply.kGuildHasNews) return;
  rt::sendNotification(MainType::SHOW, true, MenuNote::HAS_NEW_UNION_MSG);
  // The flash above is sent in either case, but the applicants are asked for only when the player
  // has a guild.
  if (const int guild = role()->unionID(); guild > 0) {
    wire::send(UnionServe::getInstance()->sendPositionCatchUnionList(guild, UnionServe::kApplicants));
  }
}

void NewMainMenuProxy::onRecieve(const Msg20285RoleBuffResultMessageVO& reply) {
  // Cleared first, so that a list without the buff takes it away. The value is a flag: two entries
  // of the type still give 1.
  role()->islandBuffNum = 0;
  if (std::ranges::count(reply.buffList, MsgRoleBuffStruct::kIslandCapture, &MsgRoleBuffStruct::buffType) > 0) {
    role()->islandBuffNum = 1;
  }
}

void NewMainMenuProxy::onRecieve(const Msg20304ActivityTimeResultMessageVO& reply) {
  const double now = serverNow();
  // Keeps a copy, because the map outlives the reply. It must be stored before
  // calculateActivity(), which looks the times up in this map.
  m_Data->m_ActivityState[reply.activityID] = rt::make<Msg20304ActivityTimeResultMessageVO>(reply);
  m_Data->calculateActivity();
  rt::sendNotification(MenuNote::UPDATE_VIP_AWARD);
  role()->setActivityTimes(reply.activityID, {reply.startTime, reply.endTime},
                           {reply.awardStartTime, reply.awardEndTime});

  const bool isRanking = std::ranges::count(kConsumeRankings, reply.activityID) > 0;
  // Makes the closing warning due only while there is still time for it. With 10 minutes left,
  // 600000 exceeds 300000 and the flag is lowered. With 4 minutes left, the flag stays as it was.
  if (isRanking && reply.startTime <= now && reply.endTime - now > kRankingWarningMs) m_Data->isSendChat = false;
}

void NewMainMenuProxy::onRecieve(const Msg30249UpdateActivityMoneyMessageVO& push) {
  // Overwrites the totals without a notification from here.
  role()->silver = push.silver;
  role()->gold = push.gold;
  role()->giftGold = push.giftGold;
}

}  // namespace kesra::newmainmenu
