/*
 * Gives the wire layout of what the server tells the menu about events, purchases, rewards and
 * activity times. Each fields() names its members in the order they lie in the message and steps
 * over the words that are not kept, so the order of its arguments is the format. The proxy has one
 * onRecieve overload for each message struct, chosen by type. That is why messages with the same
 * layout are still separate structs.
 */
#pragma once

#include <string>
#include <vector>

#include "data/model/reward/BonusResult.h"
#include "mdata/BasicVO.h"
#include "mdata/Wire.h"

// The replies and pushes that the menu's proxy applies. Each is then announced as "onRecieve_" + its `MSG_NAME`.
namespace kesra::newmainmenu {

/// Whether the world boss, or the siege, is running.
struct EventSwitchState : BasicVO {
  // Closed is 2 here, not 0. A state that was never read stays 0, which matches neither constant,
  // and isOpen() takes it as closed.
  static constexpr int State_Open = 1, State_Close = 2;

  int state = 0;

  bool isOpen() const { return state == State_Open; }
  void fields(auto& io) { io(wire::skip<4>, state); }
};

// The answer to Msg10193. It shares its layout with the push below, but the proxy applies it
// without announcing anything.
struct Msg20193WorldBossSwitchStateResultMessageVO : EventSwitchState {
  static constexpr int MSG_ID = 20193;
  static constexpr char MSG_NAME[] = "MSG_DB2F2C_REQUEST_WORLD_BOSS_SWITCH_STATE_RESULT";
};

// Arrives unasked when the boss starts or ends, so the proxy also tells the player and, on
// closing, sends the leave notification.
struct Msg30040WorldBossSwitchStateMessageVO : EventSwitchState {
  static constexpr int MSG_ID = 30040;
  static constexpr char MSG_NAME[] = "MSG_DB2F2C_WORLD_BOSS_SWITCH_STAT";
};

struct Msg20196SiegeSwitchStateResultMessageVO : EventSwitchState {
  static constexpr int MSG_ID = 20196;
  static constexpr char MSG_NAME[] = "MSG_DB2F2C_REQUEST_SIEGE_SWITCH_STATE_RESULT";
};

// The siege's counterpart of Msg30040, with the same split between a loud push and a quiet reply.
struct Msg30043SiegeSwitchStateMessageVO : EventSwitchState {
  static constexpr int MSG_ID = 30043;
  static constexpr char MSG_NAME[] = "MSG_DB2F2C_SIEGE_SWITCH_STAT";
};

// Nothing after the leading word is read, and the proxy's handler does nothing with it.
struct Msg30041PVPStartMessageVO : BasicVO {
  static constexpr int MSG_ID = 30041;
  static constexpr char MSG_NAME[] = "MSG_DB2F2C_PVP_START";

  void fields(auto& io) { io(wire::skip<4>); }
};

struct Msg30216UnionBattleStateChangeMessageVO : BasicVO {
  static constexpr int MSG_ID = 30216;
  static constexpr char MSG_NAME[] = "MSG_DB2F2C_UNION_BATTLE_STATE";
  // The proxy announces only the two starts. The two ends just change the stored state.
  static constexpr int State_EnrollStart = 1, State_EnrollEnd = 2, State_FightStart = 3, State_FightEnd = 4;

  int state = 0;

  void fields(auto& io) { io(wire::skip<4>, state); }
};

struct Msg20222UnionBattleStateResultMessageVO : BasicVO {
  static constexpr int MSG_ID = 20222;
  static constexpr char MSG_NAME[] = "MSG_DB2F2C_REQUEST_UNION_BATTLE_STATE_RESULT";
  // Numbered in step with the states of Msg30216, which lets the proxy store either one in the
  // character's unionBattleResult.
  static constexpr int UnionState_Enroll = 1, UnionState_CannotEnroll = 2;
  static constexpr int UnionState_Fighting = 3, UnionState_FightingOver = 4;
  // Concerns this player alone. The push does not carry it, so it has to be asked for.
  static constexpr int PersonalState_Enrolled = 1, PersonalState_NotEnrolled = 2;

  int charID = 0, unionBattleState = 0, personalState = 0;
  double remainTime = 0;  ///< In milliseconds; a 64-bit count, held as the character record holds times.

  void fields(auto& io) { io(wire::skip<4>, charID, unionBattleState, personalState, wire::i64(remainTime)); }
};

struct Msg30217IslandSwitchStateMessageVO : BasicVO {
  static constexpr int MSG_ID = 30217;
  static constexpr char MSG_NAME[] = "Msg30217IslandSwitchStateMessageVO";
  // Closed is 0 here, unlike the 2 of EventSwitchState. The proxy takes each non-zero state as
  // running.
  static constexpr int State_Close = 0, State_Open = 1;

  int state = 0;

  /// The guild's id comes before the state, and its side after it.
  void fields(auto& io) { io(wire::skip<8>, state, wire::skip<4>); }
};

struct Msg30228IslandWarCloseMessageVO : BasicVO {
  static constexpr int MSG_ID = 30228;
  static constexpr char MSG_NAME[] = "Msg30228IslandWarCloseMessageVO";
  // The proxy compares with Result_AttackWin only, so another value reads as a win for the
  // defenders.
  static constexpr int Result_AttackWin = 1, Result_DefendWin = 2;

  int result = 0;
  // Raw text from the wire. The proxy escapes it before putting it into markup.
  std::string guildName;

  void fields(auto& io) { io(wire::skip<4>, result, wire::text<32>(guildName)); }
};

/// The state of the faction war.
struct Msg20342ForcesSwitchStateResultMessageVO : BasicVO {
  static constexpr int MSG_ID = 20342;
  static constexpr char MSG_NAME[] = "MSG_DB2F2C_FORCE_BATTLE_GET_STATE_RESULT";

  // The proxy passes the state on as text and does not keep it.
  int charID = 0, state = 0;

  void fields(auto& io) { io(wire::skip<4>, charID, state); }
};

/// The character's totals after buying vigour.
struct Msg20086VigorBuyResultMessageVO : BasicVO {
  static constexpr int MSG_ID = 20086;
  static constexpr char MSG_NAME[] = "MSG_DB2F2C_VIGOR_BUY_RESULT";
  // Each of these has its own message in the proxy. Another code shows nothing.
  static constexpr int Result_OK = 0, Result_CharError = 1, Result_NotEnoughMoney = 2, Result_BuyNumIsFull = 3;

  // The new total, not the amount bought. The proxy subtracts the old total to find the gain.
  int charID = 0, result = 0, vigour = 0;
  double silver = 0, gold = 0;
  double coupon = 0;  ///< Gift gold.

  void fields(auto& io) {
    // Vigour lies between gold and coupon on the wire, although it is declared before the money.
    io(wire::skip<4>, charID, result, wire::i64(silver), wire::i64(gold), vigour, wire::i64(coupon));
  }
};

/// The answer to claiming the online-time reward.
struct Msg20282DailyBonusResultMessageVO : BasicVO {
  static constexpr int MSG_ID = 20282;
  static constexpr char MSG_NAME[] = "MSG_DB2F2C_DAILY_BONUS_RESULT";
  static constexpr int Result_OK = 0, Result_CharNoExist = 1, Result_Condition = 2, Result_NotOnTime = 3;

  int charID = 0, bonusID = 0, result = 0, bonusCount = 0;
  BonusList bonusList;

  void fields(auto& io) {
    // Both result and bonusCount must be read before the next line, which depends on them.
    io(wire::skip<4>, charID, bonusID, result, bonusCount);
    // The list is present only after a successful claim. Reading it after a refusal would run past
    // the message's data.
    if (result == Result_OK) io(wire::repeat(bonusList, bonusCount));
  }
};

struct Msg20283MessageVO : BasicVO {
  static constexpr int MSG_ID = 20283;
  static constexpr char MSG_NAME[] = "Msg20283MessageVO";
  // The one result on which the proxy acts.
  static constexpr int kGuildHasNews = 2;

  int result = 0;

  void fields(auto& io) { io(wire::skip<4>, result); }
};

struct MsgRoleBuffStruct {
  // The only buff type the proxy looks for in the list.
  static constexpr int kIslandCapture = 3;

  int buffType = 0;

  void fields(auto& io) { io(buffType); }
};

struct Msg20285RoleBuffResultMessageVO : BasicVO {
  static constexpr int MSG_ID = 20285;
  static constexpr char MSG_NAME[] = "Msg20285RoleBuffResultMessageVO";

  int charID = 0, buffNum = 0;
  std::vector<MsgRoleBuffStruct> buffList;

  // The count travels just ahead of the entries it sizes.
  void fields(auto& io) { io(wire::skip<4>, charID, buffNum, wire::repeat(buffList, buffNum)); }
};

/// When an activity runs, and when its ranking pays out, on the server's clock.
struct Msg20304ActivityTimeResultMessageVO : BasicVO {
  static constexpr int MSG_ID = 20304;
  static constexpr char MSG_NAME[] = "Msg20304ActivityTimeResultMessageVO";

  // The id is also the key under which the proxy keeps this reply, so a later reply for the same
  // activity replaces it.
  int activityID = 0, result = 0;
  // In milliseconds, to be compared with serverNow() and not with the local clock.
  double startTime = 0, endTime = 0;
  double awardStartTime = 0, awardEndTime = 0;

  /// Neither end counts.
  bool isOpenAt(double serverTime) const { return startTime < serverTime && endTime > serverTime; }
  void fields(auto& io) {
    io(wire::skip<4>, activityID, result, wire::i64(startTime), wire::i64(endTime));
    // Carries on where the first call stopped, so the two calls must keep their order.
    io(wire::i64(awardStartTime), wire::i64(awardEndTime));
  }
};

/// The character's new totals.
struct Msg30249UpdateActivityMoneyMessageVO : BasicVO {
  static constexpr int MSG_ID = 30249;
  static constexpr char MSG_NAME[] = "Msg30249UpdateActivityMoneyMessageVO";

  int charID = 0;
  // These overwrite the character's money as they stand. They are not amounts to add.
  double silver = 0, gold = 0, giftGold = 0;

  void fields(auto& io) { io(wire::skip<4>, charID, wire::i64(silver), wire::i64(gold), wire::i64(giftGold)); }
};

}  // namespace kesra::newmainmenu
