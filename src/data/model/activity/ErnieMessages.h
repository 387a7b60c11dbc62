#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "data/model/goods/GoodDataVO.h"
#include "data/model/reward/BonusResult.h"
#include "mdata/WireMessage.h"

// The draws of the lottery activities: the prize wheels, the jump game and the gold draw all send these two requests
// with their own activity ids, and each keeps only the replies that carry its id.
namespace kesra {

/// The results of both replies.
namespace ErnieResult {
enum : int { Result_OK = 0, Result_NoChar = 1, Result_NoActivity = 2, Result_NoMoney = 3, Result_Unknow = 4 };
}

/// The gold draw reads no reply itself: the jump game's mediator hands on those of its activity.
namespace ErnieNote {
inline constexpr int kGoldActivity = 123;
/// A draw of the gold draw refused for want of sponsored draws.
inline constexpr int kNoSponsoredDraws = 5;
/// Body: the draws made, of a successful state reply.
inline constexpr char SHOW_GOLD_WIN[] = "ShowGoldWin";
/// Body: a successful draw's `Msg20298`.
inline constexpr char GOLD_MESSAGE_BACK[] = "GoldMessageBack";
/// Body: a refused draw's `Msg20298`; it only gives the draw button back.
inline constexpr char GOLD_MESSAGE_REFUSED[] = "GoldMessageRefused";
}  // namespace ErnieNote

/// Asks for the player's state in a draw activity: free draws, their time, spending and recent winners.
struct Msg10297ErnieListMessageVO : wire::MessageRecord<Msg10297ErnieListMessageVO, 10297> {
  static constexpr char MSG_NAME[] = "MSG_C2F2DB_ERNIE_LIST";

  explicit Msg10297ErnieListMessageVO(int activity = 0) : activityID(activity) {}

  int charID = 0, activityID = 0;
  void fields(auto& io) { io(0, charID, activityID); }
  std::string toString() const;
};

/// Makes one draw.
struct Msg10298ErnieMessageVO : wire::MessageRecord<Msg10298ErnieMessageVO, 10298> {
  static constexpr char MSG_NAME[] = "MSG_C2F2DB_ERNIE";

  explicit Msg10298ErnieMessageVO(int activity = 0) : activityID(activity) {}

  int charID = 0, activityID = 0;
  void fields(auto& io) { io(0, charID, activityID); }
  std::string toString() const;
};

/// What has been spent in an activity, of one coin type.
struct ErnieConsume {
  int type = 0;  ///< A coin type, or an item id.
  int num = 0;
  void fields(auto& io) { io(type, num); }
};

/// A recent winner.
struct ErnieReward {
  std::string name;
  int quality = 0;   ///< Shown in the partner colour of this quality.
  int rewardID = 0;  ///< The `ItemSystem_BoxData` key of the prize.
  void fields(auto& io) { io(wire::text<32>(name), quality, rewardID); }
};

/// The player's state in a draw activity.
struct Msg20297 : rt::Object {
  static constexpr int MSG_ID = 20297;
  static constexpr char MSG_NAME[] = "MSG_DB2F2C_ERNIE_LIST_RESULT";

  int playerSerialNum = 0, playerID = 0, activityID = 0, result = 0;
  int holdNum = 0, freeNum = 0;
  double freeNumLastTime = 0;  ///< Server milliseconds from which the next free draw's interval counts.
  int consumeNum = 0;
  std::vector<ErnieConsume> consumeArr;
  int rewardNum = 0;
  std::vector<ErnieReward> rewardArr;

  /// What has been spent of a coin type; the last entry of a type holds, and a type without one has spent nothing.
  int consumed(int type) const;
  std::string toString() const;

  void fields(auto& io) {
    io(playerSerialNum, playerID, activityID, result, holdNum, freeNum, wire::i64(freeNumLastTime), consumeNum);
    io(wire::repeat(consumeArr, std::max(consumeNum, 0)), rewardNum, wire::repeat(rewardArr, std::max(rewardNum, 0)));
  }
};

/// The outcome of a draw: the money after it, the goods it used up, its rewards and the prize's box row.
struct Msg20298 : rt::Object {
  static constexpr int MSG_ID = 20298;
  static constexpr char MSG_NAME[] = "MSG_DB2F2C_ERNIE_RESULT";

  int playerSerialNum = 0, playerID = 0, activityID = 0, result = 0;
  int holdNum = 0, freeNum = 0;
  double yinbi = 0, jinbi = 0, lijin = 0;  ///< Silver, gold and gift gold.
  int consumeGoodsNum = 0;
  std::vector<rt::Ref<Goods>> consumeGoodsArr;  ///< Each with the count it has left.
  int rewardNum = 0;
  BonusList rewardArr;
  int rewardId = 0;  ///< The `ItemSystem_BoxData` key of the prize.

  std::string toString() const;

  void fields(auto& io) {
    io(playerSerialNum, playerID, activityID, result, holdNum, freeNum);
    io(wire::i64(yinbi), wire::i64(jinbi), wire::i64(lijin), consumeGoodsNum);
    io(wire::repeat(consumeGoodsArr, std::max(consumeGoodsNum, 0)), rewardNum);
    io(wire::repeat(rewardArr, std::max(rewardNum, 0)), rewardId);
  }
};

}  // namespace kesra
